/*
 * Builds the printed wording of the evaluation form for two cities, one filled structure for each.
 * Passages both cities print alike are constants at the top, and each city's function copies them
 * in beside the texts that differ. The structures are filled by position, so the order of the
 * values must follow the members of CityEvalTexts exactly. They hold pointers to string literals
 * and to one constant array, so nothing has to be freed. The shared vectors are built at program
 * start, so another file's static initialisation must not call these functions.
 */
#include "forms/CityEvalTexts.h"

namespace {

// Placement flags for the footer line and the page number. Bloomington centres its footer line and
// sets the page number at the right; South St. Paul does the reverse. Changing one of a city's two
// flags alone would give both texts the same placement.
constexpr int kRight = 0x40;
constexpr int kCentred = 0x80;

// The notices and code explanations both cities print alike.
const std::vector<const wchar_t*> kNotice3 = {L" 3. This report is not an FHA or VA inspection or appraisal."};
// One entry is one printed line, broken by hand. The first has one blank before its number and the
// others start with four, which by character count puts them under the text after "4. ".
const std::vector<const wchar_t*> kNotice4 = {L" 4. The evaluator need not evaluate: paint and decoration, floor",
                                              L"    and wall coverings, appliances, landscaping, fences, swimming",
                                              L"    pools, or parts of the dwelling that are hidden or cannot be",
                                              L"    reached without moving property or removing finished surfaces."};
const std::vector<const wchar_t*> kNotice5 = {L" 5. This report is valid for one year from its issue date, for the",
                                              L"    owner named on it only."};
// The last three entries are one running sentence whose list of codes goes on with H in
// kCodesRight, so a change to either column has to keep the two readable together.
const std::vector<const wchar_t*> kCodesLeft = {L"None - the item does not exist in this dwelling.",
                                                L"NA - the item exists but is not applicable to this evaluation.",
                                                L"M - the item meets the minimum requirements of the city code.",
                                                L"The following codes require a comment in the column to the right,",
                                                L"with the item number: B - the item is below minimum requirements;",
                                                L"C - a comment is given for the information of the buyer;"};
// Four entries, with the permits lines to follow below them. Those lines are not part of this list
// because their wording differs: permits "may be" required in one city and "are" required in the
// other.
const std::vector<const wchar_t*> kCodesRight = {
    L"H - hazardous, as defined in the city code.", L"Comment sheets may be added to this report.",
    L"Hazardous items must be corrected and inspected", L"before the dwelling is occupied."};
// The two literals join into one string of 100 + 17 = 117 characters. The blank at the end of the
// first is part of that count, and without it "IS" and "OFFERED" would run together.
const wchar_t kDisplayNotice[] =
    L"THIS REPORT MUST BE DISPLAYED IN A VISIBLE PLACE ON THE PREMISES AT ALL TIMES WHILE THE DWELLING IS "
    L"OFFERED FOR SALE.";

}  // namespace

