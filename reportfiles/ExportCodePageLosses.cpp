/*
 * Collects the fields whose values do not fit the code page and words them as one message. Check
 * is meant to be called for each field as it is written, MessageText once at the end.
 */
#include "reportfiles/ExportCodePageLosses.h"

#include <algorithm>

#include "platform/codepage/CodePage.h"

namespace {

// Records named in full in the message; the rest are counted.
constexpr size_t kRecordsNamed = 12;

}  // namespace

void CExportCodePageLosses::Check(const CString& record, const CString& field, const CString& value)
{
    if (IsAnsiText(value.str()))
        return;
    // Only the last record is compared, so the fields of one record must be checked together: the
    // names A, B, A make three entries, while neighbours of the same name share one.
    if (m_records.empty() || m_records.back().name != record)
        m_records.push_back({record, {}});
    std::vector<CString>& fields = m_records.back().fields;
    if (std::find(fields.begin(), fields.end(), field) == fields.end())
        fields.push_back(field);
}

CString CExportCodePageLosses::MessageText(const CString& fileName) const
{
    CString text = FormatString(L"The export file %s was written, but some characters cannot be stored in its "
                                L"code page (Windows-1252) and were written as \"?\":\n",
                                fileName.GetString());
    for (size_t i = 0; i < m_records.size() && i < kRecordsNamed; ++i) {
        const Record& record = m_records[i];
        text += L"\n" + record.name + L": ";
        for (size_t f = 0; f < record.fields.size(); ++f)
            text += (f ? L", " : L"") + record.fields[f];
    }
    // With 15 records, 12 are named and the last line counts 3 more.
    if (m_records.size() > kRecordsNamed)
        text.AppendFormat(L"\n... and %d more records.", static_cast<int>(m_records.size() - kRecordsNamed));
    return text;
}
