/*
 * Binds the columns common to live and staged inspections and turns the inspection date into
 * display texts. GetRow refreshes those texts whenever a row is loaded, while the two free
 * functions give the same texts for a date that belongs to no row. Both routes end in
 * WriteNumbers, so their formats cannot drift apart.
 */
#include "datastore/InspectionTableBase.h"

#include <initializer_list>
#include <string>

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

namespace {

// The numbers in decimal, without leading zeros, joined by the separator:
// what "%d/%d/%d" makes of them. The text keeps its buffer.
void WriteNumbers(std::initializer_list<unsigned> numbers, wchar_t separator, CString& text)
{
    std::wstring& out = text.str();
    out.clear();
    for (unsigned number : numbers) {
        // A number always adds at least one digit, so the text is empty only before the first.
        if (!out.empty())
            out += separator;
        // Ten places suffice for the largest 32-bit value, 4294967295.
        wchar_t digits[10];
        int count = 0;
        // Tested at the end so that 0 still gives a digit: midnight becomes "0:0".
        do {
            digits[count++] = static_cast<wchar_t>(L'0' + number % 10);
            number /= 10;
        } while (number > 0);
        // The digits were gathered from the lowest up, 2026 as 6, 2, 0, 2, so they are written
        // backwards.
        while (count > 0)
            out += digits[--count];
    }
}

void WriteDateText(const SYSTEMTIME& date, CString& text)
{
    WriteNumbers({date.wMonth, date.wDay, date.wYear}, L'/', text);
}

void WriteTimeText(const SYSTEMTIME& date, CString& text)
{
    WriteNumbers({date.wHour, date.wMinute}, L':', text);
}

}  // namespace

void CInspectionTableBase::GetRow(int row)
{
    // Must come first, as it loads the InspectionDate the texts are made from. Changing the date
    // afterwards does not update them.
    CTableRecordset::GetRow(row);
    WriteDateText(InspectionDate, DateText);
    WriteTimeText(InspectionDate, TimeText);
}

CString InspectionDateText(const SYSTEMTIME& date)
{
    CString text;
    WriteDateText(date, text);
    return text;
}

CString InspectionTimeText(const SYSTEMTIME& date)
{
    CString text;
    WriteTimeText(date, text);
    return text;
}

BOOL CInspectionTableBase::SelectByID(int id)
{
    return SelectWhere(L"InspectionID = ?", {id});
}
