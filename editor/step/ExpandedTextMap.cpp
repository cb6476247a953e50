/*
 * Finds a shortcut word typed before "@" and looks up its expansion in a map filled from the
 * database. The shared map is loaded at its first use, so later changes to the table show only
 * after another Load.
 */
#include "editor/step/ExpandedTextMap.h"

#include "datastore/ExpandedTextTable.h"

void CExpandedTextMap::Load()
{
    m_expansions.clear();
    CExpandedTextTable rows;
    rows.Open();
    for (int i = 0, count = rows.GetRecordCount(); i < count; ++i) {
        rows.GetRow(i);
        // If a shortcut occurs twice, the row read last wins.
        m_expansions[rows.ShortCut] = rows.Expanded;
    }
}

CString CExpandedTextMap::Lookup(const CString& shortcut) const
{
    const auto found = m_expansions.find(shortcut);
    return found == m_expansions.end() ? CString() : found->second;
}

CExpandedTextMap& GetExpandedTextMap()
{
    static CExpandedTextMap* map = [] {
        auto* built = new CExpandedTextMap;
        built->Load();
        return built;
    }();
    return *map;
}

bool FindShortcutAtCaret(const CString& text, int caret, ShortcutAtCaret& found)
{
    if (caret <= 0 || caret > text.GetLength())
        return false;
    int at = -1;
    // The "@" may also stand one character before the caret, so a shortcut is still found after
    // one more character is typed.
    if (text[caret - 1] == L'@')
        at = caret - 1;
    else if (caret >= 2 && text[caret - 2] == L'@')
        at = caret - 2;
    if (at < 0)
        return false;
    const int end = at - 1;  // the word's last character
    int start = 0;
    // In "see gar@" with the caret at 8, the "@" is at 7 and the blank at 3, so the word starts at
    // 4 and replaceEnd is 8. Without a separator the word starts at 0.
    for (int i = end - 1; i >= 0; --i) {
        const wchar_t c = text[i];
        if (c == L' ' || c == L'\r' || c == L'\n' || c == L'.') {
            start = i + 1;
            break;
        }
    }
    found.wordStart = start;
    found.replaceEnd = at + 1;
    found.word = text.Mid(start, at - start);
    return true;
}
