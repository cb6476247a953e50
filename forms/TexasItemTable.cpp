/*
 * Turns an item code or a section digit of the Texas form into the text to print. The code is
 * first mapped to an index by TexasItemIndex, and that index picks the entry of a constant table,
 * so the table's order and that function have to agree. Unknown input gives a visible error text
 * instead of an empty string, so it shows on the printed page.
 */
#include "forms/TexasItemTable.h"

#include <iterator>

#include "common/TexasFormItems.h"

namespace {

// Both members point to string literals, which live as long as the program, so nothing here is
// owned or freed.
struct TrecItem {
    const wchar_t* label;
    const wchar_t* instructions;
};

// Shared by the items that have no instructions beyond the comments line; longer instructions
// separate their lines with \n.
const wchar_t kComments[] = L"Comments:";

// The items' labels and instructions, in the form's order of the codes.
const TrecItem kItems[] = {
    // Structural systems.
    {L"Foundation",
     L"(If all crawl spaces are not inspected, provide an explanation)\nComments (An opinion on performance is "
     L"mandatory.):"},
    {L"Grading and Drainage", kComments},
    {L"Roof Covering", L"(If the roof is inaccesible, report the method used to inspect.)\nComments:"},
    {L"Roof Structure and Attic", L"(If the attic is inaccesible, report the method used to inspect.)\nComments:"},
    {L"Walls (Interior and Exterior)", kComments},
    {L"Ceiling and Floors", kComments},
    {L"Doors (Interior and Exterior)", kComments},
    {L"Windows", kComments},
    {L"Fireplace/Chimney", kComments},
    {L"Porches,Decks & Carports(Attached)", kComments},
    {L"Other", kComments},
    // Electrical systems.
    {L"Service Entrance and Panels", kComments},
    {L"Branch Circuits-Connected Devices & Fixtures",
     L"(Report as in need of repair the lack of ground fault circuit protection where required.)\nComments:"},
    // Heating, ventilation and air conditioning.
    {L"Heating Equipment", L"Type and Energy Source:\nComments:"},
    {L"Cooling Equipment", L"Type and Energy Source:\nComments:"},
    {L"Ducts and Vents", kComments},
    // Plumbing.
    {L"Water Supply System and Fixtures", kComments},
    {L"Drains, Wastes, Vents", kComments},
    {L"Water Heating Equipment",
     L"(Report as in need of repair those conditions specifically listed as recognized hazards by the "
     L"rules.)\nEnergy Source:\nComments:"},
    {L"Hydro-Therapy Equipment", kComments},
    // Appliances.
    {L"Dishwasher", kComments},
    {L"Food Waste Disposer", kComments},
    {L"Range Hood", kComments},
    {L"Ranges/Ovens/Cooktops", kComments},
    {L"Microwave Cooking Equipment", kComments},
    {L"Trash Compactor", kComments},
    {L"Bathroom Exhaust Fan and/or Heaters", kComments},
    {L"Whole House Vacuum Systems", kComments},
    {L"Garage Door Operators", kComments},
    {L"Door Bell and Chimes", kComments},
    {L"Dryer Vents", kComments},
    {L"Other Built-in Appliances", kComments},
    // Optional systems.
    {L"Lawn Sprinklers", kComments},
    {L"Swimming Pools and Equipment", kComments},
    {L"Outbuildings", kComments},
    {L"Outdoor Cooking Equipment", L"Energy Source:\nComments:"},
    {L"Gas Lines", kComments},
    {L"Water Wells (A coliform analysis is recommended.)", L"Type of Pump:\nType of Storage Equipment:\nComments:"},
    {L"Septic Systems", kComments},
    {L"Security Systems", kComments},
    {L"Fire Protection Equipment", kComments},
};
// This catches an added or removed entry at compile time, but not two entries that have changed
// places: those would print each other's labels without any error.
static_assert(std::size(kItems) == kTexasItemCount);

}  // namespace

BOOL GetTrecItemText(const CString& code, CString& label, CString& instructions)
{
    // For 1A the index must be that of Foundation, the first entry. Only negative results are
    // rejected below, so TexasItemIndex must stay under kTexasItemCount.
    const int index = TexasItemIndex(code);
    if (index < 0) {
        // Both outputs are set on failure too, so a caller that ignores the result prints ERROR
        // and not what the strings held before.
        label = L"ERROR";
        instructions = L"ERROR";
        return FALSE;
    }
    label = kItems[index].label;
    instructions = kItems[index].instructions;
    return TRUE;
}

CString TrecSectionHeading(const CString& sectionCharacter)
{
    // A null pointer means the digit names no section; it is tested here because a CString should
    // be built from real text.
    const wchar_t* heading = TexasSectionHeading(sectionCharacter);
    return heading ? heading : L"ERROR - No Major System Found.";
}
