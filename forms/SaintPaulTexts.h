// The printed wording of the Saint Paul truth-in-sale disclosure report.
// The form fixes each passage's line count and line lengths: the positions
// below a passage depend on them.
#pragma once

#include <vector>

struct SaintPaulTexts {
    // Page 1.
    std::vector<const wchar_t*> disclaimer;        // in capitals: 81 and 74 characters
    std::vector<const wchar_t*> displayNotice;     // 125 and 100
    const wchar_t* addressHint;                    // 100
    const wchar_t* ownerAddressHint;               // 73
    const wchar_t* condoNote;                      // 188
    std::vector<const wchar_t*> restrictionIntro;  // 118 and 40
    const wchar_t* printoutPointer;                // 82
    const wchar_t* webAddress;
    const wchar_t* sourceLine;                  // 113
    const wchar_t* restrictions[4];             // the four rows' paragraphs: 444, 350, 134 and 213
    std::vector<const wchar_t*> keyLines;       // M 85, B 67, C 102 and its continuation 56, H 103
    std::vector<const wchar_t*> commentRule;    // 87 and 41
    std::vector<const wchar_t*> statement1;     // 143, 143 and 86
    const wchar_t* statement2;                  // 73
    const wchar_t* statement3;                  // 149
    const wchar_t* statement4Start;             // 65, before "visible at the time of the evaluation."
    std::vector<const wchar_t*> statement4End;  // 140 and 32
    const wchar_t* statement5;                  // 127
    const wchar_t* statement6;                  // 92
    const wchar_t* questions;                   // 70
    std::vector<const wchar_t*> complaints;     // 117 and 98
    // Pages 2 to 4.
    std::vector<const wchar_t*> heatingNotice;     // 68 and 55 characters
    const wchar_t* roomsInstruction;               // 112
    const wchar_t* smokeDetectorNote;              // 76
    std::vector<const wchar_t*> supplementalNote;  // 59 and 48
    std::vector<const wchar_t*> certification;     // 127, 130 and 67, the last two beginning with a blank
    // The six important notices, two lines each, the second beginning with
    // four blanks.
    std::vector<std::vector<const wchar_t*>> notices;
};

const SaintPaulTexts& SaintPaulWording();
