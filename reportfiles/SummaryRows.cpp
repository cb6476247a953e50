// The two-cell rows the summary and the major-systems reports share, and the
// step spacing that ends the cells of a step's row.
#include "datastore/OptionsTable.h"
#include "reportfiles/ReportRTFFile.h"

void CReportRTFFile::WriteSummaryRowDefinition()
{
    WriteString(L"\\trowd \\trgaph108\\trleft-108\\" + m_strFontSize + L"\\cellx2390\\cellx8748 \\intbl\\ql ");
}

void CReportRTFFile::WriteSummaryRowStart(const CString& number, const CString& title, bool numbered)
{
    WriteRowDefinition();
    if (numbered) {
        WriteEscaped(number);
        WriteString(L". ");
    }
    WriteEscaped(title);
    WriteStepSpacing();
    WriteString(L"\\cell\\ql ");
}

void CReportRTFFile::WriteSummaryRowEnd(BOOL bold, BOOL red)
{
    if (bold)
        WriteString(L"\\b0");
    if (red)
        WriteString(L"\\cf0");
    WriteStepSpacing();
    WriteString(L"\\cell\\row ");
}

CString CReportRTFFile::SummaryRatingText(const CString& rating, const wchar_t* periodAndBlanks)
{
    if (rating == L"Comments")
        return CString();
    if (rating == L"Data")
        return L" ";
    return rating + periodAndBlanks;
}

void CReportRTFFile::WriteStepSpacing()
{
    if (GetOptions()->StepSpacing == 2)
        WriteString(L"\\par");
}
