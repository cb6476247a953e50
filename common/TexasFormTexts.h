// The fixed texts of the Texas property inspection form (REI 7A-0) that the
// printed reports and the report files both print, as plain text.
#pragma once

// The commission's promulgation line of the cover page: its address and
// telephone numbers.
extern const wchar_t kTexasPromulgation[];
// The line below it: the commission's web address and the form's number.
extern const wchar_t kTexasFormLine[];
// The notice before the first items: attached pages, the NI box and the
// inspector's comments.
extern const wchar_t kTexasItemsNotice[];
