/*
 * Holds the form's wording as constant wide strings that already carry their RTF control words, so
 * they go out through WriteString and not WriteEscaped, which would turn the control words into
 * printed text. Adjacent literals join into one string, and the blank at the end of a piece keeps
 * its last word apart from the next piece. Item numbers, answers and some closing \par marks are
 * added at the place of use. Font sizes are in half-points, and a size or a bold switch holds
 * until it is changed or its group ends.
 */
#include "reportfiles/RelocationFormTexts.h"

// WritePrologue writes this straight after \fs20 inside the footer group. The leading blank is
// taken as the end of that control word, so it does not print.
const wchar_t kRelocationFooterLine[] = L" Relocation home inspection form, edition of 1991\\tab Rev. 1/91";

// \fs18 sets 9 points and stays in force for what follows in the same group. The first \par ends
// the paragraph and the second leaves an empty line.
const wchar_t kRelocationPurpose[] =
    L"\\fs18 This report gives the transferee, the buyer and the relocation company one written record of the "
    L"visible condition of the home on the day of the inspection, so that all of them can weigh the home alike. "
    L"\\par \\par ";

const wchar_t kRelocationObjective[] =
    L"The inspection looks for defects in the structure, for unsafe or hazardous conditions and for systems and "
    L"appliances that do not work, as far as they can be seen and operated without moving furnishings, lifting "
    L"floor coverings or taking anything apart. It is no warranty of the home or of any of its parts. \\par \\par ";

// Each category title is put between \b and \b0; a lost \b0 would leave the rest of the text bold.
// The first blank after a control word is its delimiter and does not print, so "\b0  An" with two
// blanks prints one.
const wchar_t kRelocationDefinition[] =
    L"The relocation home inspection is a visual examination of the items named on the following pages. The "
    L"inspector reports a defect only when it falls under one of the three categories below; wear, age and "
    L"matters of appearance are not defects of this report unless they lead to one of them. \\par \\par "
    L"\\b 1. Structure:\\b0  An item of the structure is defective when it no longer carries its load or keeps out "
    L"the weather as it was built to. Examples are: \\par "
    L"   * foundation walls, footings or slabs that are cracked, bowed or displaced enough to move the building; \\par "
    L"   * beams, joists, rafters or trusses that are broken, sagging, cut or decayed; \\par "
    L"   * bearing walls, posts or piers that lean, have settled or have lost their support; \\par "
    L"   * roof framing or sheathing that is deflected, delaminated or rotted; \\par "
    L"   * water entering the structure in a way that damages framing or foundation. \\par \\par "
    L"\\b 2. Unsafe or Hazardous Conditions: \\b0 a condition of the home that is likely to hurt the people who live "
    L"in it or visit it in ordinary use, such as exposed wiring, missing hand rails at stairs, a heating appliance "
    L"that spills its exhaust into the home, or a failed pressure relief valve. \\par \\par "
    L"\\b 3. Inoperative Systems and Appliances: \\b0 a system or an appliance that does not respond to its normal "
    L"controls or does not do its job on the day of the inspection, such as a furnace that does not heat, a pump "
    L"that does not run, or a dishwasher that does not complete its cycle. Items that were shut down, seasonal or "
    L"out of reach are reported as not inspected, with the reason in the remarks. \\par \\par ";

const wchar_t kRelocationGuidelines[] =
    L"1. Inspect every item of the form that is present and reachable, and check one box for each. \\par "
    L"2. Operate systems and appliances with their normal controls only; do not take them apart. \\par "
    L"3. Do not move furniture, stored goods or floor coverings, and do not damage any finish. \\par "
    L"4. Explain in the remarks every item checked Defective or Not Inspected, and say where it is. \\par "
    L"5. Give the approximate age and the design life where the form asks for them; say how you know them. \\par "
    L"6. Report what you saw on the day of the inspection; do not guess at hidden conditions. \\par "
    L"7. Record on the summary page the corrective action and an estimated cost of each defective item. \\par "
    L"8. Sign the report and keep it confidential between the transferee, the relocation company and yourself. "
    L"\\par ";

// Entries 1 to 4 explain the columns [1] to [4] of the column caption and must keep the order of
// kBoxes, which fills those columns. Their wording is only printed and never compared with a
// rating. Some entries are made of two literals without a comma between them; a comma lost between
// two entries would merge them and leave the last of the six pointers null.
const wchar_t* const kRelocationStatusDefinitions[6] = {
    L"\\tab\\tab\\tab Rate every item of a section by checking one of its four boxes as defined below. \\par ",
    L"\\tab\\tab\\tab [1]=\\b Acceptable:\\b0  the item performs its function on the day of the inspection. \\par ",
    L"\\tab\\tab\\tab [2]=\\b Not present:\\b0  the item is not part of this home. \\par ",
    L"\\tab\\tab\\tab [3]=\\b Not inspected:\\b0  the item could not be reached or operated, or the season did not "
    L"allow it. \\par ",
    L"\\tab\\tab\\tab [4]=\\b Defective:\\b0  the item is structurally unsound, unsafe or inoperative as defined on "
    L"the first page. \\par ",
    L"\\tab\\tab\\tab \\b\\i Every item checked Defective or Not Inspected needs a comment in the Remarks column that "
    L"says what was found, where, and why it could not be inspected.\\b0\\i0\\par ",
};

// Ends without a blank or \par, since the electrical section adds two blanks and the yes/no boxes
// itself.
const wchar_t kRelocationServiceQuestion[] =
    L"Is the incoming electrical service adequate for the present needs of the dwelling?";

// The closing blank separates the question from the boxes that the well section appends directly.
const wchar_t kRelocationWellFlowQuestion[] =
    L"Does the well keep a flow of at least 3 gallons per minute after 30 minutes? ";

// The closing blank keeps the colon apart from the flow figure, which is followed by "gpm" on the
// page.
const wchar_t kRelocationWellFlowRequest[] = L"If it does not, the flow after 30 minutes in gallons per minute: ";

// Has no \par of its own; the section writes the line breaks as a separate line after it.
const wchar_t kRelocationHazardQuestion[] =
    L"Were any other unsafe or hazardous conditions observed? If so, explain each of them below and say where in "
    L"the home it was found.";

const wchar_t kRelocationCertification[] =
    L"I certify that I inspected this home myself, within the terms of my assignment and the guidelines of this "
    L"form, and that I have no interest in the home.";

const wchar_t kRelocationSummaryInstruction[] =
    L"For every item reported as defective, record the corrective action and the estimated cost of the repair; "
    L"for every item reported as not inspected, say why it could not be inspected. The estimates are the "
    L"inspector's judgment of a fair cost and are not bids for the work.";
