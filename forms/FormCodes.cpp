/*
 * Turns a step's rating into a short code through a fixed table, and fills a label out with dots;
 * both functions work on their arguments alone and keep no state.
 */
#include "forms/FormCodes.h"

namespace {

struct FormCode {
    const wchar_t* rating;
    const wchar_t* code;
};

// Searched from the top with an exact comparison, so each spelling of a rating needs its own row.
const FormCode kFormCodes[] = {
    {L"M - Meets reqs", L"M"},
    {L"C - Comments", L"C"},
    {L"H - Hazardous", L"H"},
    {L"B - Below reqs", L"B"},
    {L"B -  Below reqs", L"B"},
    {L"Yes", L"Y"},
    {L"No", L"N"},
    {L"NV - Not Visible/Viewed", L"NV"},
    {L"NA - Not Applicable", L"NA"},
};

}  // namespace

CString RateToFormCode(const CString& rating)
{
    CString trimmed = rating;
    trimmed.Trim();
    for (const FormCode& row : kFormCodes) {
        if (trimmed.str() == row.rating)
            return row.code;
    }
    // An empty or blank rating matches no row and comes back empty.
    return trimmed;
}

CString PadWithDots(const CString& label, int n)
{
    if (n <= 8)
        return label;
    // The test above keeps n - 8 positive; a negative count would turn into a huge size_t. With n
    // = 12 the label gets a blank and 4 dots.
    return label + L" " + CString(std::wstring(static_cast<size_t>(n - 8), L'.'));
}
