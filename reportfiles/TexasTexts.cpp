/*
 * Holds fixed texts of the Texas form as RTF source; a text with control words must be written
 * unescaped, or "\par" would be printed as letters.
 */
#include "reportfiles/TexasTexts.h"

// \par ends the first line and \pard resets the paragraph's formatting, such as its alignment, so
// the second line does not keep what was set before. The blank after \pard only ends the control
// word.
const wchar_t kTexasPromulgationLine[] =
    L"Promulgated by the Texas Real Estate Commission(TREC) P.O. Box 12188, Austin, TX 78711-2188 "
    L"1-800-250-8732 or (512) 459-6544\\par\\pard (http://www.trec.state.tx.us).  REI 7A-0";

const wchar_t kTexasItemsNotice[] =
    L"This report is not complete without the additional pages that the inspector attaches to it. "
    L"Where an item is present but was not inspected, its NI box is marked and the reason is explained in the "
    L"comments. The inspector may comment on any item, whether or not it is in need of repair; those comments are "
    L"part of the report and should be read with it.";

// Four \par words separate the five paragraphs, and the last has none, so the writer has to end
// it. The compiler joins the pieces without a gap, so a piece that breaks between words must end
// with its own blank.
const wchar_t kTexasClientNotice[] =
    L"This property inspection report is written to the standards of practice that the Texas Real Estate "
    L"Commission (TREC) sets for the inspectors it licenses. The inspector reports the condition of the items "
    L"listed in this form as they were found on the day of the inspection; the report is not a warranty or a "
    L"guarantee.\\par "
    L"The inspection covers the parts of the property that the inspector could see and reach without moving "
    L"furniture, stored goods, floor coverings or soil, and without taking any equipment apart. Items that were "
    L"hidden, out of reach or shut off could not be inspected; where an item was not inspected, the report says "
    L"so.\\par "
    L"The inspector must report as in need of repair every item that does not function, that is unsafe, or that "
    L"shows visible signs of damage or wear beyond its age, and the conditions that the rules of the commission "
    L"name as recognized hazards, even where the property met the building codes in force when it was built.\\par "
    L"Read the whole report and ask the inspector about anything that is not clear to you. Repairs should be made "
    L"by qualified tradespeople, and any item reported in need of repair should be evaluated further before the "
    L"purchase is closed.\\par "
    L"This report is written for the client named on this page. The history of the property, such as past "
    L"repairs, insurance claims and permits, may tell more than one inspection can: ask the seller for what is "
    L"known of it, and keep this report with the records of the property.";
