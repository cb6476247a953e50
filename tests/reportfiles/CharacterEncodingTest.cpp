// Every layout written from inspections whose fields, comments, owner
// information and options' texts hold characters outside ASCII: the file is
// ASCII only, declares its code page, gives every Unicode word its fallback
// as a hexadecimal character, and reads back as typed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>

#include "tests/reportfiles/EveryLayoutFixture.h"
#include "tests/support/OwnerRecord.h"

namespace {

// Windows-1252 letters beside ASCII punctuation, Windows-1252 symbols above
// 127, and characters the code page cannot hold.
const std::string kNames = "O'Brien & S\xC3\xB8n, Zo\xC3\xAB";
const std::string kSymbols =
    "\xC2\xB0"
    "F \xC2\xBD \xC2\xB1 \xE2\x80\x94 \xE2\x80\x9Cquoted\xE2\x80\x9D \xE2\x80\xA2 \xE2\x84\xA2";
const std::string kBeyond = "\xE2\x89\xA5 \xE2\x9C\x93 \xCE\xA9 \xE5\x8C\x97";
const std::string kAll = kNames + " " + kSymbols + " " + kBeyond;

class CharacterEncodingTest : public EveryLayoutTest {
protected:
    // The texts in every field and comment the layouts print, after what
    // each already holds (the markers and "---" the layouts read stay).
    void AddForeignTexts()
    {
        const std::string all = Sql(" " + kAll);
        RunSql(INSPECTION_DATABASE, "UPDATE Inspection SET ClientName = " + Sql(kNames) +
                                        ", DwellingAddress = DwellingAddress || " + all +
                                        ", GeneralComment = GeneralComment || " + all +
                                        ", InspectionNum = InspectionNum || " + Sql(" " + kNames));
        RunSql(INSPECTION_DATABASE, "UPDATE Category SET CategoryComments = CategoryComments || " + all);
        RunSql(INSPECTION_DATABASE, "UPDATE Step SET Comments = Comments || " + all);
        SetOption("String4", Sql("Footer " + kAll));
        SetOption("String5", Sql("Legal " + kAll));
        SetOption("SummaryDisclaimer", Sql("Disclaimer " + kAll));
        StoreOwnerRecord(L"Zo\u00EB S\u00F8n#TX1234", CString::FromUtf8(kNames).str(),
                         L"1 Main St\r\nSuite 2\r\nBox 3\r\nSpringfield \u2265 \u00BD", L"555-0100 \u2022");
    }
};

TEST_F(CharacterEncodingTest, EveryLayoutIsAsciiAndReadsBackAsTyped)
{
    AddLayoutInspections();
    AddForeignTexts();
    const std::wstring texts[] = {CString::FromUtf8(kNames).str(), CString::FromUtf8(kSymbols).str(),
                                  CString::FromUtf8(kBeyond).str()};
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
