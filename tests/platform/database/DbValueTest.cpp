/*
 * Checks how a CDbValue made from one kind of value reads as another, and how dates become stored
 * text and are parsed back. Text that is no number reads as 0 and a null reads as empty text,
 * neither being an error.
 */
#include <gtest/gtest.h>

#include "platform/database/DbDate.h"
#include "platform/database/DbValue.h"

namespace {

TEST(DbValueTest, ConvertsBetweenStorageClasses)
{
    EXPECT_EQ(CDbValue(L"42").AsInteger(), 42);
    EXPECT_EQ(CDbValue(L" 7 ").AsInteger(), 7);
    EXPECT_EQ(CDbValue(L"seven").AsInteger(), 0);
    // Rounding half up would give 3 here, and cutting off the fraction would give 3 for the next
    // value.
    EXPECT_EQ(CDbValue(2.5).AsInteger(), 2);  // half to even
    EXPECT_EQ(CDbValue(3.5).AsInteger(), 4);
    EXPECT_DOUBLE_EQ(CDbValue(L"1.28").AsReal(), 1.28);
    EXPECT_EQ(CDbValue(12).AsText().ToUtf8(), "12");
    EXPECT_EQ(CDbValue(0.6).AsText().ToUtf8(), "0.6");
    EXPECT_EQ(CDbValue().AsText().ToUtf8(), "");
    EXPECT_TRUE(CDbValue().IsNull());
    EXPECT_EQ(CDbValue(CByteArray{1, 2}).AsBlob(), (CByteArray{1, 2}));
}

TEST(DbDateTest, RoundTripsTheStoredForm)
{
    SYSTEMTIME time;
    time.wYear = 2024;
    time.wMonth = 2;
    time.wDay = 29;
    time.wHour = 7;
    time.wMinute = 5;
    time.wSecond = 9;
    const CString text = FormatDbDate(time);
    EXPECT_EQ(text.ToUtf8(), "2024-02-29 07:05:09");
    SYSTEMTIME back;
    ASSERT_TRUE(ParseDbDate(text, back));
    EXPECT_EQ(back.wYear, 2024);
    EXPECT_EQ(back.wMonth, 2);
    EXPECT_EQ(back.wDay, 29);
    // The weekday was not set before formatting and is not in the text, so the parser works it out
    // from the date; SYSTEMTIME counts from Sunday as 0.
    EXPECT_EQ(back.wDayOfWeek, 4);  // a Thursday
    EXPECT_EQ(back.wHour, 7);
    EXPECT_EQ(back.wMinute, 5);
    EXPECT_EQ(back.wSecond, 9);
}

TEST(DbDateTest, TakesShortFormsAndRefusesOthers)
{
    SYSTEMTIME time;
    ASSERT_TRUE(ParseDbDate(L"2023-06-01", time));
    EXPECT_EQ(time.wHour, 0);
    ASSERT_TRUE(ParseDbDate(L"2023-06-01T10:20:30.250", time));
    EXPECT_EQ(time.wMilliseconds, 250);
    SYSTEMTIME untouched;
    // A marker year: a refused text must leave the caller's time as it was.
    untouched.wYear = 1999;
    for (const wchar_t* bad : {L"2023-02-30 10:00:00", L"2023-1-5", L"garbage", L"2023-06-01 25:00:00", L""}) {
        EXPECT_FALSE(ParseDbDate(bad, untouched)) << CString(bad).ToUtf8();
        EXPECT_EQ(untouched.wYear, 1999);
    }
}

}  // namespace
