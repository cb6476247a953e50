/*
 * Splits a step's major system text into section key, item key and name, and turns the two keys
 * into the wording of the Texas form. The functions keep no state and signal an unknown key by
 * their return value, not by an error. ItemCaptionsOf returns finished RTF that must be written
 * unescaped, while the names and headings are plain text that the caller escapes.
 */
#include "reportfiles/TexasItems.h"

#include <initializer_list>
#include <iterator>

#include "common/TexasFormItems.h"

namespace {

// An entry that gives only a title and instructions takes the usual caption and italics. The
// italics string also ends the bold in which the title is written, and the caption ends the
// italics.
struct FormItem {
    const wchar_t* title;
    // The list does not own its strings. In this static table they last for the whole run; a
    // FormItem assigned a list inside a function would be left pointing at dead storage.
    std::initializer_list<const wchar_t*> instructions;
    const wchar_t* caption = L"Comments: \\i0 \\par ";
    const wchar_t* italics = L"\\b0 \\i ";
};

// The items' titles, instructions and captions, in the form's order of the codes.
const FormItem kFormItems[] = {
    // Structural systems.
    {L"Foundations",
     {L"(If all crawl spaces are not inspected, provide an explanation)"},
     L"Comments (An opinion on performance is mandatory.): \\i0 \\par "},
    {L"Grading and Drainage", {}},
    {L"Roof Covering", {L"(If the roof is inaccessible, report the method used to inspect.)"}},
    {L"Roof Structure and Attic", {L"(If the attic is inaccessible, report the method used to inspect.)"}},
    {L"Walls (Interior and Exterior)", {}},
    {L"Ceilings and Floors", {}},
    {L"Doors (Interior and Exterior)", {}},
    {L"Windows", {}},
    {L"Fireplace/Chimney", {}},
    {L"Porches, Decks and Carports (Attached)", {}},
    {L"Other", {}},
    // Electrical systems.
    {L"Service Entrance and Panels", {}},
    {L"Branch Circuits - Connected Devices and Fixtures",
     {L"(Report as in need of repair the lack of ground fault circuit protection where required.)"}},
    // Heating, ventilation and air conditioning.
    {L"Heating Equipment", {L"Type and Energy Source:"}},
    {L"Cooling Equipment", {L"Type and Energy Source:"}},
    {L"Ducts and Vents", {}},
    // Plumbing.
    {L"Water Supply System and Fixtures", {}},
    {L"Drains, Wastes, Vents", {}},
    {L"Water Heating Equipment",
     {L"(Report as in need of repair those conditions specifically listed as recognized hazards by TREC rules.)",
      L"Energy Source:"}},
    {L"Hydro-Therapy Equipment", {}},
    // Appliances.
    {L"Dishwasher", {}},
    {L"Food Waste Disposer", {}},
    {L"Range Hood", {}},
    {L"Ranges/Ovens/Cooktops", {}},
    {L"Microwave Cooking Equipment", {}},
    {L"Trash Compactor", {}},
    {L"Bathroom Exhaust Fan and/or Heaters", {}},
    {L"Whole House Vacuum Systems", {}},
    {L"Garage Door Operators", {}},
    {L"Door Bell and Chimes", {}},
    {L"Dryer Vents", {}},
    {L"Other Built-in Appliances", {}},
    // Optional systems.
    {L"Lawn Sprinklers", {}},
    {L"Swimming Pools and Equipment", {}},
    {L"Outbuildings", {}},
    {L"Outdoor Cooking Equipment", {L"Energy Source:"}, L"Comments: \\i0 \\par"},
    {L"Gas Lines", {}},
    {L"Water Wells (A coliform analysis is recommended.)", {L"Type of Pump:", L"Type of Storage Equipment:"}},
    {L"Septic Systems", {}},
    {L"Security Systems", {}},
    {L"Fire Protection Equipment", {}, L"Comments: \\i0 \\par ", L"\\b0 \\i  "},
};
// Catches an added or dropped entry, but not two swapped ones: the position must still match what
// TexasItemIndex returns.
static_assert(std::size(kFormItems) == kTexasItemCount);

}  // namespace

CString SectionKeyOf(const CString& majorSystem)
{
    return majorSystem.Left(1);
}

CString ItemKeyOf(const CString& majorSystem)
{
    return majorSystem.Mid(1, 1);
}

// Only the first dash splits, so "1A-Walls-North" gives "Walls-North". A text that ends in its
// first dash gives an empty name, not the step title.
CString ItemNameOf(const CString& majorSystem, const CString& stepTitle)
{
    const int dash = majorSystem.Find(L'-');
    return dash < 0 ? stepTitle : majorSystem.Mid(dash + 1);
}

CString SectionHeadingOf(const CString& sectionKey)
{
    // The lookup gives null for an unknown key, which must not be passed on as text.
    const wchar_t* heading = TexasSectionHeading(sectionKey);
    return heading ? CString(heading) : CString();
}

CString ItemCaptionsOf(const CString& sectionKey, const CString& itemKey)
{
    // A section outside the form still needs a line end after its label, whereas an unlisted item
    // in a known section adds nothing.
    if (TexasSectionNumber(sectionKey) == 0)
        return L" \\par ";
    const int index = TexasItemIndex(sectionKey + itemKey);
    if (index < 0)
        return CString();
    const FormItem& item = kFormItems[index];
    // Titles are not escaped, so table text must be valid RTF. Roof Covering, for example, becomes
    // the bold title, a line end, the italic instruction, a line end and the "Comments:" caption.
    CString text = CString(item.title) + L" \\par" + item.italics;
    for (const wchar_t* instruction : item.instructions)
        text += CString(instruction) + L" \\par ";
    return text + item.caption;
}
