// Cutting a text that does not fit its room: at the end of the last word
// that still fits, or within the first word when not even that fits.
#pragma once

#include <functional>

#include "platform/text/CString.h"

// The longest such beginning of text for which fits holds; empty when none
// does. A longer part never takes less room.
CString CutAtWord(const CString& text, const std::function<bool(const CString&)>& fits);
