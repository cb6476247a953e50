// The category list's "Defaults": every unrated step of the inspection's
// categories gets its step template's default material (with that
// material's first comment) and its rating type's default rating; steps are
// made first for a category that has none. Categories whose template is
// excluded from defaults are left alone.
#pragma once

// False when a row could not be written; the caller's transaction then
// rolls everything back.
bool ApplyCategoryDefaults(int inspectionID);
