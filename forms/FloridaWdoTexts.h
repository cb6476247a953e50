// The printed wording of the Florida wood-destroying organisms form's
// statutory texts. Each line is one text of the form, and its length is the
// form's: the positions of the texts below it depend on it.
#pragma once

#include <vector>

struct FloridaWdoTexts {
    std::vector<const wchar_t*> definition;   // 146 and 50 characters
    const wchar_t* visibilityOpening;         // 93, in capitals
    const wchar_t* visibilityFragment;        // 30, beside the opening
    std::vector<const wchar_t*> visibility;   // 161 and 115
    const wchar_t* damageSentence;            // 39, in capitals
    const wchar_t* damageFragment;            // 99, beside the sentence
    const wchar_t* damageLine;                // 141
    const wchar_t* warningFragment;           // 17, in capitals, beside the 141
    std::vector<const wchar_t*> warning;      // 117 and 100, in capitals
    const wchar_t* fungiFragment;             // 13, beside the warning's last line
    std::vector<const wchar_t*> fungi;        // 141, 140, 135 and 134
    std::vector<const wchar_t*> noGuarantee;  // 114 and 93, in capitals
    std::vector<const wchar_t*> noInterest;   // 143 and 64, above the recipients
};

const FloridaWdoTexts& FloridaTexts();
