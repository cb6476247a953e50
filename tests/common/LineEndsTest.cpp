#include <gtest/gtest.h>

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
    EXPECT_EQ(EditorToStoredText(QStringLiteral("a\r\nb\nc")), CString(L"a\r\nb\r\nc"));
}

}  // namespace