// Callers get a reference to a structure that lives until the program ends, so they may keep it
// and the pointers in it.
const CityEvalTexts& BloomingtonTexts()
{
    // Filled on the first call and reused after that; C++ initialises a local static once even
    // when threads arrive together. serviceSizeX is 2.85 here against 2.35 for South St. Paul
    // because item 15 has "Service. " more in front of its blank, so rewording that label means
    // moving the value too.
    static const CityEvalTexts texts{
        {L"city of ", L"Bloomington, Minnesota"},
        {L"Community Development Department", L"Building and Inspections Division"},
        {{L" 1. This report gives a limited overview of the visible condition of",
          L"    the dwelling on the day of the evaluation. It is not a warranty",
          L"    or guarantee, stated or implied, of the dwelling, its systems",
          L"    or its future condition. No warranty is made by the city or by",
          L"    the evaluator, and neither is responsible for defects that were",
          L"    not reported. The ordinance of the City of Bloomington",
          L"    sets the full scope of this evaluation."},
         {L" 2. The city ordinance requires this report before a dwelling is",
          L"    shown for sale. The report must be displayed on the site while",
          L"    the dwelling is offered for sale, and the seller must deliver it",
          L"    to the buyer before the sale is signed. The evaluator must file",
          L"    a copy of the report with the city within 10 calendar days of",
          L"    the evaluation, as required by the City of Bloomington.",
          L"    Failure to do so may result in penalties."}},
        {kNotice3,
         kNotice4,
         kNotice5,
         {L" 6. Questions or complaints about this report go first to the",
          L"    evaluator named on the back of this form. If they cannot be",
          L"    resolved there, call the City of Bloomington's review evaluator",
          L"    at City Hall, 2215 Civic Center Drive, Bloomington, MN 55431.",
          L"    Telephone (952) 555-0140. TTY (952) 555-0141. The city reviews",
          L"    every complaint but does not settle disputes between buyer and", L"    seller."}},
        kCodesLeft,
        kCodesRight,
        {L"PERMITS MAY BE REQUIRED FOR CORRECTIONS", L"OF HAZARDOUS ITEMS"},
        L"Owner Address",
        {L" 14. Fireplaces", L" 15. Electrical Service. Service size at panel: ____ AMPS",
         L" 16. Electrical outlets/fixtures/wiring", L" 17. Smoke detectors", L" 18. Sleeping room(s)"},
        2.85,
        kDisplayNotice,
        L"City Hall * 2215 Civic Center Dr. * Bloomington MN 55431 * Tel (952) 555-0140 * Fax (952) 555-0142 * "
        L"TTY 0141",
        kCentred,
        L"53-076 (3/96)",
        kRight,
        {L"An immediate hazard under Section 14.420 of the City Code was found in this dwelling when",
         L"any item above is marked H. Such hazards must be corrected, and a certificate of approval",
         L"obtained from the City, before the dwelling is occupied. Mark YES if any item was marked",
         L"hazardous; mark NO if none was."},
        {L"I certify that this evaluation was made in compliance with Sec. 14.419 of the City Code and with the "
         L"City's housing",
         L" standards, and guidelines for time-of-sale evaluations."},
    };
    return texts;
}

// Has the same layout as the Bloomington texts with fewer heading lines and a shorter notice 6,
// four lines against seven.
const CityEvalTexts& SouthStPaulTexts()
{
    // The same number does not always name the same item in both cities: outlets and wiring are
    // item 16 for Bloomington but 17 here, and smoke detectors are in the Bloomington list alone.
    // Commas matter in the line lists: the last two hazard entries share a source line, and
    // without the comma between them they would join into one overlong line and leave three
    // instead of four.
    static const CityEvalTexts texts{
        {L"City of South St. Paul"},
        {L"125 Third Avenue North", L"South St. Paul, MN 55075"},
        {{L" 1. This report gives a limited overview of the visible condition of",
          L"    the dwelling on the day of the evaluation. It is not a warranty",
          L"    or guarantee, stated or implied, of the dwelling, its systems",
          L"    or its future condition. No warranty is made by the city or by",
          L"    the evaluator, and neither is responsible for defects that were",
          L"    not reported. The ordinance of the City of South St. Paul",
          L"    sets the full scope of this evaluation."},
         {L" 2. The city ordinance requires this report before a dwelling is",
          L"    shown for sale. The report must be displayed on the site while",
          L"    the dwelling is offered for sale, and the seller must deliver it",
          L"    to the buyer before the sale is signed. The evaluator must file",
          L"    a copy of the report with the city within 10 calendar days of",
          L"    the evaluation, as required by the City of South St. Paul.",
          L"    Failure to do so may result in penalties."}},
        {kNotice3,
         kNotice4,
         kNotice5,
         {L" 6. Questions or complaints about this report go first to the",
          L"    evaluator named on the back of this form, then to the City of",
          L"    South St. Paul's time-of-sale evaluator at the address above.",
          L"    The city reviews every complaint within 30 days."}},
        kCodesLeft,
        kCodesRight,
        {L"PERMITS ARE REQUIRED FOR CORRECTIONS", L"OF HAZARDOUS ITEMS"},
        L"Owner Address/Telephone",
        {L" 14. Electrical service installation", L" 15. Electrical service size at panel: ______ AMPS",
         L" 16. All circuits indexed at the service panel", L" 17. Electrical outlets/fixtures/wiring",
         L" 18. Sleeping room(s) - egress"},
        2.35,
        kDisplayNotice,
        L"2/99",
        kRight,
        L"",
        kCentred,
        {L"An immediate hazard under Section 430 of the City Code was found in this dwelling when any",
         L"item above is marked H. Such hazards must be corrected, and verification obtained from the",
         L"City, before the dwelling is occupied. Mark YES if any item was marked hazardous; mark NO", L"if none was."},
        {L"I certify that the evaluation was made in compliance with Sec. 430 of the City Code and with the City's "
         L"own housing",
         L" standards and with guidelines for time-of-sale evaluators."},
    };
    return texts;
}
