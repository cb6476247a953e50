// The categories of an inspection read with their content come once for
// each of their steps with content. A report prints each title once: at the
// first row of that title it wants (chosen, present, or whatever its own
// rule is); titles compare exactly, letter case included.
#pragma once

#include "platform/text/Collections.h"
#include "platform/text/CString.h"

class CTakenTitles {
public:
    // TRUE, and the title counts as taken, when it is wanted and was not
    // taken before.
    bool TakeFirst(const CString& title, bool wanted);

private:
    CStringArray m_titles;
};
