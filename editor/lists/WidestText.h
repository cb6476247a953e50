// The widest of a column's texts as the font measures them, measuring few.
// A text is no wider than its letters' own advances added up, so the texts
// are measured from the largest such bound down, and no further once none
// left could beat the widest measured so far.
#pragma once

#include <array>
#include <climits>

#include <QFontMetrics>
#include <QString>
#include <QStringList>

class CWidestText {
public:
    explicit CWidestText(const QFont& font);

    // The widest horizontalAdvance of the texts, 0 for none.
    int Widest(const QStringList& texts) const;

private:
    static constexpr int kUnbounded = INT_MAX;
    // Upper bound of the text's advance; kUnbounded where a letter lies
    // outside the simple Latin range that shapes letter by letter.
    int Bound(const QString& text) const;

    QFontMetrics m_metrics;
    QFontMetricsF m_metricsF;
    mutable std::array<qreal, 0x300> m_advances;  // of each simple letter, -1 until asked
};
