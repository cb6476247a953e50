// The printed wording of the Maplewood truth-in-sale disclosure report. The
// form fixes each passage's line count and line lengths: the positions below
// a passage depend on them.
#pragma once

#include <vector>

struct MaplewoodTexts {
    using Lines = std::vector<const wchar_t*>;
    // Page 1.
    Lines disclaimer;               // in capitals: 75, 69 and 11 characters
    Lines displayNotice;            // 111, 113 and 31, beginning "Notice:"
    Lines condominiumNote;          // 127 and 61, beginning "*"
    std::vector<Lines> statements;  // the five numbered statements of "This Report:"
    const wchar_t* questions;       // 96, beginning with two blanks
    Lines complaints;               // 93 and 90, each beginning with two blanks
    // Page 2: the code legend, one definition per code, and the notes.
    struct CodeDefinition {
        const wchar_t* code;
        Lines definition;
    };
    std::vector<CodeDefinition> codes;
    const wchar_t* commentRule;    // 74
    const wchar_t* heatingNotice;  // 61
    // Page 3.
    Lines roomsInstruction;  // 57 and 27, in parentheses
    // Page 4.
    Lines certification;         // 124, 122, 122 and 81
    Lines supplementalNote;      // in capitals: 91, 89 and 26
    std::vector<Lines> notices;  // the four important notices
};

const MaplewoodTexts& MaplewoodFormTexts();
