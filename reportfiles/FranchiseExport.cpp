// The inspection export file: the banner, the owner's company, the
// inspection, then each category followed by its steps. Each value is
// written as it is, with "?" for the terminators and for what Windows-1252
// cannot hold; booleans as "TRUE" or "FALSE", numbers in decimal.
#include "common/Conversions.h"
#include "common/ExportFileFormat.h"
#include "common/ReportText.h"
#include "common/ui/ProgressDlg.h"
#include "datastore/CategoryTable.h"
#include "datastore/InspectionTable.h"
#include "datastore/StepTable.h"
#include "reportfiles/FranchiseRTFFile.h"

namespace {

// One record: the kind when made, the fields as they are added, the record's
// end when the writer goes.
class ExportRecordWriter {
public:
    ExportRecordWriter(CReportRTFFile& file, const wchar_t* kind) : m_file(file) { Text(kind); }
    ~ExportRecordWriter() { m_file.WriteString(CString(kExportRecordEnd)); }
    ExportRecordWriter(const ExportRecordWriter&) = delete;
    ExportRecordWriter& operator=(const ExportRecordWriter&) = delete;

    ExportRecordWriter& Text(const CString& value)
    {
        m_file.WriteString(ExportSafeValue(value));
        m_file.WriteString(CString(kExportFieldEnd));
        return *this;
    }
    ExportRecordWriter& Flag(int flag) { return Text(BoolToString(flag)); }
    ExportRecordWriter& Number(int value) { return Text(IntToString(value)); }
    // The table's columns in order but those left out.
    ExportRecordWriter& Columns(const CTableRecordset& table, const ColumnNames& leftOut)
    {
        for (const CColumnBinding* column : table.ColumnsBut(leftOut)) {
            const int* number = static_cast<const int*>(column->m_pMember);
            switch (ExportFieldKindOf(*column)) {
            case ExportFieldKind::Text:
                Text(*static_cast<const CString*>(column->m_pMember));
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
    CReportRTFFile& m_file;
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

void WriteInspectionRecord(CReportRTFFile& file, const CInspectionTable& inspection, const CString& ownerName)
{
    ExportRecordWriter(file, kExportInspectionKind)
        .Text(inspection.DwellingAddress)
        .Text(inspection.ClientName)
        .Text(inspection.ClientsAgent)
        .Text(inspection.InspectionField4)
        .Text(inspection.GeneralComment)
        .Text(InspectionDateText(inspection.InspectionDate))
        .Text(InspectionTimeText(inspection.InspectionDate))
        .Text(inspection.DocType)
        .Flag(inspection.InspectionFlag8)
        .Flag(inspection.InspectionFlag9)
        .Number(inspection.InspectionNumber10)
        .Text(inspection.InspectionNum)
        .Text(inspection.InspectionField12)
        .Text(inspection.DwellingCSZ)
        .Text(inspection.ClientAddress)
        .Text(inspection.ClientCSZ)
        .Number(inspection.DocTypeID)
        .Text(inspection.RealEstateCompany)
        .Text(ownerName);
}

void WriteCategoryRecord(CReportRTFFile& file, const CCategoryTable& category)
{
    ExportRecordWriter(file, kExportCategoryKind).Columns(category, ExportCategoryLeftOut());
}

void WriteStepRecord(CReportRTFFile& file, const CStepTable& step)
{
    ExportRecordWriter(file, kExportStepKind).Columns(step, ExportStepLeftOut());
}

}  // namespace

void CFranchiseRTFFile::WriteExportFile(CInspectionTable& inspection)
{
    if (!OpenReportFile())
        return;
    SetTextMode(TextMode::Plain);
    ApplyReportOptions();

    ExportRecordWriter(*this, kExportBanner);
    ExportRecordWriter(*this, kExportCompanyKind).Text(CompanyElement(m_OwnerInfo));
    WriteInspectionRecord(*this, inspection, m_OwnerInfo.m_Name);

    CCategoryTable categories;
    categories.SelectByInspection(inspection.InspectionID);
    const int count = categories.GetRecordCount();
    CProgressDlg progress;
    ShowExportProgress(progress, count, L"Exporting Inspection...");
    for (int i = 0; i < count && !HasWriteFailed(); ++i) {
        categories.GetRow(i);
        WriteCategoryRecord(*this, categories);
        CStepTable steps;
        steps.SelectByCategory(categories.CategoryID);
        for (int j = 0, stepCount = steps.GetRecordCount(); j < stepCount; ++j) {
            steps.GetRow(j);
            WriteStepRecord(*this, steps);
        }
        progress.StepIt();
        progress.Redraw();
    }
    progress.DestroyWindow();
    CommitReportFile();
}
