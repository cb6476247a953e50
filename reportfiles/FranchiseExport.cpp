// The inspection export file: the banner, the owner's company, the
// inspection, then each category followed by its steps. Each value is
// written as it is, with "?" for the terminators and for what Windows-1252
// cannot hold (the fields that lost characters so are told afterwards, in
// one message); booleans as "TRUE" or "FALSE", numbers in decimal.
#include "common/Conversions.h"
#include "common/ExportFileFormat.h"
#include "common/ReportText.h"
#include "common/ui/Messages.h"
#include "common/ui/ProgressDlg.h"
#include "datastore/CategoryTable.h"
#include "datastore/InspectionTable.h"
#include "datastore/StepTable.h"
#include "reportfiles/ExportLostCharacters.h"
#include "reportfiles/FranchiseRTFFile.h"

namespace {

// One record: the kind when made, the fields as they are added, the record's
// end when the writer goes. A field whose value loses characters to "?" is
// noted under the record's name.
class ExportRecordWriter {
public:
    ExportRecordWriter(CReportRTFFile& file, const wchar_t* kind, CExportLostCharacters* pLosses = nullptr,
                       const CString& recordName = CString())
        : m_file(file), m_pLosses(pLosses), m_recordName(recordName)
    {
        Write(kind);
    }
    ~ExportRecordWriter() { m_file.WriteString(CString(kExportRecordEnd)); }
    ExportRecordWriter(const ExportRecordWriter&) = delete;
    ExportRecordWriter& operator=(const ExportRecordWriter&) = delete;

    ExportRecordWriter& Text(const wchar_t* field, const CString& value)
    {
        if (m_pLosses)
            m_pLosses->Check(m_recordName, field, value);
        return Write(value);
    }
    ExportRecordWriter& Flag(int flag) { return Write(BoolToString(flag)); }
    ExportRecordWriter& Number(int value) { return Write(IntToString(value)); }
    // The table's columns in order but those left out.
    ExportRecordWriter& Columns(const CTableRecordset& table, const ColumnNames& leftOut)
    {
        for (const CColumnBinding* column : table.ColumnsBut(leftOut)) {
            const int* number = static_cast<const int*>(column->m_pMember);
            switch (ExportFieldKindOf(*column)) {
            case ExportFieldKind::Text:
                Text(column->m_strName.GetString(), *static_cast<const CString*>(column->m_pMember));
                break;
            case ExportFieldKind::Flag:
                Flag(*number);
                break;
            case ExportFieldKind::Number:
                Number(*number);
                break;
            }
        }
        return *this;
    }

private:
    ExportRecordWriter& Write(const CString& value)
    {
        m_file.WriteString(ExportSafeValue(value));
        m_file.WriteString(CString(kExportFieldEnd));
        return *this;
    }

