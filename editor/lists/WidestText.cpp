#include "editor/lists/WidestText.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace {

// Letters that shape one by one, each with its own advance: printable
// Latin up to the combining marks.
bool IsSimpleLetter(QChar letter)
{
    return letter.unicode() >= 0x20 && letter.unicode() < 0x300;
}

}  // namespace

CWidestText::CWidestText(const QFont& font) : m_metrics(font), m_metricsF(font)
{
    m_advances.fill(-1);
}

int CWidestText::Bound(const QString& text) const
{
    qreal sum = 0;
    for (QChar letter : text) {
        if (!IsSimpleLetter(letter))
            return kUnbounded;
        qreal& advance = m_advances[letter.unicode()];
        if (advance < 0)
            advance = m_metricsF.horizontalAdvance(letter);
        sum += advance;
    }
    // The measured advance is the shaped sum rounded; kerning only narrows.
    return static_cast<int>(std::lround(sum));
}

int CWidestText::Widest(const QStringList& texts) const
{
    std::vector<std::pair<int, const QString*>> bounded;
    bounded.reserve(texts.size());
    for (const QString& text : texts)
        bounded.emplace_back(Bound(text), &text);
    std::sort(bounded.begin(), bounded.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    int widest = 0;
    bool boundsHold = true;
    for (const auto& [bound, text] : bounded) {
        if (boundsHold && bound <= widest)
            break;
        const int width = m_metrics.horizontalAdvance(*text);
        // A font that widens a pair of letters proves the bound wrong: then
        // every text is measured.
        if (bound != kUnbounded && width > bound)
            boundsHold = false;
        widest = std::max(widest, width);
    }
    return widest;
}
