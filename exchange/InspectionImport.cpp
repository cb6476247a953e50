/*
 * Takes an export file picked in the open-file dialog to rows of the three staging tables. The
 * bytes are split into records, and the banner and the damage check must pass before a table is
 * opened. The records are then staged in file order inside one ChangeAllOrNothing call, and the
 * first row that fails ends the run. StagingPlace carries the identifier of the newest inspection
 * and category from one record to the next, which is how a category finds its inspection and a
 * step its category, so the order of the records is part of the data.
 */
#include "exchange/InspectionImport.h"

#include <string>
#include <vector>

#include "common/ExportFileFormat.h"
#include "common/ui/AppWindow.h"
#include "common/ui/Messages.h"
#include "common/ui/ProgressDlg.h"
#include "common/ui/RollbackNotice.h"
#include "datastore/MergeCategoryTable.h"
#include "datastore/MergeInspectionTable.h"
#include "datastore/MergeStepTable.h"
#include "exchange/ExportFileReader.h"
#include "platform/files/CFile.h"
#include "platform/ui/FileChooser.h"

namespace {

const wchar_t kInvalidFile[] = L"Invalid Import File.";

// The staging tables, opened; false (after the message naming those that
// failed) when any of them cannot be opened.
struct StagingTables {
    // The tables must stay declared above the column lists: members are initialized in declaration
    // order, and each list is built from its table.
    CMergeInspectionTable inspections;
    CMergeCategoryTable categories;
    CMergeStepTable steps;
    // The columns the records' fields go to, in field order.
    std::vector<const CColumnBinding*> categoryColumns = categories.ColumnsBut(ExportCategoryLeftOut());
    std::vector<const CColumnBinding*> stepColumns = steps.ColumnsBut(ExportStepLeftOut());

