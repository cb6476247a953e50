/*
 * Cuts the bytes of an export file into text records and checks that they are complete and
 * properly nested. ReadExportRecords calls ReadExportRecord until the view it shortens is empty;
 * HasExportBanner and FindDamagedRecord then work on the resulting list. ExportRecordFields splits
 * one record, with its kind as piece 0 and its fields counted from 1.
 */
#include "exchange/ExportFileReader.h"

#include "common/Conversions.h"
#include "common/ExportFileFormat.h"
#include "common/ReportText.h"
#include "exchange/ReceivedText.h"
#include "platform/codepage/CodePage.h"

namespace {

bool IsBlank(const CString& text)
{
    return text.str().find_first_not_of(L" \t\r\n") == std::wstring::npos;
}

int FieldsOfKind(const CString& kind)
{
    if (kind == kExportInspectionKind)
        return kExportInspectionFields;
    if (kind == kExportCategoryKind)
        return kExportCategoryFields;
    if (kind == kExportStepKind)
        return kExportStepFields;
    return -1;
}

// index counts from 0 and the message from 1, so index 0 is reported as record 1.
CString DamagedRecord(int index, const CString& kind, const CString& problem)
{
    return FormatString(L"Record %d (%s) %s", index + 1, kind.GetString(), problem.GetString());
}

}  // namespace

CString ReadExportRecord(std::string_view& bytes, wchar_t terminator)
{
    const int terminatorByte = AnsiByteOf(terminator);
    // The search runs on the raw bytes, before conversion to text. A terminator without a byte in
    // the code page is never found, and all that is left becomes one record.
    const size_t end = terminatorByte < 0 ? std::string_view::npos : bytes.find(static_cast<char>(terminatorByte));
    const std::string_view record = bytes.substr(0, end);
    // Steps over the terminator too. Without one the view becomes empty, which ends the loop in
    // ReadExportRecords.
    bytes.remove_prefix(end == std::string_view::npos ? bytes.size() : end + 1);
    return ReceivedText(record);
}

std::vector<CString> ReadExportRecords(std::string_view bytes)
{
    std::vector<CString> records;
    while (!bytes.empty())
        records.push_back(ReadExportRecord(bytes, kExportRecordEnd));
    // A line break after the last terminator would count as a record. Blank records elsewhere
    // stay, so positions in the list still match the file.
    if (!records.empty() && IsBlank(records.back()))
        records.pop_back();
    return records;
}

bool HasExportBanner(const std::vector<CString>& records)
{
    return !records.empty() && records.front() == CString(kExportBanner) + CString(kExportFieldEnd);
}

CString FindDamagedRecord(const std::vector<CString>& records)
{
    bool inspectionSeen = false;
    bool categorySeen = false;  // of the inspection last seen
    for (size_t i = 0; i < records.size(); ++i) {
        const ExportRecordFields record(records[i]);
        const CString& kind = record.Kind();
        // A kind without a known field count is skipped and leaves the nesting state as it was.
        const int fields = FieldsOfKind(kind);
        if (fields < 0)
            continue;
        // Extra fields are accepted; only too few count as damage.
        if (record.FieldCount() < fields)
            return DamagedRecord(static_cast<int>(i), kind,
                                 FormatString(L"holds %d of its %d fields.", record.FieldCount(), fields));
        if (kind == kExportInspectionKind) {
            inspectionSeen = true;
            // Each inspection needs a category of its own: in the order inspection, category,
            // inspection, step, the step is reported as record 4.
            categorySeen = false;
        } else if (kind == kExportCategoryKind) {
            if (!inspectionSeen)
                return DamagedRecord(static_cast<int>(i), kind, L"comes before any INSPECTION record.");
            categorySeen = true;
        } else if (!categorySeen) {
            return DamagedRecord(static_cast<int>(i), kind, L"comes before any CATEGORY record of its inspection.");
        }
    }
    return inspectionSeen ? CString() : CString(L"The file holds no inspection.");
}

ExportRecordFields::ExportRecordFields(const CString& record)
{
    SplitAtDelimiter(record, m_pieces, CString(kExportFieldEnd));
    m_kind = m_pieces.GetSize() > 0 ? m_pieces[0] : record;
}

// Four pieces, being the kind, two fields and the rest, count as 2; fewer than two pieces give 0,
// not a negative count.
int ExportRecordFields::FieldCount() const
{
    // The kind and the text after the last field end are no fields.
    return m_pieces.GetSize() < 2 ? 0 : m_pieces.GetSize() - 2;
}

// Index 0, the kind, and indexes past the end give an empty text, which Flag and Number then
// convert like any other.
CString ExportRecordFields::Text(int i) const
{
    return i > 0 && i < m_pieces.GetSize() ? m_pieces[i] : CString();
}

// True is -1, not 1, so compare the result with 0.
int ExportRecordFields::Flag(int i) const
{
    return IsTRUE(Text(i)) ? -1 : 0;
}

int ExportRecordFields::Number(int i) const
{
    return StringToLong(Text(i));
}
