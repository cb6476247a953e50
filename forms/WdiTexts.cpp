/*
 * Holds the fixed wording of a printed wood destroying insect report in one constant table and
 * hands out a reference to it. The entries follow the form from top to bottom: page 1 up to the
 * note on obsolete editions, page 2 from the introduction on. They are matched to the members of
 * WdiTexts by position alone, so the two lists must change together. A plain entry is one unbroken
 * text, while a braced entry is a list of separate pieces whose breaks are fixed here. Nothing is
 * measured or wrapped in this code.
 */
#include "forms/WdiTexts.h"

// The table is built on the first call and each later call returns the same object, so a caller
// may keep the reference, or a pointer taken from it, until static objects are destroyed at exit.
// C++ guarantees that concurrent first calls still construct it once. The result is const, so a
// change of wording is made here and reaches every reader of the table. The pointers refer to
// string literals, which live for the whole run and must not be freed.
const WdiTexts& NpmaTexts()
{
    // Many neighbouring members have the same type, so two swapped entries would still compile and
    // give each other's text. Commas matter as much: adjacent literals without a comma are joined
    // into one text with no space added, so the space before a closing quote belongs to the
    // wording. The label for dead insects is 91 characters, counting that last space, plus 10,
    // which gives the 101 noted in the header. Leading spaces count too: the last piece of the
    // table is 3 spaces and 19 characters, 22 in all.
    static const WdiTexts texts{
        L"Read the consumer information on page 2 of this report first.",
        {L"This report states the condition of the accessible areas of the structure(s) visibly observed on the date of the inspection",
         L"and is not a guarantee or a warranty against any latent, concealed or later infestation of any kind."},
        {L"Based on a careful visual inspection of the", L"accessible areas of the structures that were inspected:"},
        L"Dead insects, insect parts, frass, shelter tubes, exit holes, or staining (description and "
        L"location):",
        L"Visible damage from wood destroying insects was noted as follows (description and location):",
        L"NOTE: This is not a structural damage report.",
        {L"If box B is checked, be aware that hidden damage may exist in the structure(s)",
         L"beyond what can be seen and is reported."},
        {L"The inspecting company recommends that a duly qualified building professional examine any damage reported",
         L"to decide if repairs are needed, how far the damage extends and whether any further damage may be present now."},
        L"Visible evidence of previous treatment was observed; the structure(s) may have been treated before. "
        L"Describe the evidence that was seen:",
        L"This company can give no assurance about treatments done by other companies. Details of earlier "
        L"treatments, their warranties and service agreements should be obtained from the seller or the "
        L"owner, who may hold records of them for the buyers.",
        {L"The undersigned sellers state that",
         L"all known infestation, damage, repair and treatment histories have been",
         L"disclosed to the buyer in full before they signed this report."},
        L"(c) Published by the pest management association, 2004 edition; all rights reserved. This form may "
        L"not be reproduced without written consent.",
        L"Prior editions are obsolete after 2004.",
        L"Please read this page and the whole report carefully before you sign it. This report describes only "
        L"what the inspector could see in the readily accessible areas of the structure(s) on the date of the "
        L"inspection. It is not a guarantee that the structure(s) are free of wood destroying insects or "
        L"damage, and it is not a structural report.",
        L"The inspection was a visual examination of the readily accessible areas of all the structure(s)",
        L"on page 1, made with ordinary tools such as a flashlight and a probe. It included the basement or "
        L"crawl space, the main level, the attic, the garage, the exterior walls and any porch or addition. "
        L"The inspector looked for live insects, dead insects, insect parts, frass, shelter tubes, exit holes "
        L"and staining, and for visible damage to wood. Areas that were hidden by coverings, furnishings or "
        L"stored goods, and areas that could not be reached without risk, were not inspected, and are listed "
        L"in Section IV. The inspector did not move furniture, lift floor coverings, open walls, or remove "
        L"insulation. Damage that is hidden inside walls, floors or other members may exist where none was "
        L"reported. The findings apply only to the date of the inspection and to the areas named.",
        {L"This inspection covers subterranean termites, drywood termites, carpenter ants, carpenter bees and reinfesting",
         L"wood boring beetles only; it does not cover fungi, mold, moisture damage as such, rodents, bats, birds or other pests."},
        {L"Lenders and settlement agents may ask that this report be dated within a set period before closing; for mortgages",
         L"or settlement purposes it's valid for ninety days from its date."},
        L"These ninety days are not a warranty of any kind.",
        L"No warranty is offered",
        {L"by this report. A warranty or service agreement, if any, is a separate contract with the company",
         L"and is binding only when a copy of it is attached."},
        L"Treatment is normally recommended",
        L"when live subterranean termites are found, or when signs of an active infestation are seen and the "
        L"structure has no record of treatment within the past years. Where only signs of an old infestation "
        L"are found, such as old shelter tubes or old damage, treatment may not be needed if the structure "
        L"was treated before and is under a current service agreement with a licensed company. The company "
        L"may recommend treatment in other cases, for example where conditions favor an infestation. Any "
        L"recommendation is the judgment of the inspecting company that day; the buyer and seller may seek a "
        L"second opinion before they agree to treatment.",
        L"Some areas of the structure(s) could not be inspected because they were all",
        L"obstructed or inaccessible on the date of the inspection; these areas are listed in Section IV on "
        L"page 1. Common obstructions include fixed ceilings and wall coverings, floor coverings, insulation, "
        L"cabinets and shelving, stored items, furnishings and appliances, standing water, dense vegetation, "
        L"wood piles, snow, and unsafe conditions. The inspector did not move or lift such items and did not "
        L"enter areas that were too small, too damp or too dangerous to enter. Wood destroying insects or "
        L"damage may be present in these areas without any visible sign elsewhere. The buyer may ask that the "
        L"obstructions be removed and the areas inspected again, which may be done for an added fee. Neither "
        L"the inspector nor the inspecting company is responsible for infestation or damage in areas that "
        L"were not inspected, nor for infestation that begins after the date of the inspection, and this "
        L"report makes no statement about them.",
        L"4. Consumer Maintenance Advisory: integrated pest management for homeowners who want to prevent an "
        L"infestation:",
        L"Wood destroying insects are drawn to moisture and to wood that touches the soil. Homeowners can "
        L"lower the risk of infestation by keeping gutters and downspouts clean and directing water away from "
        L"the foundation, by repairing plumbing and roof leaks promptly, and by keeping crawl spaces dry and "
        L"well ventilated. Firewood, lumber and other wood should be stored off the ground and away from the "
        L"structure. Keep soil, mulch and plants from touching siding and wood trim, and leave a gap between "
        L"the ground and any wood of the structure. Trim shrubs and trees so that they do not touch the roof "
        L"or walls. Have the structure inspected regularly by a licensed pest management company, and ask "
        L"about a service agreement. Early detection keeps repairs small and the costs low too.",
        {L"5. Neither the inspecting company nor its inspector has financial interests in the property inspected or",
         L"   its sale or resale."},
    };
    // Some sentences run from one member into the next. "No warranty is offered" ends after 22
    // characters without a space and goes on with "by this report." in the following list; items
    // 1, 2 and 3 continue their first lines in the same way. Code that sets such parts side by
    // side must supply the gap, and an edit to one half has to be read together with the other.
    return texts;
}
