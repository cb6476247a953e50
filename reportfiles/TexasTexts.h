// The fixed texts of the Texas property inspection report (form REI 7A-0)
// that only the report files write, in RTF; the texts the printed reports
// share are in common/TexasFormTexts.h.
#pragma once

#include "common/TexasFormTexts.h"

// The commission's notice to the client on the item list's cover page, in
// five paragraphs.
extern const wchar_t kTexasClientNotice[];
