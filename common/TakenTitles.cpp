/*
 * Remembers taken titles; an unwanted row leaves its title free for later.
 */
#include "common/TakenTitles.h"

#include "common/TextLists.h"

bool CTakenTitles::TakeFirst(const CString& title, bool wanted)
{
    if (!wanted || FindInStringArray(m_titles, title) >= 0)
        return false;
    m_titles.Add(title);
    return true;
}
