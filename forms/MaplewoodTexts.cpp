/*
 * Holds the wording of the form as one constant table and hands it out by reference; nothing here
 * draws or measures. A passage is a vector with one element per printed line, so the commas
 * between elements are the form's line breaks. String literals with no comma between them are
 * joined into a single line: "...whenever the home is " and "shown to" print together as the first
 * line of the notice. The table is filled by position, so its entries must stay in the order of
 * the fields of MaplewoodTexts.
 */
#include "forms/MaplewoodTexts.h"

// The first call builds the table and later calls return the same object, so callers share one
// copy and can keep the reference while the program runs. The vectors hold pointers to string
// literals, which live as long as the program, so nobody frees them.
const MaplewoodTexts& MaplewoodFormTexts()
{
    // Two neighbours of the same type, such as commentRule and heatingNotice, can be swapped
    // without a compile error and would then print in each other's place. A comma lost between two
    // lines also compiles: the two become one long line and the passage one line shorter, as when
    // the three-line disclaimer turns into two. The blanks that open a continuation line are part
    // of the text and set it in under the words after the number, as in the second line of
    // statement 1.
    static const MaplewoodTexts texts{
        {L"THIS REPORT IS NO WARRANTY, BY THE CITY OR BY THE EVALUATOR, FOR THE FUTURE",
         L"USEFUL LIFE OR THE FUTURE CONDITION OF ANY BUILDING PART OF THE HOUSE", L"OR FIXTURE."},
        {L"Notice: A copy of this report must be displayed in a public place at the premises whenever the home is "
         L"shown to",
         L"prospective buyers, and a copy must be handed to the buyers before a purchase agreement or any other "
         L"contract for",
         L"the sale of the home is signed."},
        {L"*For condominium units the evaluation covers only the items within the residential unit. It does not "
         L"cover the common use areas",
         L"of the building or other residential areas of that structure."},
        {{L"1. This report gives basic information about the condition of the dwelling to the buyer and to the "
          L"seller before the sale. The",
          L"   minimum standards used are those of the city's code."},
         {L"2. This report is not a warranty, by the City of Maplewood, of the condition of the building or of any "
          L"of its components, nor",
          L"   of its accuracy."},
         {L"3. This report covers only those items listed on this form that were visible at the time of the "
          L"evaluation. The evaluator need",
          L"   not ignite the heating plants, use a ladder to see the roofing, take any items apart or evaluate the "
          L"inaccessible areas of",
          L"   the home or garage."},
         {L"4. This report may be based on standards other than the lender's or those of the Federal Housing "
          L"Administration or of the",
          L"   VA."},
         {L"5. This report is valid for one year from the issue date and only for the owner named on it."}},
        L"  Questions about the report may be directed to the evaluator, the seller or the seller's agent.",
        {L"  Complaints about the report or evaluator go to the City's Community Development Department,",
         L"  at City Hall, 1830 County Road B East, Maplewood, MN 55109, or telephone (651) 555-0170."},
        {{L"'M'", {L"= Meets minimum requirements - the item complies with the city's minimum housing code rules."}},
         {L"'B'", {L"= Below minimum requirements - the item falls below the minimum housing code rules."}},
         {L"'C'",
          {L"= Comments - the item could not be adequately evaluated, or it has a deficiency which is too small to",
           L"   put it below the minimum requirements of the city's code."}},
         {L"'H'",
          {L"= Hazardous - the item in its present condition may endanger the health and safety of the occupant."}},
         {L"'Y'", {L"= Yes"}},
         {L"'N'", {L"= No"}}},
        L"Each item marked B, C or H must have a written comment in the next column.",
        L"The evaluator is not required to ignite the heating plant(s).",
        {L"(The evaluator identifies each additional room separately", L"and comments if necessary.)"},
        {L"I certify that this report has been made in compliance with the City Code of Maplewood, and that I used "
         L"ordinary, reasonable",
         L"care and diligence to meet the certification standards of the City's truth-in-sale of housing ordinance. "
         L"I further certify",
         L"that, as of the date of this report, I found no instance of non-compliance with this ordinance in the "
         L"items listed on this",
         L"form, except for all items designated as below minimum requirements or hazardous."},
        {L"THE ITEMS THAT FOLLOW ARE NOT MANDATORY REQUIREMENTS. THEY ARE ON THIS FORM ONLY TO PROVIDE",
         L"SUPPLEMENTAL INFORMATION TO THE BUYER, AND NO DETERMINATION IS MADE WHETHER THEY MEET THE",
         L"MINIMUM REQUIREMENTS HERE."},
        {{L"1. Rain leaders connected to the sanitary sewer lines must be disconnected."},
         {L"2. A home built before 1950 may have lead paint on or in it; lead paint poisons children who eat its "
          L"chips or dust. For",
          L"   more information, call the Environmental Health Officer (555-0175)."},
         {L"3. Neither the City nor the evaluator is responsible for determining airborne particles, such as "
          L"asbestos, noxious gases, such",
          L"   as radon, or any other air-quality conditions in the house, nor for determining the conditions which "
          L"may give rise to them",
          L"   or that worsen them."},
         {L"4. Automatic garage doors should reverse when they strike an object. Any door that does not reverse "
          L"poses a serious hazard and",
          L"   should be fixed or replaced at once."}},
    };
    // Returned by reference, so the nested vectors are not copied when a page asks for its
    // wording.
    return texts;
}
