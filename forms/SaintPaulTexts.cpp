#include "forms/SaintPaulTexts.h"

const SaintPaulTexts& SaintPaulWording()
{
    static const SaintPaulTexts texts{
        {L"THIS REPORT IS NOT A WARRANTY OF THE USEFUL LIFE OR THE FUTURE CONDITION OF ANY ITEM",
         L"LISTED, NOR A GUARANTEE THAT THE DWELLING MEETS EVERY CODE REQUIREMENT."},
        {L"This report must be displayed in a prominent place at the premises while the dwelling is offered for sale, and a copy",
         L"must be given to the buyer before a purchase agreement is signed. The seller keeps the original report."},
        L"Addresses without the correct street type (Ave., St., etc.) or direction (N., E., etc.) may be returned with a late fee.",
        L"Include the city and state when outside Saint Paul, and the zip code of every address.",
        L"Condominium units: only the items inside the unit are evaluated. Items of the common areas, the structure and shared "
        L"systems are the association's and are not part of this report.",
        {L"An unmarked box means the information does not apply to this dwelling. Neither the evaluator nor the city",
         L"guarantees the information given here."},
        L"A printout of this information is available on the licensing office's web site:",
        L"www.spl.example",
        L"The following comes from information the city gives to truth-in-sale evaluators for the dwelling evaluated.",
        {L"located in a heritage preservation district or is a designated heritage site. Exterior work such as new windows, "
         L"doors, siding, roofing, porches, fences or demolition needs the review and approval of the heritage preservation "
         L"commission before a building permit is issued. Call the city licensing office at 555-0140 for the review that "
         L"the work needs before you start it.",
         L"a registered vacant building. New owners must register the building with the vacant building division, pay the "
         L"registration fee and have the code compliance inspection done before the building may be occupied. Call the "
         L"vacant building division at 555-0141 before the purchase.",
         L"open permits. The work under them must be completed and inspected; see www.stpaul.example/permits for the permits "
         L"on record.",
         L"a verified legal duplex. When a dwelling in use as a duplex is not marked here, its use as a duplex may not be "
         L"legal; call the zoning office at 555-0142 before the purchase."},
        {L"\"M\" = Meets minimum standards - the item meets the city's minimum standards.",
         L"\"B\" = Below minimum standards - the item needs repair.",
         L"\"C\" = Comments - the item meets the minimum standards but the evaluator has a remark on its condition,",
         L"its age or the care that it needs.",
         L"\"H\" = Hazardous - the item is a hazard to the occupants and must be corrected before occupancy."},
        {L"Every item marked B, C or H must have a written comment. Comment sheets may be added",
         L"to this report when more room is needed."},
        {L"This report gives basic information to the buyer and the seller before the sale. It is not used to enforce the "
         L"housing code, except that",
         L"the fire department uses this form to check that the dwelling meets the hard-wired smoke detector requirement of "
         L"the city's code.",
         L"The buyer should read every page of the report before the sale."},
        L"The evaluation is based on the city's current truth-in-sale evaluator guidelines.",
        L"This report is not warranted by the city or by the evaluator.",
        L"The evaluation covers only the items that were readily accessible and",
        {L"move furniture, lift floor coverings, dismantle equipment or test systems that are shut down at the time of the "
         L"evaluation of the dwelling.",
         L"The buyer may ask for more."},
        L"The standards of this report may differ from those of lenders and of federal agencies.",
        L"This report is valid for one year and only for the owner named on it.",
        L"Questions on this report go to the evaluator named below.",
        {L"Complaints about an evaluator go to the city licensing office, 100 Main Street, Saint Paul.",
         L"Telephone 555-0143."},
        {L"The evaluator is not required to ignite the heating plant(s), except",
         L"in the heating season, from October 15th to April 30th."},
        L"Where a section covers more than one room, the evaluator names the room that each comment on the page refers to.",
        L"* The fire department requires a hard-wired smoke detector if #39 is N or H.",
        {L"SUPPLEMENTAL INFORMATION - no determination is made whether",
         L"these items meet standards. Mark Y/N, NA, or NV."},
        {L"I certify that this report complies with the City of Saint Paul Truth-in-Sale of Housing Evaluator Guidelines and "
         L"also with the",
         L" policies and procedures of the Housing Board, and that I used reasonable and ordinary care in the evaluation of "
         L"this dwelling and",
         L" that all conditions I found below the minimum standards are noted."},
        {
            {L"1. Each single family residence in the City of Saint Paul must have at least one hard-wired smoke detector "
             L"installed near all the sleeping rooms.",
             L"    Call the fire prevention office at 555-0150 with a question on this requirement, which chapter 39 of the "
             L"city's legislative code sets out."},
            {L"2. Rain leaders (downspouts) connected to the sanitary sewer must be disconnected and drained onto the ground "
             L"away from the house.",
             L"    Phone 555-0151."},
            {L"3. A house built before 1950 may have lead paint, which poisons children who chew or swallow its chips or "
             L"dust; keep all painted surfaces whole.",
             L"    Call the health department, 555-0152."},
            {L"4. Neither the city nor the evaluator determines whether airborne particles, noxious gases or any other "
             L"conditions affect the quality of the air",
             L"    in the dwelling, nor what causes them; the buyer may have the air tested by a qualified firm before a "
             L"purchase agreement is drawn."},
            {L"5. A building used as anything other than a single family dwelling may be illegally zoned or may not have "
             L"been approved for its use at the moment.",
             L"    Call the zoning administrator at 555-0153 to learn the house's legal use."},
            {L"6. Automatic garage doors should reverse when they strike an object; one that does not is a serious hazard "
             L"and must be repaired or replaced.",
             L"    Item 79 refers to it."},
        },
    };
    return texts;
}
