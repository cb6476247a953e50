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
        L"www.stpaul.example/lie",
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
    };
    return texts;
}
