#include "datastore/InspectionTableBase.h"

#include "datastore/ColumnBinder.h"

CInspectionTableBase::CInspectionTableBase(const wchar_t* tableName)
    : CNumberedTable(INSPECTION_DATABASE, tableName, L"Inspection")
{
    SetIdentifierMember(InspectionID);
    CColumnBinder(*this)
        .Integer(InspectionID, L"InspectionID")
        .Text(DwellingAddress, L"DwellingAddress")
        .Text(ClientName, L"ClientName")
        .Text(ClientsAgent, L"ClientsAgent")
        .Text(InspectionField4, L"InspectionField4")
        .Text(GeneralComment, L"GeneralComment", L"text")
        .Date(InspectionDate, L"InspectionDate")
        .Text(DocType, L"DocType")
        .Flag(InspectionFlag8, L"InspectionFlag8")
        .Flag(InspectionFlag9, L"InspectionFlag9")
        .Integer(InspectionNumber10, L"InspectionNumber10")
        .Text(InspectionNum, L"InspectionNum")
        .Text(InspectionField12, L"InspectionField12")
        .Text(DwellingCSZ, L"DwellingCSZ")
        .Text(ClientAddress, L"ClientAddress")
        .Text(ClientCSZ, L"ClientCSZ")
        .Integer(DocTypeID, L"DocTypeID")
        .Text(RealEstateCompany, L"RealEstateCompany");
}

void CInspectionTableBase::GetRow(int row)
{
    CTableRecordset::GetRow(row);
    DateText = InspectionDateText(InspectionDate);
    TimeText = InspectionTimeText(InspectionDate);
}

CString InspectionDateText(const SYSTEMTIME& date)
{
    return FormatString(L"%d/%d/%d", date.wMonth, date.wDay, date.wYear);
}

CString InspectionTimeText(const SYSTEMTIME& date)
{
    return FormatString(L"%d:%d", date.wHour, date.wMinute);
}

BOOL CInspectionTableBase::SelectByID(int id)
{
    return SelectWhere(L"InspectionID = ?", {id});
}
