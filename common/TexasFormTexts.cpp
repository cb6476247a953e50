/*
 * Holds the form's fixed texts as single wide strings. The include is needed: its extern
 * declarations give these constants external linkage, which const objects at namespace scope
 * otherwise lack.
 */
#include "common/TexasFormTexts.h"

const wchar_t kTexasPromulgation[] =
    L"Promulgated by the Texas Real Estate Commission(TREC) P.O. Box 12188, Austin, TX 78711-2188 "
    L"1-800-250-8732 or (512) 459-6544";

const wchar_t kTexasFormLine[] = L"(http://www.trec.state.tx.us).  REI 7A-0";

const wchar_t kTexasItemsNotice[] =
    L"This report is not complete without the additional pages that the inspector attaches to it. "
    L"Where an item is present but was not inspected, its NI box is marked and the reason is explained in the "
    L"comments. The inspector may comment on any item, whether or not it is in need of repair; those comments are "
    L"part of the report and should be read with it.";
