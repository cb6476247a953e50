// The text shortcuts of table ExpandedText: a word typed before "@" in a
// step comment is replaced by its expansion. Built on first use and kept,
// unchanged, for the rest of the run; shortcuts compare exactly (letter
// case counts), and of two rows with one shortcut the later read wins.
#pragma once

#include <map>

#include "platform/text/CString.h"

class CExpandedTextMap {
public:
    // Reads every ExpandedText row.
    void Load();
    // The expansion, empty when the shortcut is absent.
    CString Lookup(const CString& shortcut) const;

private:
    std::map<CString, CString> m_expansions;
};

CExpandedTextMap& GetExpandedTextMap();

// Where the shortcut before the caret starts and ends in the text: found
// when "@" stands just before the caret, or one character before it. The
// word runs from after the last blank, line end or full stop before it up
// to the "@"; `replaceEnd` is just after the "@".
struct ShortcutAtCaret {
    int wordStart = 0;
    int replaceEnd = 0;
    CString word;
};
bool FindShortcutAtCaret(const CString& text, int caret, ShortcutAtCaret& found);
