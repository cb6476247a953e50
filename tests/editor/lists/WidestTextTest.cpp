// The widest text of a column, measuring few, comes out as measuring every
// text: texts of few wide letters against many narrow ones, kerned pairs,
// letters beyond Latin, repeats and empty texts, in a few fonts.
#include <gtest/gtest.h>

#include <algorithm>

#include <QApplication>
#include <QFontMetrics>

#include "editor/lists/WidestText.h"

namespace {

int MeasureEvery(const QFont& font, const QStringList& texts)
{
    const QFontMetrics metrics(font);
    int widest = 0;
    for (const QString& text : texts)
        widest = std::max(widest, metrics.horizontalAdvance(text));
    return widest;
}

QFont Font(const char* family, int pixelSize, bool bold)
{
    QFont font(QString::fromLatin1(family));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

const QStringList kCases[] = {
    {QStringLiteral("WWWW"), QStringLiteral("iiiiiiiiii")},
    {QStringLiteral("iiiiiiiiii"), QStringLiteral("WWWW")},
    {QStringLiteral("iiiiiiiiiiiiiiiiiiii"), QStringLiteral("WWWW"), QStringLiteral("mmmmm")},
    {QStringLiteral("AVAVAVAV"), QStringLiteral("WAVE To."), QStringLiteral("Ty, Yo.")},
    {QStringLiteral("Client 1"), QStringLiteral("Client 4999"), QStringLiteral("Client 5000"),
     QStringLiteral("Client 111")},
    {QStringLiteral("Hopkins MN 55343"), QStringLiteral("Hopkins MN 55343"), QString(), QStringLiteral("Hopkins")},
    {QStringLiteral("Straße Ærø"), QStringLiteral("Strasse Aero"), QStringLiteral("ﬁﬂ"), QStringLiteral("fifl")},
    {QStringLiteral("日本語"), QStringLiteral("Tokyo"), QStringLiteral("e\u0301e\u0301"), QStringLiteral("\U0001F600")},
    {QString(), QString()},
    {},
};

TEST(WidestTextTest, ComesOutAsMeasuringEveryText)
{
    const QFont fonts[] = {QApplication::font(), Font("Liberation Sans", 13, false), Font("Liberation Serif", 17, true),
                           Font("Liberation Mono", 11, false)};
    for (const QFont& font : fonts) {
        for (const QStringList& texts : kCases) {
            SCOPED_TRACE(font.family().toStdString() + ": " + texts.join(QStringLiteral(" | ")).toStdString());
            EXPECT_EQ(CWidestText(font).Widest(texts), MeasureEvery(font, texts));
        }
    }
}

// A column of many texts of mixed letters, where the widest stands among
// texts of about its length.
TEST(WidestTextTest, ComesOutAsMeasuringEveryTextInALongColumn)
{
    const QString letters = QStringLiteral("iIl1.WMmw@ Ae0");
    QStringList texts;
    for (int row = 0; row < 2000; ++row) {
        QString text;
        for (int i = 0; i < 8 + row % 7; ++i)
            text += letters[(row * 7 + i * i) % letters.size()];
        texts.append(text);
    }
    const QFont font = Font("Liberation Sans", 13, false);
    EXPECT_EQ(CWidestText(font).Widest(texts), MeasureEvery(font, texts));
}

}  // namespace
