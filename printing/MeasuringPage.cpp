/*
 * Forwards each text call to CPrintPage with PT_MEASURE added, so positions and heights come from
 * the same layout code as printed text.
 */
#include "printing/MeasuringPage.h"

CMeasuringPage::CMeasuringPage(CPrintPage& like)
    : CPrintPage(0, 0, like.State().pageWidth, like.State().pageHeight, like.GetDC())
{
    SetLineSpacing(like.SetLineSpacing(0.0));
    SetFaceName(like.State().faceName);
    SetFontSize(like.State().fontSize);
    m_nReportFontSize = like.m_nReportFontSize;
}

int CMeasuringPage::PrintText(const CString& text, int x, int flags, int size)
{
    // PT_KEEP is compared as a whole value, not as a bit, so it is replaced by the flags in force
    // before PT_MEASURE is added.
    return CPrintPage::PrintText(text, x, (flags == PT_KEEP ? State().flags : flags) | PT_MEASURE, size);
}

double CMeasuringPage::PrintStringInRect(double top, double left, double bottom, double right, int flags, int size,
                                         const CString& text)
{
    return CPrintPage::PrintStringInRect(top, left, bottom, right, flags | PT_MEASURE, size, text);
}

double CMeasuringPage::PrintStringInRectPx(int top, int left, int bottom, int right, int flags, int size,
                                           const CString& text)
{
    return CPrintPage::PrintStringInRectPx(top, left, bottom, right, flags | PT_MEASURE, size, text);
}
