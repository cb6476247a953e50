// How wide a text is and how tall its lines are in one font on one device.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>

#include "platform/printkit/GdiTypes.h"

class FontMeasure {
public:
    virtual ~FontMeasure() = default;
    // Advance of the text in pixels; a tab counts as any other character.
    virtual int TextWidth(std::wstring_view text) const = 0;
    virtual const TEXTMETRIC& Metrics() const = 0;
};

// The face as the caller named it, cut at its terminator.
std::wstring FaceNameOf(const LOGFONT& font);

// The metrics every measure takes from the request as it stands: italic,
// underline, strike-out, pitch and family, character set.
void CopyRequestedStyle(const LOGFONT& font, TEXTMETRIC& metrics);

// One measure per distinct font description, made on first use.
class FontMeasureCache {
public:
    using Factory = std::function<std::unique_ptr<FontMeasure>(const LOGFONT&)>;
    explicit FontMeasureCache(Factory factory) : m_factory(std::move(factory)) {}

    const FontMeasure& Get(const LOGFONT& font);

private:
    using Key = std::tuple<LONG, LONG, LONG, BYTE, BYTE, BYTE, BYTE, std::wstring>;
    Factory m_factory;
    std::map<Key, std::unique_ptr<FontMeasure>> m_measures;
};
