#include "reportfiles/TexasItems.h"

#include <initializer_list>

namespace {

struct FormItem {
    const wchar_t* key;  // section and item
    const wchar_t* title;
    std::initializer_list<const wchar_t*> instructions;
    const wchar_t* caption = L"Comments: \\i0 \\par ";
    const wchar_t* italics = L"\\b0 \\i ";
};

const FormItem kFormItems[] = {
    {L"1A", L"Foundations", {L"(If all crawl spaces are not inspected, provide an explanation)"},
     L"Comments (An opinion on performance is mandatory.): \\i0 \\par "},
    {L"1B", L"Grading and Drainage", {}},
    {L"1C", L"Roof Covering", {L"(If the roof is inaccessible, report the method used to inspect.)"}},
    {L"1D", L"Roof Structure and Attic", {L"(If the attic is inaccessible, report the method used to inspect.)"}},
    {L"1E", L"Walls (Interior and Exterior)", {}},
    {L"1F", L"Ceilings and Floors", {}},
    {L"1G", L"Doors (Interior and Exterior)", {}},
    {L"1H", L"Windows", {}},
    {L"1I", L"Fireplace/Chimney", {}},
    {L"1J", L"Porches, Decks and Carports (Attached)", {}},
    {L"1K", L"Other", {}},
    {L"2A", L"Service Entrance and Panels", {}},
    {L"2B", L"Branch Circuits - Connected Devices and Fixtures",
     {L"(Report as in need of repair the lack of ground fault circuit protection where required.)"}},
    {L"3A", L"Heating Equipment", {L"Type and Energy Source:"}},
    {L"3B", L"Cooling Equipment", {L"Type and Energy Source:"}},
    {L"3C", L"Ducts and Vents", {}},
    {L"4A", L"Water Supply System and Fixtures", {}},
    {L"4B", L"Drains, Wastes, Vents", {}},
    {L"4C", L"Water Heating Equipment",
     {L"(Report as in need of repair those conditions specifically listed as recognized hazards by TREC rules.)",
      L"Energy Source:"}},
    {L"4D", L"Hydro-Therapy Equipment", {}},
    {L"5A", L"Dishwasher", {}},
    {L"5B", L"Food Waste Disposer", {}},
    {L"5C", L"Range Hood", {}},
    {L"5D", L"Ranges/Ovens/Cooktops", {}},
    {L"5E", L"Microwave Cooking Equipment", {}},
    {L"5F", L"Trash Compactor", {}},
    {L"5G", L"Bathroom Exhaust Fan and/or Heaters", {}},
    {L"5H", L"Whole House Vacuum Systems", {}},
    {L"5I", L"Garage Door Operators", {}},
    {L"5J", L"Door Bell and Chimes", {}},
    {L"5K", L"Dryer Vents", {}},
    {L"5L", L"Other Built-in Appliances", {}},
    {L"6A", L"Lawn Sprinklers", {}},
    {L"6B", L"Swimming Pools and Equipment", {}},
    {L"6C", L"Outbuildings", {}},
    {L"6D", L"Outdoor Cooking Equipment", {L"Energy Source:"}, L"Comments: \\i0 \\par"},
    {L"6E", L"Gas Lines", {}},
    {L"6F", L"Water Wells (A coliform analysis is recommended.)",
     {L"Type of Pump:", L"Type of Storage Equipment:"}},
    {L"6G", L"Septic Systems", {}},
    {L"6H", L"Security Systems", {}},
    {L"6I", L"Fire Protection Equipment", {}, L"Comments: \\i0 \\par ", L"\\b0 \\i  "},
};

const wchar_t* const kSectionHeadings[] = {
    L"I. STRUCTURAL SYSTEMS",
    L"II. ELECTRICAL SYSTEMS",
    L"III. HEATING, VENTILATION AND AIR CONDITIONING SYSTEMS",
    L"IV. PLUMBING SYSTEM",
    L"V. APPLIANCES",
    L"VI. OPTIONAL SYSTEMS",
};

// 1 to 6 for the form's sections, else 0.
int SectionNumber(const CString& sectionKey)
{
    if (sectionKey.GetLength() != 1 || sectionKey[0] < L'1' || sectionKey[0] > L'6') return 0;
    return sectionKey[0] - L'0';
}

}  // namespace

CString SectionKeyOf(const CString& majorSystem)
{
    return majorSystem.Left(1);
}

CString ItemKeyOf(const CString& majorSystem)
{
    return majorSystem.Mid(1, 1);
}

CString ItemNameOf(const CString& majorSystem, const CString& stepTitle)
{
    const int dash = majorSystem.Find(L'-');
    return dash < 0 ? stepTitle : majorSystem.Mid(dash + 1);
}

CString SectionHeadingOf(const CString& sectionKey)
{
    const int number = SectionNumber(sectionKey);
    return number == 0 ? CString() : CString(kSectionHeadings[number - 1]);
}

CString ItemCaptionsOf(const CString& sectionKey, const CString& itemKey)
{
    if (SectionNumber(sectionKey) == 0) return L" \\par ";
    const CString key = sectionKey + itemKey;
    for (const FormItem& item : kFormItems) {
        if (key != item.key) continue;
        CString text = CString(item.title) + L" \\par" + item.italics;
        for (const wchar_t* instruction : item.instructions) text += CString(instruction) + L" \\par ";
        return text + item.caption;
    }
    return CString();
}
