// The control characters: C0 (below space), DEL and C1.
#pragma once

inline bool IsControlCharacter(wchar_t ch)
{
    return ch < 0x20 || (ch >= 0x7F && ch <= 0x9F);
}
