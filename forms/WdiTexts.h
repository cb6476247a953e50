// The printed wording of the NPMA-33 wood destroying insect form: its notes,
// statements and the consumer information of page 2. Each entry is one text
// of the form, and its length is the form's: the positions of the texts
// below it depend on it.
#pragma once

#include <vector>

struct WdiTexts {
    const wchar_t* titleNotice;                         // 61, under the title
    std::vector<const wchar_t*> findingsStatement;      // 123 and 100
    std::vector<const wchar_t*> leadIn;                 // 43 and 55, bold
    const wchar_t* deadInsectsLabel;                    // 101
    const wchar_t* damageLabel;                         // 92
    const wchar_t* noStructuralNote;                    // 45, bold and underlined
    std::vector<const wchar_t*> damageNote;             // 78 and 40, bold
    std::vector<const wchar_t*> professionalNote;       // 105 and 110
    const wchar_t* previousTreatmentLabel;              // 136
    const wchar_t* otherCompanies;                      // 241
    std::vector<const wchar_t*> sellerAcknowledgement;  // 34, 71 and 62
    const wchar_t* footerNotice;                        // 141, beside "Form NPMA-33"
    const wchar_t* obsoleteNote;                        // 39
    const wchar_t* introduction;                        // 337; page 2 from here
    const wchar_t* item1First;                          // 95, beside heading 1
    const wchar_t* item1;                               // 774
    std::vector<const wchar_t*> insectScope;            // 110 and 118, bold and underlined
    std::vector<const wchar_t*> validity;               // 113 and 64, bold
    const wchar_t* warrantyNote;                        // 49, beside the 64
    const wchar_t* noWarrantyFragment;                  // 22
    std::vector<const wchar_t*> noWarranty;             // 96 and 50
    const wchar_t* item2First;                          // 33, beside heading 2
    const wchar_t* item2;                               // 632
    const wchar_t* item3First;                          // 75, beside heading 3
    const wchar_t* item3;                               // 919
    const wchar_t* heading4;                            // 111
    const wchar_t* item4;                               // 773
    std::vector<const wchar_t*> statement5;             // 104 and 22
};

const WdiTexts& NpmaTexts();
