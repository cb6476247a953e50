// The characters that suggestions try, in the order they were added: the
// letters of the loaded dictionary, then the unusual characters of the
// personal words.
#pragma once

#include <array>
#include <cstddef>

#include "platform/text/WinTypes.h"

class CSuggestionAlphabet {
public:
    // Appends the character unless it is in the list already.
    void Add(BYTE ch)
    {
        if (m_marked[ch])
            return;
        m_marked[ch] = true;
        m_chars[m_count++] = ch;
    }
    bool Contains(BYTE ch) const { return m_marked[ch]; }
    int GetCount() const { return m_count; }
    BYTE GetAt(int index) const { return m_chars[static_cast<size_t>(index)]; }
    const BYTE* begin() const { return m_chars.data(); }
    const BYTE* end() const { return m_chars.data() + m_count; }

private:
    std::array<BYTE, 256> m_chars{};
    std::array<bool, 256> m_marked{};
    int m_count = 0;
};

// The process-wide alphabet.
CSuggestionAlphabet& GetSuggestionAlphabet();
