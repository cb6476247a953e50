// The fixed English texts of the franchise report's prologue.
#pragma once

namespace franchise_texts {

// The franchise's notice in the prologue's page footer, and the sentence
// after it.
extern const wchar_t kFooterNotice[];
extern const wchar_t kIndependentOffices[];

// The four paragraphs of the purpose and scope; the second ends in the
// middle of a sentence that the third finishes.
extern const wchar_t* const kPurposeAndScope[4];

// One term of the report terminology: its bold label, its definition
// (beginning " - "), an addition with its own control words (or none), and
// the pieces that close it.
struct Term {
    const wchar_t* label;
    const wchar_t* definition;
    const wchar_t* addition;
    const wchar_t* closing;
};
extern const Term kTerminology[9];

}  // namespace franchise_texts
