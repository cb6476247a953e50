// Every writer's output for text full of control characters, braces and
// characters Windows-1252 cannot hold: a sound RTF file with no raw control
// byte, the text readable in it.
#include <gtest/gtest.h>

#include <random>

#include "reportfiles/ReportKinds.h"
#include "reportfiles/RtfText.h"
#include "reportfiles/RtfWriterFactory.h"
#include "reportfiles/StandardRTFFile.h"
#include "tests/reportfiles/RtfReportFixture.h"

namespace {

// C0 controls, a tab, DEL, the five undefined Windows-1252 positions, braces,
// a backslash, the euro sign and a CJK character.
const std::string kHostile = "A\x01"
                             "B\tC\x1F"
                             "D\x7F"
                             "E\xC2\x81\xC2\x8D\xC2\x8F\xC2\x90\xC2\x9D{}\\\xE2\x82\xAC\xE6\x97\xA5";
// What remains of kHostile after reading: 0x01, 0x1F and 0x7F are dropped, while the tab, the five
// undefined positions, the braces, the backslash and the two wide characters stay.
const std::wstring kReadable = L"AB\tCDE\x81\x8D\x8F\x90\x9D{}\\\x20AC\x65E5";

const RtfWriter kWriters[] = {RtfWriter::Standard,          RtfWriter::FullNarrative, RtfWriter::MajorSystems,
                              RtfWriter::TexasMajorSystems, RtfWriter::Franchise,     RtfWriter::Relocation,
                              RtfWriter::TexasInspection};
const int kStyles[] = {STYLE_4_COLUMN,        STYLE_3_COLUMN,  STYLE_2_COLUMN,
                       STYLE_2_COLUMN_FRENCH, STYLE_NARRATIVE, STYLE_FULL_NARRATIVE};
const int kKinds[] = {RTF_KIND_SUMMARY, RTF_KIND_INSPECTION, RTF_KIND_MAJOR_SYSTEMS};

class HostileTextTest : public RtfReportTest {};

TEST_F(HostileTextTest, EveryWriterWritesASoundFileWithoutRawControlBytes)
{
    // There is one inspection for each style, and the ids are derived so that they cannot collide:
    // a style constant of 2 gives inspection 102, category 1020 and step 10200. The loops below
    // find the inspection again as 100 + style.
    for (const int style : kStyles) {
        const int id = 100 + style;
        AddInspection(id, style, kHostile);
        RunSql(INSPECTION_DATABASE, "UPDATE Inspection SET ClientName = " + Sql(kHostile) +
                                        ", DwellingAddress = " + Sql(kHostile) + ", GeneralComment = " + Sql(kHostile) +
                                        " WHERE InspectionID = " + std::to_string(id));
        AddCategory(id * 10, id, 1, kHostile, kHostile);
        AddStep(id * 100, id * 10, "1", kHostile, "Marginal", kHostile, kHostile);
    }
    // Counts the files really checked, so that the test cannot pass merely because the factory
    // made no writer.
    int written = 0;
    for (const RtfWriter kind : kWriters) {
        for (const int style : kStyles) {
            for (const int part : kKinds) {
                std::unique_ptr<CReportRTFFile> writer = CreateRtfWriter(kind);
                if (!writer)
                    continue;  // not in this version
                // The cast also succeeds for classes derived from CStandardRTFFile; other writers
                // give null and have no such settings. The filter admits any rating, so the
                // "Marginal" step is not filtered away.
                if (auto* standard = dynamic_cast<CStandardRTFFile*>(writer.get())) {
                    standard->SetRatingFilter(L"<All Ratings>");
                    standard->SetIncludePictures(TRUE);
                }
                // All combinations run inside one test, so a failure has to name the one it came
                // from.
                SCOPED_TRACE(testing::Message() << "writer " << int(kind) << ", style " << style << ", kind " << part);
                const std::string rtf =
                    RunWriter(*writer, 100 + style, part, "hostile.rtf", CString::FromUtf8(kHostile));
                ASSERT_FALSE(rtf.empty());
                const RtfCheck check = CheckRtf(rtf);
                EXPECT_TRUE(check.Ok()) << check.problem;
                // The other kinds need only be sound RTF here; the full text is required of the
                // inspection kind alone.
                if (part == RTF_KIND_INSPECTION) {
                    EXPECT_TRUE(check.HasText(kReadable));
                }
                ++written;
            }
        }
    }
    // One writer contributes 6 styles times 3 kinds, which is 18 files, so at least one writer
    // must have been made.
    EXPECT_GE(written, 18);
}

// Random text, escaped and encoded, is always sound RTF that reads back as
// the text less its control characters.
TEST(RtfEscapeLoopTest, RandomTextStaysTextAndReadsBack)
{
    // The fixed seed gives the same sequence in every run, so a failure can be repeated.
    std::mt19937 random(20261219);
    // Mostly the troublesome ranges, some of everything else.
    const auto character = [&random]() -> wchar_t {
        // The ranges are 0 to 0x1F, 0x7F to 0x9F, five characters with a meaning in RTF, 0x20 to
        // 0x7F, 0xA0 to 0x209F, and 0x10000 to 0x1FFFF. The last one needs a wchar_t wider than 16
        // bits.
        switch (random() % 6) {
        case 0:
            return static_cast<wchar_t>(random() % 0x20);
        case 1:
            return static_cast<wchar_t>(0x7F + random() % 0x21);
        case 2:
            return L"\\{}?;"[random() % 5];
        case 3:
            return static_cast<wchar_t>(0x20 + random() % 0x60);
        case 4:
            return static_cast<wchar_t>(0xA0 + random() % 0x2000);
        default:
            return static_cast<wchar_t>(0x10000 + random() % 0x10000);
        }
    };
    for (int round = 0; round < 2000; ++round) {
        CString text;
        for (int length = static_cast<int>(random() % 24); length > 0; --length) {
            const wchar_t ch = character();
            // The first range can yield a zero, which is left out, so a text may be shorter than
            // the length drawn for it.
            if (ch == 0)
                continue;
            text += ch;
        }
        // The blank only ends the control word \rtf1 and is not text. The x is, which is why the
        // expected text below starts with it.
        const std::string rtf = "{\\rtf1 x" + RtfAnsiBytes(EscapeRtfText(text)) + "}";
        const RtfCheck check = CheckRtf(rtf);
        ASSERT_TRUE(check.Ok()) << check.problem << " in " << rtf;
        std::wstring readable;
        // Rebuilds what a reader should see. A return, U+2029, U+00AC and a newline without a
        // return before it each give one line end; in "a\r\nb" the return gives it and the newline
        // is dropped, so the pair counts once. Other control characters vanish, except the tab.
        for (int i = 0; i < text.GetLength(); ++i) {
            const wchar_t ch = text[i];
            if (ch == L'\r' || ch == 0x2029 || ch == 0x00AC || (ch == L'\n' && (i == 0 || text[i - 1] != L'\r')))
                readable += L'\n';
            else if (ch == L'\t' || (ch >= 0x20 && ch != 0x7F))
                readable += ch;
        }
        ASSERT_EQ(check.text, L"x" + readable) << rtf;
    }
}

}  // namespace
