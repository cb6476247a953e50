// The category list's "Defaults": every unrated step of the inspection's
// categories gets its step template's default material (with that
// material's first comment) and its rating type's default rating; steps are
// made first for a category that has none. Categories whose template is
// excluded from defaults are left alone.
#pragma once

class CCategoryTable;
class CStepTable;

// False when a row could not be written; the caller's transaction then
// rolls everything back.
bool ApplyCategoryDefaults(int inspectionID);

// The first default material of the step's template, with the text of the
// first comment linked to it when it has comments; nothing without one.
void FillDefaultMaterial(CStepTable& step);
// The default rating of the step's rating type; a step whose type has no
// default keeps its rating.
void FillDefaultRating(CStepTable& step);
// CompleteFlag set when no step of the category is unrated; the row written.
bool UpdateCompleteFlag(CCategoryTable& category);
// The same for the category of that ID, read through its own object.
bool UpdateCompleteFlagOf(int categoryID);
