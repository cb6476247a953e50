// The printed wording of the Saint Paul truth-in-sale disclosure report.
// Line counts are fixed by the form: the positions below a text depend on them.
#pragma once

#include <vector>

struct SaintPaulTexts {
    std::vector<const wchar_t*> disclaimer;  // 2 lines, capitals
    std::vector<const wchar_t*> displayNotice;  // 2 lines
    const wchar_t* addressHint;
    const wchar_t* ownerAddressHint;
    const wchar_t* condoNote;
    std::vector<const wchar_t*> restrictionIntro;  // 2 lines
    const wchar_t* printoutPointer;
    const wchar_t* webAddress;
    const wchar_t* sourceLine;
    const wchar_t* restrictions[4];  // the paragraphs of the four restriction rows
    std::vector<const wchar_t*> keyLines;  // M, B, C and its continuation, H
    std::vector<const wchar_t*> commentRule;  // 2 lines
    std::vector<const wchar_t*> statement1;   // 3 lines
    const wchar_t* statement2;
    const wchar_t* statement3;
    const wchar_t* statement4Start;
    std::vector<const wchar_t*> statement4End;  // 2 lines
    const wchar_t* statement5;
    const wchar_t* statement6;
    const wchar_t* questions;
    std::vector<const wchar_t*> complaints;  // 2 lines
    // Pages 2 to 4.
    std::vector<const wchar_t*> heatingNotice;  // 68 and 55 characters
    const wchar_t* roomsInstruction;            // 112
    const wchar_t* smokeDetectorNote;           // 76
    std::vector<const wchar_t*> supplementalNote;  // 59 and 48
    std::vector<const wchar_t*> certification;     // 127, 130 and 67, the last two beginning with a blank
    // The six important notices, two lines each, the second beginning with
    // four blanks.
    std::vector<std::vector<const wchar_t*>> notices;
};

const SaintPaulTexts& SaintPaulWording();