    CReportRTFFile& m_file;
    CExportLostCharacters* m_pLosses;
    CString m_recordName;
};

// "<InspectionCompany Name= "…" … />" from the owner information.
CString CompanyElement(const COwnerInfo& owner)
{
    const struct {
        const wchar_t* name;
        CString value;
    } attributes[] = {
        {L"Name", owner.m_Company},
        {L"ContactName", GetNameLicensePart(L"Inspector", owner.m_Name)},
        {L"Address", owner.m_Address1},
        {L"CSZ", owner.m_Address},
        {L"Phone_Work", owner.m_Phone},
        {L"Phone_Fax", CString()},
        {L"Email", L"Not currently supported."},
    };
    CString element = L"<InspectionCompany";
    for (const auto& attribute : attributes)
        element += FormatString(L" %s= \"%s\"", attribute.name, attribute.value.GetString());
    return element + L" />";
}

// The inspection as the user knows it: its address and its Doc #.
CString InspectionName(const CInspectionTable& inspection)
{
    CString name = FormatString(L"Inspection \"%s\"", inspection.DwellingAddress.GetString());
    if (!inspection.InspectionNum.IsEmpty())
        name.AppendFormat(L" (Doc # %s)", inspection.InspectionNum.GetString());
    return name;
}

void WriteInspectionRecord(CReportRTFFile& file, const CInspectionTable& inspection, const CString& ownerName,
                           CExportLostCharacters& losses)
{
    ExportRecordWriter(file, kExportInspectionKind, &losses, InspectionName(inspection))
        .Text(L"DwellingAddress", inspection.DwellingAddress)
        .Text(L"ClientName", inspection.ClientName)
        .Text(L"ClientsAgent", inspection.ClientsAgent)
        .Text(L"InspectionField4", inspection.InspectionField4)
        .Text(L"GeneralComment", inspection.GeneralComment)
        .Text(L"InspectionDate", InspectionDateText(inspection.InspectionDate))
        .Text(L"InspectionTime", InspectionTimeText(inspection.InspectionDate))
        .Text(L"DocType", inspection.DocType)
        .Flag(inspection.InspectionFlag8)
        .Flag(inspection.InspectionFlag9)
        .Number(inspection.InspectionNumber10)
        .Text(L"InspectionNum", inspection.InspectionNum)
        .Text(L"InspectionField12", inspection.InspectionField12)
        .Text(L"DwellingCSZ", inspection.DwellingCSZ)
        .Text(L"ClientAddress", inspection.ClientAddress)
        .Text(L"ClientCSZ", inspection.ClientCSZ)
        .Number(inspection.DocTypeID)
        .Text(L"RealEstateCompany", inspection.RealEstateCompany)
        .Text(L"Owner", ownerName);
}

void WriteCategoryRecord(CReportRTFFile& file, const CCategoryTable& category, CExportLostCharacters& losses)
{
    ExportRecordWriter(file, kExportCategoryKind, &losses,
                       FormatString(L"Category \"%s\"", category.CategoryTitle.GetString()))
        .Columns(category, ExportCategoryLeftOut());
}

void WriteStepRecord(CReportRTFFile& file, const CCategoryTable& category, const CStepTable& step,
                     CExportLostCharacters& losses)
{
    ExportRecordWriter(file, kExportStepKind, &losses,
                       FormatString(L"Step %s \"%s\" of \"%s\"", step.StepNumber.GetString(),
                                    step.StepTitle.GetString(), category.CategoryTitle.GetString()))
        .Columns(step, ExportStepLeftOut());
}

}  // namespace

void CFranchiseRTFFile::WriteExportFile(CInspectionTable& inspection)
{
    if (!OpenReportFile())
        return;
    SetTextMode(TextMode::Plain);
    ApplyReportOptions();

    CExportLostCharacters losses;
    ExportRecordWriter(*this, kExportBanner);
    ExportRecordWriter(*this, kExportCompanyKind, &losses, L"Inspection company")
        .Text(L"InspectionCompany", CompanyElement(m_OwnerInfo));
    WriteInspectionRecord(*this, inspection, m_OwnerInfo.m_Name, losses);

    CCategoryTable categories;
    categories.SelectByInspection(inspection.InspectionID);
    const int count = categories.GetRecordCount();
    CProgressDlg progress;
    ShowExportProgress(progress, count, L"Exporting Inspection...");
    for (int i = 0; i < count && !HasWriteFailed(); ++i) {
        categories.GetRow(i);
        WriteCategoryRecord(*this, categories, losses);
        CStepTable steps;
        steps.SelectByCategory(categories.CategoryID);
        for (int j = 0, stepCount = steps.GetRecordCount(); j < stepCount; ++j) {
            steps.GetRow(j);
            WriteStepRecord(*this, categories, steps, losses);
        }
        progress.StepIt();
        progress.Redraw();
    }
    progress.DestroyWindow();
    // The file is written all the same; the user learns at once what the
    // office will read as "?".
    if (CommitReportFile() && !losses.IsEmpty())
        Alert(losses.MessageText(GetFilePath()));
}
