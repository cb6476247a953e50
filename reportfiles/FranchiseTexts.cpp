/*
 * Holds constant texts for the opening of an RTF report: two plain footer sentences, four scope
 * paragraphs and a table of nine rated terms. The terminology entries are RTF fragments cut into
 * parts, so a writer can emit label, definition, addition and closing one after another. Nothing
 * here runs; the arrays are fixed data. The header must stay included: a const array at namespace
 * scope is private to its file unless an extern declaration comes first, and other files could not
 * link to these.
 */
#include "reportfiles/FranchiseTexts.h"

namespace franchise_texts {

const wchar_t kFooterNotice[] = L"QTL Home Inspection Report \u00A9 QTL";
const wchar_t kIndependentOffices[] = L"Each franchise is an independently owned and operated business.";

// Neighbouring literals are joined by the compiler, so only the commas separate the paragraphs.
// Losing one would merge two paragraphs and leave the fourth pointer null, without a compile
// error. The second entry ends in "and " with its blank and the third begins "it is not", so the
// two have to be written back to back, with no paragraph mark between them.
const wchar_t* const kPurposeAndScope[4] = {
    L"The purpose of this report is to give the client the inspector's professional opinion of the condition of "
    L"the elements inspected, as they were found on the day of the inspection. It is the result of a limited, "
    L"visual home inspection carried out under the terms of the inspection order agreement signed by the client, "
    L"and in keeping with the standards of practice of the home inspection industry. It is neither a warranty nor "
    L"an insurance policy.",

    L"The inspection covers the readily accessible installed systems and components of the home that are listed "
    L"in this report. It is not a technically exhaustive evaluation: nothing is taken apart and furniture is not "
    L"moved. The inspection is not an engineering evaluation and ",

    L"it is not an environmental, health or building code evaluation either. No guarantee is given on conditions "
    L"that were concealed, latent or not visible at the time of the inspection, nor on how any system or "
    L"component will perform in the future. Mold, radon, asbestos, lead paint, pests, septic systems and wells "
    L"are outside the scope unless they were ordered separately. What is and what is not included is set out in "
    L"detail in the appendix to this report.",

    L"This report has been prepared for the exclusive use of the clients named on it; nobody else may rely on it. "
    L"It must be read as a whole, together with its addenda and the supplemental information in the appendix: a "
    L"page or a comment taken out of the report may give a wrong picture of the property. Please call the "
    L"inspector with any question.",
};

namespace {

// \fs counts half-points, so \fs14 is 7 point. It stands before the paragraph marks so that the
// empty paragraph made by the second \par is low, and the size stays in force for whatever follows
// until it is changed. The last blank only ends the control word and does not print.
const wchar_t kParagraphEnd[] = L" \\fs14 \\par\\par ";

}  // namespace

// The parts carry live control words, so they work only when written unescaped. The blank after
// \b0 is used up as its delimiter, which is why a definition brings its own blank in " - ". Each
// addition switches off the bold or italics it switches on. Absent parts are empty strings, not
// null, so all four can be written without a test. The order matters: the fourth entry closes with
// \column, which puts four terms before the column break and five after it.
const Term kTerminology[9] = {
    {L"\\b SATISFACTORY\\b0 ",
     L" - The element was functional at the time of the inspection and sufficient to perform its minimum intended "
     L"function. No visible significant deficiency was observed. Normal wear for its age may be present, and "
     L"routine maintenance is still expected.",
     L"", kParagraphEnd},
    {L"\\b FAIR\\b0 ",
     L" - The element was functional and sufficient at the time of the inspection, but its condition showed "
     L"limitations such as wear and tear, minor damage, deterioration, advanced age or a limited remaining life. It "
     L"may not perform as well as a newer element, and its condition could get worse within a short time. Where a "
     L"remaining life is mentioned, it is an estimate from the age and the appearance of the element, not a "
     L"promise. Setting money aside for its repair or replacement is prudent; the comments of the report explain "
     L"what was found. ",
     L"\\b\\i An element rated Fair needs, or may soon need, monitoring, maintenance or repair. Have it checked by a "
     L"qualified contractor and keep an eye on it in the months after you move in.\\i0\\b0 ",
     kParagraphEnd},
    {L"\\b POOR/DEFECTIVE\\b0 ",
     L" - The element was significantly deficient at the time of the inspection, or is expected to become so in "
     L"the immediate future. It was not functional, not performing its intended function, unsafe, damaged beyond "
     L"normal wear, or missing. A significant deficiency may affect the use, the safety or the value of the "
     L"property, and the elements that depend on it may have suffered too. The comments of the report describe "
     L"the condition found. ",
     L"\\b\\i An element rated Poor/Defective needs immediate repair or replacement, or further evaluation by a "
     L"qualified and licensed specialist, who may find more damage than a visual inspection can show. Have this "
     L"done before closing.\\i0\\b0 ",
     kParagraphEnd},
    {L"\\b SEE COMMENT\\b0 ",
     L" - Refers to the inspector's notes in the report, to its addenda and to the supplemental information.", L"",
     L"\\par \\column  \\fs14 "},
    {L"\\b NOT APPLICABLE\\b0 ",
     L" - The element is not present in this property, was not observed at the time of the inspection, or is "
     L"outside the scope of this inspection. No opinion is given on the elements marked this way.",
     L"", kParagraphEnd},
    {L"\\b NOT INSPECTED (NOT RATED)\\b0 ",
     L" - The element was not inspected or not rated because it was de-energized or shut off, inaccessible, "
     L"covered, unsafe to reach, or outside the scope of this inspection. The inspector gives no opinion on its "
     L"condition, which remains unknown. ",
     L"\\i Further evaluation may be required before you rely on this element.\\i0 ", kParagraphEnd},
    {L"\\b LIMITATIONS\\b0 ",
     L" - Conditions that limited the inspection of an element, such as stored goods, furniture, snow or ice, "
     L"locked areas, the weather, utilities that were off, or parts of the home that could not be reached safely. ",
     L"\\i We recommend that these limitations be removed and that the elements concerned be inspected before "
     L"closing.\\i0 ",
     kParagraphEnd},
    {L"\\b SIGNIFICANTLY DEFICIENT\\b0 ",
     L" - As used in this report, an element is significantly deficient when it is not functioning or not "
     L"performing its intended function, when it has substantial defects or damage, or when its condition puts "
     L"the property at risk of further damage or the occupants at risk of injury. A significant deficiency should "
     L"be discussed with a qualified contractor before any decision about the property is made.",
     L"", kParagraphEnd},
    {L"\\b IMPORTANT NOTE:\\b0 ", L"",
     L"\\i Before you make any decision about this property, including the removal of contingencies or the "
     L"closing, obtain a further evaluation of every element rated Fair, Poor/Defective or Not Inspected, and "
     L"written quotes for the repairs, from qualified and licensed contractors.\\i0 ",
     L"\\par "},
};

}  // namespace franchise_texts