    bool Open()
    {
        CString failed;
        const struct {
            CTableRecordset& table;
            const wchar_t* line;
        } tables[] = {
            {inspections, L"* MERGE_Inspection\r"}, {categories, L"* MERGE_Category\r"}, {steps, L"* MERGE_Step"}};
        // Every table is tried even after one fails, so a single message can name them all. If the
        // category and step tables fail, it lists "* MERGE_Category" and "* MERGE_Step" on two
        // lines.
        for (const auto& entry : tables)
            if (!entry.table.Open())
                failed += entry.line;
        if (failed.IsEmpty())
            return true;
        Alert(L"The following tables failed to open:\r\r" + failed);
        return false;
    }
};

// The identifiers the next category and step records belong to.
struct StagingPlace {
    // Both hold -777 until a row has been staged. FindDamagedRecord has already refused a category
    // before any inspection and a step before any category, so no row is staged under this value.
    int inspectionID = -777;
    int categoryID = -777;
};

// The date, the time and the owner's name (fields 6, 7 and 19) stay out:
// the staged inspection is dated by its import.
bool StageInspection(const ExportRecordFields& record, CMergeInspectionTable& table, StagingPlace& place)
{
    // The numbers in the column names are not field positions: InspectionFlag8 takes field 9 and
    // InspectionField12 takes field 13. Go by the argument when changing a line here.
    table.AddNew();
    table.DwellingAddress = record.Text(1);
    table.ClientName = record.Text(2);
    table.ClientsAgent = record.Text(3);
    table.InspectionField4 = record.Text(4);
    table.GeneralComment = record.Text(5);
    table.DocType = record.Text(8);
    table.InspectionFlag8 = record.Flag(9);
    table.InspectionFlag9 = record.Flag(10);
    table.InspectionNumber10 = record.Number(11);
    table.InspectionNum = record.Text(12);
    table.InspectionField12 = record.Text(13);
    table.DwellingCSZ = record.Text(14);
    table.ClientAddress = record.Text(15);
    table.ClientCSZ = record.Text(16);
    table.DocTypeID = record.Number(17);
    table.RealEstateCompany = record.Text(18);
    if (!table.Update())
        return false;
    // Read only after Update has succeeded, so that later categories point at a row that was
    // stored.
    place.inspectionID = table.InspectionID;
    // A new inspection ends the previous one's last category; without this reset a later step
    // could still be tied to it.
    place.categoryID = -777;
    return true;
}

// The record's fields, counted from 1, into the columns in order.
void FillColumns(const ExportRecordFields& record, const std::vector<const CColumnBinding*>& columns)
{
    int field = 1;
    for (const CColumnBinding* column : columns) {
        // The column's kind picks both the reader and the type that m_pMember is cast to. The two
        // must agree, since the cast from an untyped pointer is not checked. A field the record
        // lacks arrives as empty text or 0.
        switch (ExportFieldKindOf(*column)) {
        case ExportFieldKind::Text:
            *static_cast<CString*>(column->m_pMember) = record.Text(field);
            break;
        case ExportFieldKind::Flag:
            *static_cast<int*>(column->m_pMember) = record.Flag(field);
            break;
        case ExportFieldKind::Number:
            *static_cast<int*>(column->m_pMember) = record.Number(field);
            break;
        }
        ++field;
    }
}

// The parent identifier comes from place, not from the record, and is set after FillColumns so
// that no field can replace it. The new CategoryID is then kept for the steps that follow.
bool StageCategory(const ExportRecordFields& record, StagingTables& tables, StagingPlace& place)
{
    CMergeCategoryTable& table = tables.categories;
    table.AddNew();
    FillColumns(record, tables.categoryColumns);
    table.InspectionID = place.inspectionID;
    if (!table.Update())
        return false;
    place.categoryID = table.CategoryID;
    return true;
}

// Works as StageCategory does, but place is const here: no record hangs below a step, so its
// identifier need not be kept.
bool StageStep(const ExportRecordFields& record, StagingTables& tables, const StagingPlace& place)
{
    CMergeStepTable& table = tables.steps;
    table.AddNew();
    FillColumns(record, tables.stepColumns);
    table.CategoryID = place.categoryID;
    return table.Update();
}

// One record staged by its kind; other kinds stage nothing.
bool StageRecord(const CString& text, StagingTables& tables, StagingPlace& place)
{
    const ExportRecordFields record(text);
    if (record.Kind() == kExportInspectionKind)
        return StageInspection(record, tables.inspections, place);
    if (record.Kind() == kExportCategoryKind)
        return StageCategory(record, tables, place);
    if (record.Kind() == kExportStepKind)
        return StageStep(record, tables, place);
    return true;
}

// The records that stage a row of that kind: the kind, then a field end.
int RecordsOfKind(const std::vector<CString>& records, const wchar_t* kind)
{
    // The field end is part of the prefix so that a longer kind that merely starts with the same
    // text is not counted. This agrees with ExportRecordFields, which takes the kind as the text
    // before the first field end.
    const std::wstring prefix = std::wstring(kind) + kExportFieldEnd;
    int count = 0;
    for (const CString& record : records)
        if (record.str().compare(0, prefix.size(), prefix) == 0)
            ++count;
    return count;
}

// The category and step rows take their identifiers from one block each,
// reserved at once, rather than a counter write for every row.
void ReserveIdentifiers(const std::vector<CString>& records, StagingTables& tables)
{
    // A kind without records reserves nothing. The counts must match the rows StageRecord will
    // add, so a change to which records are staged belongs in RecordsOfKind too.
    if (const int categories = RecordsOfKind(records, kExportCategoryKind))
        tables.categories.ReserveIDs(categories);
    if (const int steps = RecordsOfKind(records, kExportStepKind))
        tables.steps.ReserveIDs(steps);
}

// Reserves the identifiers before the first row is added, then stages the records one by one. The
// progress bar steps for every record, including the banner and other kinds that stage no row.
bool StageRecords(const std::vector<CString>& records, StagingTables& tables)
{
    ReserveIdentifiers(records, tables);
    CProgressDlg progress;
    progress.Create(GetAppMainWindow());
    progress.SetRange(0, static_cast<int>(records.size()) - 1);
    progress.SetStep(1);
    progress.SetWindowText(L"Importing Inspection...");
    progress.Redraw();
    // One place serves the whole loop; a fresh one per record would lose the parent identifiers.
    StagingPlace place;
    for (const CString& record : records) {
        if (!StageRecord(record, tables, place))
            return false;
        progress.StepIt();
        progress.Redraw();
    }
    progress.DestroyWindow();
    return true;
}

// The file's bytes: none when it cannot be opened, none after its message
// when reading it fails.
std::string ReadImportFile(const std::filesystem::path& hostPath)
{
    std::string bytes;
    CFile file;
    if (!file.OpenHost(hostPath, CFile::modeRead | CFile::shareExclusive))
        return bytes;
    char block[65536];
    // A count of 0 ends the loop, and only the error text checked below tells a failed read from
    // the end of the file. A file of 150000 bytes needs at least three reads, as a block holds
    // 65536.
    while (const UINT count = file.Read(block, sizeof block))
        bytes.append(block, count);
    if (!file.GetErrorText().IsEmpty()) {
        Alert(L"File failed to open!");
        // What was read before the failure is dropped, so that half a file is not taken for a
        // whole one.
        bytes.clear();
    }
    return bytes;
}

}  // namespace

bool ImportInspectionBytes(std::string_view bytes)
{
    const std::vector<CString> records = ReadExportRecords(bytes);
    if (!HasExportBanner(records)) {
        Alert(kInvalidFile);
        return false;
    }
    // Checking all records up front lets a damaged file be refused by naming the record, before
    // any table is touched.
    const CString damaged = FindDamagedRecord(records);
    if (!damaged.IsEmpty()) {
        Alert(CString(kInvalidFile) + L"\n\n" + damaged + L"\n\nNothing was imported.");
        return false;
    }

    StagingTables tables;
    if (!tables.Open())
        return false;
    // The lambda's result decides the outcome: false from any row makes the whole import fail, not
    // just that row. It uses records and tables by reference, and both outlive the call.
    return ChangeAllOrNothing(INSPECTION_DATABASE, L"The inspection could not be imported.",
                              [&] { return StageRecords(records, tables); });
}

void ImportInspectionFile()
{
    FileChooserRequest request;
    request.title = L"Open";
    request.filter = L"Rich Text Format (*.rtf)|*.rtf|";
    request.defaultExt = L"rtf";
    request.mustExist = true;
    FileChooserAnswer answer;
    if (!ChooseFile(request, answer))
        return;
    ImportInspectionBytes(ReadImportFile(answer.hostPath));
}
