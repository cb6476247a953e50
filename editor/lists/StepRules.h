// The rules of the step list that need no screen: a row's text and status
// texts, the name and number a duplicated step gets, and the sheet page a
// double tap opens.
#pragma once

#include "platform/text/CString.h"

class CStepTable;

// "Complete", "Incomplete" or "None".
extern const wchar_t kStatusComplete[];
extern const wchar_t kStatusIncomplete[];
extern const wchar_t kStatusNone[];

// "number. title" with step numbers shown, else the title.
CString StepRowText(const CStepTable& step, bool showStepNumbers);
// Whether the step template offers materials: a step without any has the
// materials status "None" (else "Complete" with materials, "Incomplete").
bool TemplateHasMaterials(int stepTemplateID);
CString CommentsStatusOf(const CStepTable& step);
CString PictureStatusOf(const CStepTable& step);

// The letters a step number takes for duplicate n (n >= 2): "a" to "z" for
// 2 to 27, then "za", "zb", ... so a later duplicate always sorts after an
// earlier one.
CString DuplicateStepSuffix(int n);
// The major system of a duplicate named name: a system with "-" keeps what
// stands before it, followed by the name, and "*" when the source had one;
// any other system is kept.
CString DuplicateMajorSystem(const CString& sourceMajorSystem, const CString& name);

// The sheet pages: Materials, Comments, Picture, Info, without Materials
// when the step has none.
enum StepPage { PAGE_MATERIALS = 0, PAGE_COMMENTS = 1, PAGE_PICTURE = 2, PAGE_INFO = 3 };
// The index of the page to open among the pages present: the chosen page
// (any other value: the first), one lower without a Materials page, where
// Materials means the first page.
int StartPageIndex(int chosenPage, bool hasMaterialsPage);
