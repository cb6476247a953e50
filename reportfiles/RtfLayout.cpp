/*
 * Looks a report style up in a short table of columns and narrative styles; the first match wins,
 * and no match keeps the defaults.
 */
#include "reportfiles/RtfLayout.h"

namespace {

struct StyleRule {
    const wchar_t* reportStyle;
    int columns;
    const wchar_t* style;
};

constexpr StyleRule kRules[] = {
    {L"4 Column", 4, L""},           {L"3 Column", 3, L""},
    {L"2 Column", 2, L""},           {L"Full Narrative", 1, L"Full Narrative"},
    {L"Narrative", 1, L"Narrative"},
};

}  // namespace

ReportLayout LayoutOfReportStyle(const CString& reportStyle)
{
    ReportLayout layout;
    for (const StyleRule& rule : kRules) {
        if (reportStyle.CompareNoCase(rule.reportStyle) == 0) {
            layout.columns = rule.columns;
            layout.style = rule.style;
            break;
        }
    }
    // No table row matches this style, so only the flag is set here.
    layout.french = reportStyle.CompareNoCase(L"2 Column French") == 0;
    return layout;
}
