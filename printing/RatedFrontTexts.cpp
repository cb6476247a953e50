/*
 * Holds the fixed wording of the rated report's introduction and limitations pages as ordered
 * lists of styled paragraphs, and hands each list out as a read-only span. The pages turn each
 * entry of a span into one flow line at text size 7, so an entry is a whole paragraph and its
 * flags style all of it. Six of the lists form left and right pairs printed side by side from the
 * same height; the mold list runs across the full page, and the franchise statement is a plain
 * string printed by itself.
 */
#include "printing/RatedFrontTexts.h"

#include "printing/TextState.h"

namespace rated_texts {

namespace {

// Style flags are combined as bits, so one entry can carry bold and italic together. The size is
// not part of an entry: the page applies one text size to the whole list, so a paragraph can be
// made to stand out here only by these flags or by its wording.
constexpr int PLAIN = PT_PLAIN;
constexpr int BOLD = PT_PLAIN | PT_BOLD;
constexpr int BOLD_ITALIC = PT_PLAIN | PT_BOLD | PT_ITALIC;
// The separator between paragraphs. Each list copies it into its own elements, and objects in one
// file are initialised in the order they are defined, so this definition has to stay above the
// lists. To the page it is an ordinary entry, added to the column as a line of its own.
const FrontLine kEmpty{PLAIN, L""};

// Adjacent string literals are joined with nothing put between them, so each piece of a paragraph
// except the last ends in a space: without the one after "the property", the first paragraph would
// read "propertythat". A comma between two pieces would end the text there and start another
// initialiser. The column is 3.4 inches wide, from 0.375 to 3.775, and lines are wrapped when they
// are printed, so where a literal is broken in the source does not affect the printed lines.
const FrontLine kIntroductionLeft[] = {
    kEmpty,
    {PLAIN, L"This report gives the inspector's professional opinion of the condition of the elements of the property "
            L"that were inspected, as they were found on the day of the inspection. The inspection was carried out "
            L"within the terms of the inspection order agreement signed by the client and in keeping with the "
            L"standards of practice of the home inspection industry. The report does not describe every flaw of the "
            L"property: it points out the conditions that the inspector judged worth the client's attention."},
    kEmpty,
    {PLAIN, L"The inspection is limited to the major elements of the property that were readily visible and "
            L"accessible at the time; nothing was taken apart and no furniture, stored goods, floor coverings or "
            L"insulation were moved. It is not an engineering, geological, design, environmental, health or building "
            L"code evaluation, and it is neither a warranty nor a guarantee of how any element will perform in the "
            L"future. Conditions that were hidden or latent at the time are outside its reach."},
    kEmpty,
};

// The wording depends on the page order: it sends the reader to the limitations "on the following
// page", so that page has to come straight after the introduction. This column runs from 3.975 to
// 7.375 inches, the same 3.4 inches as the left one, so a paragraph takes equal room in either and
// can be moved across to even out the lengths. When one column is shorter, the paper beside the
// longer one stays blank, as the next heading starts below both.
const FrontLine kIntroductionRight[] = {
    kEmpty,
    {PLAIN, L"The general inspection limitations on the following page are part of this report. Please read them "
            L"before the findings: they say what the inspection does not cover and why, and they apply to every "
            L"section of the report."},
    kEmpty,
    {PLAIN, L"This report has been prepared for the exclusive use of the clients named on it. It is not "
            L"transferable, and no other person, such as a later buyer, a lender or an insurer, may rely on it without "
            L"the written consent of the inspection company."},
    kEmpty,
};

// An entry has one set of flags, so a rating with an emphasised definition takes two entries: FAIR
// and POOR/DEFECTIVE each have a bold italic one followed by a plain one, with no separator
// between them, which keeps the explanation directly under its definition. SATISFACTORY is plain
// throughout and needs only one. The two parts must stay together and in this order, because the
// explanations open with "It" and "Such a finding" and do not name the rating again.
const FrontLine kTerminologyLeft[] = {
    kEmpty,
    {PLAIN, L"SATISFACTORY - The element was functional at the time of the inspection and sufficient for its "
            L"intended purpose. No significant deficiency was seen. Normal wear for its age may be present, and "
            L"routine care is still expected."},
    kEmpty,
    {BOLD_ITALIC, L"FAIR - The element was functional at the time of the inspection, but it shows wear, minor damage, "
                  L"deterioration or an advanced age for its kind, or it needs maintenance."},
    {PLAIN, L"It may not perform as well as a newer element, and its condition can get worse within a short time. "
            L"Where a remaining life is mentioned, it is an estimate from the age and the appearance of the element, "
            L"never a promise. Setting money aside for its repair or replacement is prudent. Minor repairs, "
            L"adjustments or servicing may bring it back to a satisfactory condition; the comments explain what was "
            L"seen, what should be done and what should be watched in the months after the purchase."},
    kEmpty,
    {BOLD_ITALIC, L"POOR/DEFECTIVE - The element was not functional, was unsafe, showed serious damage, or has "
                  L"reached or passed the end of its useful life, and it needs repair or replacement now."},
    {PLAIN, L"Such a finding is a significant deficiency: it can affect the safety of the occupants, the use of the "
            L"home or the soundness of other elements, and it may cost a substantial sum to correct. A qualified, "
            L"licensed tradesperson should evaluate it, find its cause and give the cost of its repair before the "
            L"close of the purchase, since further damage may lie behind what could be seen."},
    kEmpty,
};

// Follows on from the ratings in the left column, so moving a term across also changes the order
// in which the terms are read. The closing note speaks of all the repairs the report recommends,
// not only of the term above it, which is why it stands last and in its own style. Both
// terminology lists happen to have nine entries, but a pair need not match: the limitations have
// 14 on the left and 15 on the right.
const FrontLine kTerminologyRight[] = {
    kEmpty,
    {PLAIN, L"NOT APPLICABLE - The element is not present in this property, or it does not apply to a building "
            L"of this kind or to the systems installed in it, so it was not rated in this report."},
    kEmpty,
    {PLAIN, L"NOT INSPECTED (NOT RATED) - The element could not be inspected or was not rated: it was hidden by "
            L"finishes, stored goods, furniture, snow or vegetation, it was shut down or not connected, the weather "
            L"did not allow it to be run or walked on, it could not be reached safely, the owner or occupant did not "
            L"allow access, or it lies outside the scope of a home inspection. No opinion is given on it, and its "
            L"condition may differ from the elements around it. The client should ask the seller about it and have "
            L"it checked by a specialist before the close of the purchase."},
    kEmpty,
    {PLAIN, L"SIGNIFICANTLY DEFICIENT - The element is unsafe or does not perform its intended function, and it "
            L"needs prompt attention by a qualified specialist."},
    kEmpty,
    {BOLD_ITALIC, L"NOTE: All repairs and further evaluations this report recommends should be settled before the "
                  L"close of the purchase, by qualified and licensed specialists, who may find further conditions "
                  L"once they take elements apart. The client should obtain their findings and costs in writing, "
                  L"discuss them with the seller and decide on them before the close: after it, the cost of what "
                  L"they find is the buyer's alone."},
    kEmpty,
};

// Each subject has its title in capitals at the start of its paragraph, inside the same entry, so
// title and body share one style; a bold title would need an entry of its own and would then stand
// on a separate line. The environmental paragraph points to the mold exclusions "below", which
// holds because the page prints these two columns first and the mold section after them. The list
// ends on a paragraph without a separator, so when this column is the longer one the next heading
// follows its last line directly.
const FrontLine kLimitationsLeft[] = {
    kEmpty,
    {PLAIN, L"CONSTRUCTION REGULATIONS - Building codes, permits and regulations change over time and differ from "
            L"one place to another. The inspection does not check whether the home meets the codes, permits or "
            L"regulations in force now or when it was built, nor whether additions, finished basements or other "
            L"alterations were approved, and it gives no opinion on work done without a permit. The local building "
            L"office can say which permits were issued for the property and whether they were closed. Where the "
            L"report mentions a code, it does so as a guide to a safe practice, not as a code inspection."},
    kEmpty,
    {PLAIN, L"HOME MAINTENANCE - Every home needs regular care. Roofs, sealants, caulking, paint, filters, "
            L"gutters and drains in particular wear with time and weather, and mechanical systems need servicing "
            L"to reach their expected life. Conditions that are fine today can change soon after the inspection, "
            L"and the report cannot foresee them. The owner should plan for maintenance, keep a reserve for "
            L"repairs and have the heating and cooling equipment serviced each year by a qualified technician."},
    kEmpty,
    {PLAIN, L"ENVIRONMENTAL ISSUES - The inspection is not an environmental survey. It does not test for or report "
            L"on asbestos, radon, lead in paint or water, formaldehyde, mold, fungi, bacteria, soil contamination, "
            L"underground storage tanks, electromagnetic fields, noise, air or water quality, pests or any other "
            L"hazardous substance or condition, on the property or near it. Materials that may hold such substances "
            L"are not sampled, and their presence cannot be ruled out by looking at them. Where such a concern "
            L"exists, a qualified specialist should test for it before the close of the purchase. Mold and other "
            L"microbial growth are excluded as described below."},
    kEmpty,
    {PLAIN, L"AESTHETIC CONSIDERATIONS - Cosmetic matters such as the color, the style, the finish or the wear of "
            L"surfaces, carpets and window coverings are a matter of taste and are not rated, unless they show "
            L"damage to the element behind them."},
    kEmpty,
    {PLAIN, L"DESIGN AND ADEQUACY - The inspection does not judge whether the design of the home or of its "
            L"systems suits the client's needs, nor whether a system is large enough for the home: the size of the "
            L"heating, cooling, electrical and plumbing systems is not calculated, and the water pressure and the "
            L"insulation are judged by sight only. Such questions need a designer, an engineer or the trade "
            L"concerned."},
    kEmpty,
    {PLAIN, L"ESTIMATED AGES - Ages given in the report are estimates from the appearance of the element, its "
            L"labels, its serial number or the owner's word. They are given for planning only and may be wrong by "
            L"several years; the seller's records and receipts are a better source."},
    kEmpty,
    {PLAIN, L"DESIGN LIFE RANGE - Every element has a typical life, which depends on its quality, its installation, "
            L"its use and its care. An element near or past the end of that range may keep working for years or "
            L"fail at any time; the report cannot say when, and a budget for its replacement is wise."},
};

// Seven more subjects, as many as on the left. When the columns pass the foot of the sheet, the
// limitations page prints its footer and goes on at 0.1 inches on a new sheet without a header, so
// longer wording can add a sheet but needs no change in the page code. The paragraph on elements
// not inspected relies on the "inspection order agreement", which the introduction also names;
// keep that term the same in both places.
const FrontLine kLimitationsRight[] = {
    kEmpty,
    {PLAIN, L"ELEMENT DESCRIPTIONS - The descriptions of materials and systems in the report come from what was "
            L"visible. Hidden parts, such as the framing inside walls, the insulation behind finishes, buried pipes, "
            L"ducts and wiring, are not described and may differ from the visible parts. Where the report names a "
            L"brand or a material, it does so to identify the element, not to judge its quality. Quantities, sizes "
            L"and areas are approximate, and no element was measured for the client's planning."},
    kEmpty,
    {PLAIN, L"REMEDIAL WORK - Where repairs are recommended, the client should have them evaluated and priced by "
            L"qualified, licensed contractors before the close of the purchase. A contractor who opens up an element "
            L"may find further damage that the inspection could not see, and the cost of the repair may be higher "
            L"than expected. The inspector does not recommend contractors, give repair costs or check repairs "
            L"afterwards unless asked to return for that purpose. Repairs made by the seller should be documented "
            L"with invoices and warranties."},
    kEmpty,
    {PLAIN, L"SELLER DISCLOSURE - The seller knows the history of the home far better than a single visit can "
            L"show. The client should read the seller's disclosure statement and ask about past leaks, flooding, "
            L"repairs, insurance claims, permits and the age of the roof and the mechanical systems. Conditions the "
            L"seller knows of are not always visible, and furniture or fresh paint may hide them on the day."},
    kEmpty,
    {PLAIN, L"WOOD DESTROYING INSECTS AND ORGANISMS - The inspection is not a pest inspection. Damage noted in "
            L"passing is reported, but termites, carpenter ants, beetles and rot fungi often work out of sight and "
            L"can only be ruled out by a licensed pest control inspector, whose report many lenders require. Wood "
            L"in contact with the soil and areas kept damp deserve a closer look."},
    kEmpty,
    {PLAIN, L"ELEMENTS NOT INSPECTED - Pools, spas, wells, septic systems, lawn sprinklers, security and alarm "
            L"systems, appliances, fireplace flues, solar panels and outbuildings are inspected only when they were "
            L"ordered with the inspection and named in the inspection order agreement."},
    kEmpty,
    {PLAIN, L"HOUSE ORIENTATION - Left, right, front and rear in this report are as seen from the street, standing "
            L"in front of the main entrance and facing the house. Where the entrance does not face the street, the "
            L"report says which side it calls the front."},
    kEmpty,
    {PLAIN, L"CONDOMINIUM - In a condominium the inspection covers the unit alone. Roofs, walls and other common "
            L"elements belong to the association and should be checked through its records, its minutes and its "
            L"reserve study, which show the repairs it plans and how it will pay for them."},
    kEmpty,
};

// Printed as a single column from 0.375 to 7.375 inches, 7 inches across, so a paragraph takes
// about half the lines it would need in one of the paired lists. The list opens with text and not
// with a separator, so it starts right under its heading; the separator at the end stands between
// the last paragraph and the "ADDITIONAL COMMENTS" line that the page prints next. The bold
// warning is a paragraph of its own because the style cannot change within an entry.
const FrontLine kMoldExclusions[] = {
    {PLAIN, L"Mold and other microbial growth are not part of a standard home inspection. Molds are present in "
            L"almost every indoor and outdoor environment, and they grow wherever moisture lasts long enough on "
            L"wood, paper, drywall, carpet or dust. Many kinds of mold look alike, and whether a growth is harmful "
            L"cannot be told by looking at it; only sampling and laboratory analysis can say what it is. The "
            L"inspector may mention visible staining, moisture or conditions that favor growth when they are seen "
            L"in the course of the inspection, but such remarks are a courtesy and not a finding on mold, and "
            L"their absence does not mean that there is none. Mold can grow in places the inspection does not "
            L"reach, such as wall cavities, ducts, attics without access and crawl spaces."},
    kEmpty,
    {PLAIN, L"The key to controlling indoor mold is controlling moisture. Repair leaks in roofs, plumbing and "
            L"windows promptly, and dry any wet material within a day or two. Keep indoor humidity low, ideally "
            L"between 30 and 50 percent, with ventilation, exhaust fans vented outdoors in the kitchen and the "
            L"bathrooms and, where needed, a dehumidifier. Vent the clothes dryer outdoors. Keep gutters clean and "
            L"the ground sloping away from the house so that water does not collect at the foundation. Insulate "
            L"cold surfaces such as pipes, windows and exterior walls to reduce condensation, and do not carpet "
            L"rooms that are often damp. Clean small areas of mold on hard surfaces with water and detergent and "
            L"dry them thoroughly; absorbent materials with mold, such as ceiling tiles or carpet, may need to be "
            L"replaced. Larger areas, growth that returns, or growth in the heating and cooling system call for a "
            L"qualified specialist."},
    kEmpty,
    {BOLD, L"Neither mold evaluation nor mold identification is part of this inspection. Clients concerned about "
           L"mold, allergies, asthma or other health effects should have the property tested by a qualified "
           L"specialist before the close of the purchase and ask a physician about the risks."},
    kEmpty,
};

}  // namespace

// Stands outside the unnamed namespace because the introduction page reads it by its qualified
// name, without an accessor. It is a bare string and carries no flags, so the page passes the
// style and size itself, and restyling it means changing that call. It is printed across the full
// width as the last section before the footer.
const wchar_t kFranchiseRelationship[] =
    L"The inspection company named in this report is a franchisee of the franchisor QTL. As such, it is an "
    L"independently owned and operated business, licensed to use the Pellacor names, marks and certain "
    L"methods of inspection. The franchisor does not control the day-to-day activities of the company, takes no "
    L"part in its inspections or its reports, and answers for none of its actions or omissions. Questions, "
    L"requests and complaints about this report or the inspection should be put to the inspection company, "
    L"which alone is responsible for them, not to the franchisor.";

// The span takes its length from the array's type, so entries can be added or removed without
// updating a count. It views the array without copying it, and the array lives as long as the
// program, so the result stays valid after the return.
std::span<const FrontLine> IntroductionLeft()
{
    return kIntroductionLeft;
}
std::span<const FrontLine> IntroductionRight()
{
    return kIntroductionRight;
}
// Passed together with TerminologyRight in one call, where the order of the two arguments decides
// which side each list is printed on.
std::span<const FrontLine> TerminologyLeft()
{
    return kTerminologyLeft;
}
std::span<const FrontLine> TerminologyRight()
{
    return kTerminologyRight;
}
std::span<const FrontLine> LimitationsLeft()
{
    return kLimitationsLeft;
}
std::span<const FrontLine> LimitationsRight()
{
    return kLimitationsRight;
}
// Has no partner: the page builds one column from it over the full width instead of going through
// the two-column helper.
std::span<const FrontLine> MoldExclusions()
{
    return kMoldExclusions;
}

}  // namespace rated_texts
