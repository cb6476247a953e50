// Every layout written from inspections whose fields, comments, owner
// information and options' texts hold characters outside ASCII: the file is
// ASCII only, declares its code page, gives every Unicode word its fallback
// as a hexadecimal character, and reads back as typed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>

#include "tests/reportfiles/EveryLayoutFixture.h"

namespace {

using CharacterEncodingTest = EveryLayoutTest;

TEST_F(CharacterEncodingTest, EveryLayoutIsAsciiAndReadsBackAsTyped)
{
    AddLayoutInspections();
    AddForeignTexts();
    const std::wstring texts[] = {CString::FromUtf8(kForeignNames).str(), CString::FromUtf8(kForeignSymbols).str(),
                                  CString::FromUtf8(kForeignBeyond).str()};
    for (const LayoutFile& file : EveryLayout()) {
        SCOPED_TRACE(file.name);
        const std::string rtf = Write(file);
        EXPECT_EQ(rtf.rfind("{\\rtf1\\ansi\\ansicpg1252\\deff", 0), 0u);
        EXPECT_TRUE(std::all_of(rtf.begin(), rtf.end(), [](char ch) { return static_cast<unsigned char>(ch) < 128; }));
        // The reader refuses a Unicode word without its "\'3f" and a "\'hh"
        // that is no character of the code page.
        const RtfCheck check = CheckRtf(rtf);
        ASSERT_TRUE(check.Ok()) << check.problem;
        const auto unicodeWords = std::count_if(check.words.begin(), check.words.end(), [](const std::string& word) {
            return word.size() > 1 && word[0] == 'u' &&
                   (word[1] == '-' || std::isdigit(static_cast<unsigned char>(word[1])));
        });
        EXPECT_GE(unicodeWords, 4);
        EXPECT_GE(CountOf(rtf, "\\'3f"), unicodeWords);
        for (const std::wstring& text : texts)
            EXPECT_TRUE(check.HasText(text)) << CString(text).ToUtf8();
    }
}

}  // namespace
