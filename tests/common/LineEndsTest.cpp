/*
 * Checks the conversion between stored text, whose lines end in CR LF, and editor text, whose
 * lines end in a single LF. Texts and caret positions are both taken there and back, since each
 * line end before the caret shifts it by one.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "common/LineEnds.h"

namespace {

struct LineEndCase {
    const wchar_t* stored;
    const char* edited;
};

TEST(LineEndsTest, StoredCrLfIsAnEditorLfAndBack)
{
    const LineEndCase cases[] = {
        {L"", ""},
        {L"one line", "one line"},
        {L"roof\r\nis worn", "roof\nis worn"},
        {L"\r\n\r\nend\r\n", "\n\nend\n"},
        {L"caf\u00e9\r\n", "caf\xc3\xa9\n"},
    };
    for (const LineEndCase& c : cases) {
        EXPECT_EQ(StoredToEditorText(c.stored), QString::fromUtf8(c.edited)) << c.edited;
        EXPECT_EQ(EditorToStoredText(QString::fromUtf8(c.edited)), CString(c.stored)) << c.edited;
    }
}

TEST(LineEndsTest, AnLfAlreadyAfterACrStaysOneLineEnd)
{
    // Putting a CR before every LF without looking would turn the first line end into CR CR LF.
    EXPECT_EQ(EditorToStoredText(QStringLiteral("a\r\nb\nc")), CString(L"a\r\nb\r\nc"));
}

struct CaretCase {
    const wchar_t* stored;
    int storedPosition;
    int editorPosition;
};

TEST(LineEndsTest, CaretPositionsMapAcrossLineEnds)
{
    // The editor position is the stored one less one for each line end passed: 7 with two line
    // ends gives 5.
    const CaretCase cases[] = {
        {L"", 0, 0},
        {L"ab", 2, 2},
        {L"a\r\nb", 3, 2},       // after the line end
        {L"a\r\nb", 1, 1},       // before it
        {L"\r\n\r\nend", 7, 5},  // two line ends before the end
        {L"a\r\nb", 9, 3},       // past the end: the end
    };
    for (const CaretCase& c : cases) {
        EXPECT_EQ(StoredToEditorPosition(c.stored, c.storedPosition), c.editorPosition) << c.storedPosition;
        const QString edited = StoredToEditorText(c.stored);
        // A position past the end can't come back as it was: 9 in a text of 4 characters returns
        // as 4.
        const int back = std::min(c.storedPosition, CString(c.stored).GetLength());
        EXPECT_EQ(EditorToStoredPosition(edited, c.editorPosition), back) << c.editorPosition;
    }
    // Inside a CR LF counts as before it.
    EXPECT_EQ(StoredToEditorPosition(L"a\r\nb", 2), 1);
}

}  // namespace
