// The steps of a category made from the step templates of its category
// template: when a category is first opened, by the category list's
// Defaults, and for each copy the category list makes.
#pragma once

class CRatingTypeTable;

// A category that is not a copy.
constexpr int kNotACopy = 0;

// One new step per step template, in the template's order, each with the
// template's title, number, rating type and major system (the keyword,
// "Other" without one); the rest empty. For copy n (copyNumber > 0) the step
// number is "number.n" and the major system and title are numbered as
// MajorSystemOfCopy says. ratingTypes holds every rating type. Returns the
// number of steps made, or -1 when a step could not be written.
int CreateStepsFromTemplates(CRatingTypeTable& ratingTypes, int categoryTemplateID, int categoryID,
                             int copyNumber = kNotACopy);
// The same, reading the rating types itself.
int CreateStepsFromTemplates(int categoryTemplateID, int categoryID, int copyNumber = kNotACopy);
