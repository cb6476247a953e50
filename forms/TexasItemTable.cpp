#include "forms/TexasItemTable.h"

#include <iterator>

namespace {

struct TrecItem {
    const wchar_t* code;
    const wchar_t* label;
    const wchar_t* instructions;
};

const wchar_t kComments[] = L"Comments:";

const TrecItem kItems[] = {
    {L"1A", L"Foundation",
     L"(If all crawl spaces are not inspected, provide an explanation)\nComments (An opinion on performance is "
     L"mandatory.):"},
    {L"1B", L"Grading and Drainage", kComments},
    {L"1C", L"Roof Covering", L"(If the roof is inaccesible, report the method used to inspect.)\nComments:"},
    {L"1D", L"Roof Structure and Attic",
     L"(If the attic is inaccesible, report the method used to inspect.)\nComments:"},
    {L"1E", L"Walls (Interior and Exterior)", kComments},
    {L"1F", L"Ceiling and Floors", kComments},
    {L"1G", L"Doors (Interior and Exterior)", kComments},
    {L"1H", L"Windows", kComments},
    {L"1I", L"Fireplace/Chimney", kComments},
    {L"1J", L"Porches,Decks & Carports(Attached)", kComments},
    {L"1K", L"Other", kComments},
    {L"2A", L"Service Entrance and Panels", kComments},
    {L"2B", L"Branch Circuits-Connected Devices & Fixtures",
     L"(Report as in need of repair the lack of ground fault circuit protection where required.)\nComments:"},
    {L"3A", L"Heating Equipment", L"Type and Energy Source:\nComments:"},
    {L"3B", L"Cooling Equipment", L"Type and Energy Source:\nComments:"},
    {L"3C", L"Ducts and Vents", kComments},
    {L"4A", L"Water Supply System and Fixtures", kComments},
    {L"4B", L"Drains, Wastes, Vents", kComments},
    {L"4C", L"Water Heating Equipment",
     L"(Report as in need of repair those conditions specifically listed as recognized hazards by the "
     L"rules.)\nEnergy Source:\nComments:"},
    {L"4D", L"Hydro-Therapy Equipment", kComments},
    {L"5A", L"Dishwasher", kComments},
    {L"5B", L"Food Waste Disposer", kComments},
    {L"5C", L"Range Hood", kComments},
    {L"5D", L"Ranges/Ovens/Cooktops", kComments},
    {L"5E", L"Microwave Cooking Equipment", kComments},
    {L"5F", L"Trash Compactor", kComments},
    {L"5G", L"Bathroom Exhaust Fan and/or Heaters", kComments},
    {L"5H", L"Whole House Vacuum Systems", kComments},
    {L"5I", L"Garage Door Operators", kComments},
    {L"5J", L"Door Bell and Chimes", kComments},
    {L"5K", L"Dryer Vents", kComments},
    {L"5L", L"Other Built-in Appliances", kComments},
    {L"6A", L"Lawn Sprinklers", kComments},
    {L"6B", L"Swimming Pools and Equipment", kComments},
    {L"6C", L"Outbuildings", kComments},
    {L"6D", L"Outdoor Cooking Equipment", L"Energy Source:\nComments:"},
    {L"6E", L"Gas Lines", kComments},
    {L"6F", L"Water Wells (A coliform analysis is recommended.)",
     L"Type of Pump:\nType of Storage Equipment:\nComments:"},
    {L"6G", L"Septic Systems", kComments},
    {L"6H", L"Security Systems", kComments},
    {L"6I", L"Fire Protection Equipment", kComments},
};

const wchar_t* const kSectionHeadings[] = {
    L"I. STRUCTURAL SYSTEMS",
    L"II. ELECTRICAL SYSTEMS",
    L"III. HEATING, VENTILATION AND AIR CONDITIONING SYSTEMS",
    L"IV. PLUMBING SYSTEM",
    L"V. APPLIANCES",
    L"VI. OPTIONAL SYSTEMS",
};

} // namespace

BOOL GetTrecItemText(const CString& code, CString& label, CString& instructions)
{
    for (const TrecItem& item : kItems) {
        if (code == item.code) {
            label = item.label;
            instructions = item.instructions;
            return TRUE;
        }
    }
    label = L"ERROR";
    instructions = L"ERROR";
    return FALSE;
}

CString TrecSectionHeading(const CString& sectionCharacter)
{
    if (sectionCharacter.GetLength() == 1) {
        const int n = sectionCharacter[0] - L'0';
        if (n >= 1 && n <= int(std::size(kSectionHeadings)))
            return kSectionHeadings[n - 1];
    }
    return L"ERROR - No Major System Found.";
}
