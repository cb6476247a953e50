// The document tables the reports share.
#include "reportfiles/ReportRTFFile.h"

// Writes sixteen fixed colours, then the caller's entries, then the closing brace. Text refers to
// a colour by its position, the empty first entry being 0: black is 1, red is 6, and the extra
// entries start at 17. Reordering the fixed ones would recolour existing text. Each extra entry
// needs its own closing semicolon.
void CReportRTFFile::WriteColourTable(const wchar_t* extraEntries)
{
    WriteString(
        L"{\\colortbl;\\red0\\green0\\blue0;\\red0\\green0\\blue255;\\red0\\green255\\blue255;"
        L"\\red0\\green255\\blue0;\\red255\\green0\\blue255;\\red255\\green0\\blue0;\\red255\\green255\\blue0;");
    WriteString(
        L"\\red255\\green255\\blue255;\\red0\\green0\\blue128;\\red0\\green128\\blue128;\\red0\\green128\\blue0;"
        L"\\red128\\green0\\blue128;\\red128\\green0\\blue0;\\red128\\green128\\blue0;"
        L"\\red128\\green128\\blue128;\\red192\\green192\\blue192;");
    WriteString(CString(extraEntries) + L"}");
}

// The size goes in as written and counts in half-points, so "20" means 10 points. Header and
// footer styles set a centred tab at 3 in. and a right one at 6 in.
void CReportRTFFile::WriteStylesheet(const wchar_t* fontSize)
{
    const CString size = fontSize;
    WriteString(L"{\\stylesheet");
    WriteString(L"{\\nowidctlpar\\widctlpar\\adjustright \\fs" + size + L"\\cgrid \\snext0 Normal;}");
    WriteString(L"{\\*\\cs10 \\additive Default Paragraph Font;}");
    WriteString(L"{\\s15\\nowidctlpar\\widctlpar\\tqc\\tx4320\\tqr\\tx8640\\adjustright \\fs" + size +
                L"\\cgrid \\sbasedon0 \\snext15 header;}");
    WriteString(L"{\\s16\\nowidctlpar\\widctlpar\\tqc\\tx4320\\tqr\\tx8640\\adjustright \\fs" + size +
                L"\\cgrid \\sbasedon0 \\snext16 footer;}");
    WriteString(L"}");
}
