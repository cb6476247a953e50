// Reading an inspection export file (see common/ExportFileFormat.h): its
// records, the check that must pass before any of them is staged, and the
// fields of one record.
#pragma once

#include <string_view>
#include <vector>

#include "platform/text/Collections.h"
#include "platform/text/CString.h"

// The next record of the bytes, without its terminator, each byte read as its
// Windows-1252 character (a 0 byte as "?"); the bytes are advanced past it. A last record
// without a terminator is returned with what it holds; at the end of the
// bytes the text is empty.
CString ReadExportRecord(std::string_view& bytes, wchar_t terminator);

// Every record of the file in file order; blanks and line ends after the
// last record end (which file transfers add) are dropped.
std::vector<CString> ReadExportRecords(std::string_view bytes);

// Whether the first record is the banner.
bool HasExportBanner(const std::vector<CString>& records);

// Why the records cannot be staged, naming the first damaged record: an
// inspection, category or step record shorter than its fields, a category
// before any inspection, a step before any category of its inspection; or
// that there is no inspection record at all. Empty when they can. Other
// kinds of record are passed over.
CString FindDamagedRecord(const std::vector<CString>& records);

// The kind and the fields of one record; a field the record lacks is empty.
class ExportRecordFields {
public:
    explicit ExportRecordFields(const CString& record);

    // The text before the first field end, the whole record without one.
    const CString& Kind() const { return m_kind; }
    // The fields the record ends with a field end.
    int FieldCount() const;
    // Field i, counted from 1 after the kind.
    CString Text(int i) const;
    // -1 exactly for "TRUE", else 0.
    int Flag(int i) const;
    // The decimal number the field begins with, 0 without one.
    int Number(int i) const;

private:
    CString m_kind;
    CStringArray m_pieces;
};
