/*
 * Gathers the fields that lose characters in an export, along with the reasons seen anywhere in
 * the file. Check fills the record list and two flags that stay set once raised; MessageText turns
 * both into one text. The reasons are kept for the file as a whole, not for each field.
 */
#include "reportfiles/ExportLostCharacters.h"

#include <algorithm>

#include "common/ExportFileFormat.h"
#include "platform/codepage/CodePage.h"

namespace {

// Records named in full in the message; the rest are counted.
constexpr size_t kRecordsNamed = 12;

}  // namespace

void CExportLostCharacters::Check(const CString& record, const CString& field, const CString& value)
{
    const bool codePageLacks = !IsAnsiText(value.str());
    // A value that ExportSafeValue would change counts as holding a field or record end.
    const bool terminators = ExportSafeValue(value) != value;
    if (!codePageLacks && !terminators)
        return;
    m_bCodePageLacks = m_bCodePageLacks || codePageLacks;
    m_bTerminators = m_bTerminators || terminators;
    // A record's fields must be checked one after another, since a name that comes back after a
    // different one opens a second entry.
    if (m_records.empty() || m_records.back().name != record)
        m_records.push_back({record, {}});
    std::vector<CString>& fields = m_records.back().fields;
    if (std::find(fields.begin(), fields.end(), field) == fields.end())
        fields.push_back(field);
}

CString CExportLostCharacters::MessageText(const CString& fileName) const
{
    // At least one flag is set as soon as a record is noted, so ask IsEmpty first: with nothing
    // noted the sentence would lack its reason.
    CString why;
    if (m_bCodePageLacks)
        why = L"cannot be stored in its code page (Windows-1252)";
    // The " or " appears only when the code page reason stands before it.
    if (m_bTerminators)
        why += CString(why.IsEmpty() ? L"" : L" or ") + L"end its fields and records (\"\u00A4\", \"\u00A7\")";
    CString text = FormatString(L"The export file %s was written, but some characters %s and were written as \"?\":\n",
                                fileName.GetString(), why.GetString());
    for (size_t i = 0; i < m_records.size() && i < kRecordsNamed; ++i) {
        const Record& record = m_records[i];
        text += L"\n" + record.name + L": ";
        for (size_t f = 0; f < record.fields.size(); ++f)
            text += (f ? L", " : L"") + record.fields[f];
    }
    if (m_records.size() > kRecordsNamed)
        text.AppendFormat(L"\n... and %d more records.", static_cast<int>(m_records.size() - kRecordsNamed));
    return text;
}
