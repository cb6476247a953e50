// The printed wording of the time-of-sale housing evaluation form in its two
// city variants. Line counts and line lengths are fixed by the form: the
// positions below a text depend on them.
#pragma once

#include <vector>

struct CityEvalTexts {
    std::vector<const wchar_t*> heading;  // at the top left, bold 12 pt
    std::vector<const wchar_t*> officeLines;
    // The numbered notices: 1 and 2 in the left column, 3 to 6 in the right
    // one; at most 68 characters a line.
    std::vector<std::vector<const wchar_t*>> leftNotices;
    std::vector<std::vector<const wchar_t*>> rightNotices;
    std::vector<const wchar_t*> codesLeft;   // 6 lines
    std::vector<const wchar_t*> codesRight;  // 4 lines, then the permits lines
    std::vector<const wchar_t*> permits;
    const wchar_t* ownerAddressLabel;
    const wchar_t* items14to18[5];
    double serviceSizeX;           // where item 15's service size stands
    const wchar_t* displayNotice;  // 117 characters
    const wchar_t* footerLine;
    int footerFlags;
    const wchar_t* formNumber;  // empty: none
    int pageNumberFlags;
    std::vector<const wchar_t*> hazard;         // 4 lines of at most 91 characters
    std::vector<const wchar_t*> certification;  // 115 characters, then 56 or 59
};

const CityEvalTexts& BloomingtonTexts();
const CityEvalTexts& SouthStPaulTexts();
