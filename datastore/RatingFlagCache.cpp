/*
 * Keeps three lists of type name and choice name pairs in memory, so that asking about a rating's
 * flags need not query the tables each time. The public questions go through Lookup, which loads
 * the lists when needed and then scans the one asked for. LoadRatingFlags fills all three through
 * Fill.
 */
#include "datastore/RatingFlagCache.h"

#include "datastore/RatingChoicesTable.h"
#include "datastore/RatingTypeTable.h"
#include "platform/text/Collections.h"

namespace {

// Entry i of names belongs to entry i of choices.
struct PairList {
    CStringArray names;
    CStringArray choices;

    BOOL Contains(const CString& ratingType, const CString& choice) const
    {
        for (int i = 0; i < names.GetSize(); i++) {
            if (names[i].Compare(ratingType) == 0 && choices[i].Compare(choice) == 0)
                return TRUE;
        }
        return FALSE;
    }
};

PairList g_bold;
PairList g_summary;
PairList g_redFlag;

// The member pointer picks the flag selection, so one loop serves the three lists. The old pairs
// go first, which lets a reload start from nothing.
void Fill(PairList& list, CRatingChoicesTable& choices, BOOL (CRatingChoicesTable::*select)(), CRatingTypeTable& types)
{
    list.names.RemoveAll();
    list.choices.RemoveAll();
    (choices.*select)();
    const int count = choices.GetRecordCount();
    for (int i = 0; i < count; i++) {
        choices.GetRow(i);
        if (!choices.HasCurrentRow())
            continue;
        // The choice row holds only the type's number, while lookups ask by name, so each choice
        // needs this second query.
        types.SelectByID(choices.RatingTypeID);
        types.GetRow(0);
        // A choice whose rating type is missing belongs to no type name.
        if (!types.HasCurrentRow())
            continue;
        // Both arrays grow together, after the checks above, which keeps their indexes in step.
        list.names.Add(types.RatingType);
        list.choices.Add(choices.ChoiceName);
    }
}

BOOL Lookup(const PairList& list, const CString& ratingType, const CString& choice)
{
    // The summary list stands for all three. The list passed in is a reference to one of them, so
    // a load here also fills the list searched next.
    if (g_summary.names.IsEmpty())
        LoadRatingFlags();
    return list.Contains(ratingType, choice);
}

}  // namespace

void LoadRatingFlags()
{
    CRatingChoicesTable choices;
    CRatingTypeTable types;
    Fill(g_bold, choices, &CRatingChoicesTable::SelectBold, types);
    Fill(g_summary, choices, &CRatingChoicesTable::SelectSummary, types);
    Fill(g_redFlag, choices, &CRatingChoicesTable::SelectRedFlag, types);
}

void ClearRatingFlags()
{
    for (PairList* list : {&g_bold, &g_summary, &g_redFlag}) {
        list->names.RemoveAll();
        list->choices.RemoveAll();
    }
}

BOOL IsBoldChoice(const CString& ratingType, const CString& choice)
{
    return Lookup(g_bold, ratingType, choice);
}

BOOL IsSummaryChoice(const CString& ratingType, const CString& choice)
{
    return Lookup(g_summary, ratingType, choice);
}

BOOL IsRedFlagChoice(const CString& ratingType, const CString& choice)
{
    return Lookup(g_redFlag, ratingType, choice);
}
