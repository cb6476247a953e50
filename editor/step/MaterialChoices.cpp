/*
 * Matches the items a step offers against the entries already chosen, and turns a checked box's
 * text back into an entry. A prefix counts only at the start of an entry.
 */
#include "editor/step/MaterialChoices.h"

namespace {

// The entry of the list that begins at the position, without its ";".
CString EntryAt(const CString& list, int position)
{
    const int end = list.Find(L';', position);
    return end < 0 ? list.Mid(position) : list.Mid(position, end - position);
}

}  // namespace

int FindEntryStartingWith(const CString& list, const CString& prefix)
{
    // With "Tile;" in "Roof Tile;Tile;" the hit at 5 follows a blank and is passed over; the one
    // at 10 follows ";" and is returned.
    for (int at = list.Find(prefix.GetString()); at >= 0; at = list.Find(prefix.GetString(), at + 1))
        if (at == 0 || list[at - 1] == L';')
            return at;
    return -1;
}

MaterialBox BoxForChoice(const CString& item, const CString& chosen)
{
    CString key = item + L";";
    key.Remove(L'+');
    if (FindEntryStartingWith(chosen, key) >= 0)
        return {true, item};
    if (chosen.Find(key.GetString()) >= 0)
        return {false, item};  // only inside another entry
    if (key == L"Other:;" || key == L"other:;") {
        int at = FindEntryStartingWith(chosen, L"Other:");
        if (at < 0)
            at = FindEntryStartingWith(chosen, L"other:");
        if (at >= 0)
            return {true, EntryAt(chosen, at)};
    } else if (key.Find(L":;") >= 0) {
        // The closing ";" is dropped so that "Felt:" also finds "Felt:+30 lb", whose text then
        // becomes the box's.
        const int at = FindEntryStartingWith(chosen, key.Left(key.GetLength() - 1));
        if (at >= 0)
            return {true, EntryAt(chosen, at)};
    }
    return {false, item};
}

CString ChosenEntryOf(const CString& boxText)
{
    CString text = boxText;
    if (text.Right(1) == L"+")
        text = text.Left(text.GetLength() - 1);
    return text + L";";
}
