// The fixed texts of the Texas property inspection report (form REI 7A-0),
// in RTF.
#pragma once

// The commission's promulgation line of the cover page's footer: its
// address, telephone numbers and web address.
extern const wchar_t kTexasPromulgationLine[];
// The notice before the first items: attached pages, the NI box and the
// inspector's comments.
extern const wchar_t kTexasItemsNotice[];
// The commission's notice to the client on the item list's cover page, in
// five paragraphs.
extern const wchar_t kTexasClientNotice[];
