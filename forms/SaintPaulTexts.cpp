/*
 * Builds the printed passages once and hands the same read-only object to its callers. The values
 * are given by position, so their order here has to follow the members of SaintPaulTexts, from
 * disclaimer down to notices. Inside a list, a comma ends a printed line, while literals with no
 * comma between them are joined by the compiler into one. A lost comma therefore still compiles,
 * but merges two lines and leaves the list one short, and an extra comma breaks a line in two.
 */
#include "forms/SaintPaulTexts.h"

// The first call fills the object and later calls return it as it stands; C++11 makes the first
// run of a local static's initializer exclusive, so callers need no lock of their own. The
// reference stays good until static objects are destroyed at the program's end, and the caller
// neither frees nor changes anything. The vectors hold bare pointers to string literals, which
// last as long as the program, so a pointer taken out of a list needs no copy of its text.
const SaintPaulTexts& SaintPaulWording()
{
    // Neighbouring plain strings such as statement5 and statement6 have the same type, so swapping
    // them compiles and puts each passage in the other's member. In displayNotice the first line
    // is two literals of 100 and 25 characters, which join to the 125 the header gives; the blank
    // that ends the first piece counts and keeps "for" and "sale" apart. The key's five lines
    // cover four letters, as C runs on into a second line, so a line's index is not its letter's.
    // restrictions is an array of four: a fifth text would not compile, and a missing one would
    // leave a null pointer.
    static const SaintPaulTexts texts{
        {L"THIS REPORT IS NOT ANY WARRANTY OF THE USEFUL LIFE OR THE FUTURE CONDITION OF ANY",
         L"ITEM LISTED, NOR A GUARANTEE THAT THIS DWELLING MEETS EVERY CODE STANDARD."},
        {L"This report must be displayed in a prominent spot at the premises while the dwelling is offered for "
         L"sale, and a copy of it is",
         L"to be given to the buyer before a purchase agreement is signed. The owner keeps the original report."},
        L"An address without the right street type (Ave., St.) or direction (N., E.) may come back with a fee.",
        L"Include the city and state if outside Saint Paul, and every zip code too.",
        L"*Condominium units: only the items inside the unit are evaluated. Items of the common areas, the "
        L"structure and the shared systems belong to the association and are not part of this report.",
        {L"An unmarked box means that the information does not apply to this house. Neither the evaluator nor "
         L"the city guarantees",
         L"the accuracy of the information on file."},
        L"A printout of this information is available on the licensing office's web site at:",
        L"www.spl.example",
        L"The following comes from the information the city gives to truth-in-sale evaluators about the "
        L"dwelling evaluated.",
        {L"located in a heritage preservation district or is a designated heritage site. Exterior work such as "
         L"new windows, doors, siding, roofing, porches, fences or demolition needs the review and approval of "
         L"the heritage preservation commission before a building permit is issued, and work done without them "
         L"may have to be undone at the owner's expense. Call the city licensing office at 555-0140 for the "
         L"review that the work needs before you start it.",
         L"a registered vacant building. New owners must register the building with the vacant building "
         L"division, pay the registration fee and have the code compliance inspection done, and the work it "
         L"lists completed, before the building may be occupied or sold again. Call the vacant building "
         L"division at 555-0141 before the purchase to learn what it requires.",
         L"open permits. The work under them must be completed and inspected; see www.spl.example/permits for "
         L"the permits on record at the house.",
         L"a verified legal duplex. When a dwelling in use as a duplex is not marked here, its use as a duplex "
         L"may not be legal and may have to end; call the zoning office at 555-0142 before the purchase about "
         L"its legal use."},
        {L"\"M\" = Meets minimum standards - the item meets the city's minimum property standards.",
         L"\"B\" = Below minimum standards - the item needs repair or replacing.",
         L"\"C\" = Comments - the item meets the minimum standards but the evaluator has a remark on its "
         L"condition,",
         L"its age, its useful life, or the care that it will need.",
         L"\"H\" = Hazardous - the item is a hazard to the occupants' health or safety and must be repaired at "
         L"once."},
        {L"Each item marked B, C or H needs a written comment. Further comment sheets may be added",
         L"to this report when more space is needed."},
        {L"Provides basic information to the buyer and the seller before the sale of the dwelling. It is not "
         L"used to enforce the housing code, except that",
         L"the fire department uses this form to check that a single family dwelling meets the hard-wired "
         L"smoke detector requirement of the fire codes and",
         L"may order a smoke detector put in when the report shows that one is missing or broken."},
        L"Is based upon the current truth-in-sale evaluator guidelines of the city.",
        L"Is not a warranty by the city or the evaluator of the condition of the dwelling or of any item in "
        L"it, and gives no guarantee of its future condition.",
        L"Covers only those items which were readily accessible and plainly",
        {L"move furniture, lift floor coverings, take apart equipment or start up systems that are shut down "
         L"at the time of the evaluation of the home.",
         L"The buyer may ask for more work."},
        L"Follows standards that may differ from those of lenders, insurers and federal agencies, whose "
        L"inspections may find other items.",
        L"Is valid for one year from the date of the evaluation, and only for the owner named on this.",
        L"Questions about this report should go directly to the evaluator below.",
        {L"Complaints about an evaluator or this report go in writing to the city licensing office, 100 Main "
         L"Street, Saint Paul,",
         L"MN 55101, or by telephone to 555-0143 during office hours, Mondays to Fridays, 8 a.m. to 4:30 p.m."},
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
    // The numbers inside the texts are typed, not computed: the notices carry their own 1 to 6,
    // the smoke detector note names #39 and the garage door notice names item 79, so renumbering
    // the form means editing them here. The web site's name stands both in webAddress and inside
    // the open-permits paragraph, and the two have to change together. An edited line also has to
    // keep its length, or the count noted beside its member in the header stops being true.
    return texts;
}
