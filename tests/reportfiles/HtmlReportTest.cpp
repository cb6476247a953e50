// The HTML report: its elements' markup, and the pages of a fixture
// inspection read back as a browser reads them.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QTextDocument>
#include <QUrl>

#include "datastore/InspectionTable.h"
#include "reportfiles/HTMLReport.h"
#include "reportfiles/HtmlElements.h"
#include "reportfiles/HtmlPageFile.h"
#include "reportfiles/HtmlText.h"
#include "tests/reportfiles/HtmlNesting.h"
#include "tests/reportfiles/RtfReportFixture.h"
#include "tests/support/OrientedJpeg.h"

namespace {

// One element and the exact markup it must render. The case holds a function rather than the
// element because GoogleTest copies its parameters and a unique_ptr cannot be copied.
struct RenderCase {
    const char* name;
    std::function<std::unique_ptr<CHTMLElement>()> make;
    const wchar_t* markup;
};

// A table with one row and one cell holding "x". A spacing or padding of -1 leaves that attribute
// out of the markup.
std::unique_ptr<CHTMLElement> TableOf(int width, bool percent, int spacing, int padding)
{
    auto table = std::make_unique<CHTMLTable>();
    table->m_nWidth = width;
    table->m_bWidthInPercent = percent;
    table->m_nCellSpacing = spacing;
    table->m_nCellPadding = padding;
    auto row = std::make_unique<CHTMLRow>();
    auto cell = std::make_unique<CHTMLCell>();
    cell->AddChild(std::make_unique<CHTMLText>(L"x"));
    // Ownership passes upwards with each move, so the cell must have its text before it goes into
    // the row, and the row its cell before it goes into the table.
    row->AddChild(std::move(cell));
    table->AddChild(std::move(row));
    return table;
}

class HtmlRenderTest : public ::testing::TestWithParam<RenderCase> {};

TEST_P(HtmlRenderTest, WritesTheElementsMarkup)
{
    // The comparison is exact, so the blank in "COLSPAN =1" and the newlines after a table row are
    // part of what is held fixed.
    EXPECT_EQ(GetParam().make()->Render().str(), GetParam().markup);
}

INSTANTIATE_TEST_SUITE_P(
    Elements, HtmlRenderTest,
    ::testing::Values(
        RenderCase{"Document", [] { return std::make_unique<CHTMLDocument>(L"T"); },
                   L"<html><head><title>T</title></head><body></body></html>"},
        RenderCase{"HeadingCentred", [] { return std::make_unique<CHTMLHeading>(3, L"H", 1); },
                   L"<H3 ALIGN=\"CENTER\">H</H3>"},
        RenderCase{"HeadingRight", [] { return std::make_unique<CHTMLHeading>(2, L"H", 2); },
                   L"<H2 ALIGN=\"RIGHT\">H</H2>"},
        RenderCase{"HeadingUnaligned", [] { return std::make_unique<CHTMLHeading>(1, L"H"); }, L"<H1>H</H1>"},
        RenderCase{"TextAllFlags", [] { return std::make_unique<CHTMLText>(L"t", true, true, true, true); },
                   L"<CENTER><U><I><B>t</B></I></U></CENTER>"},
        RenderCase{"Break", [] { return std::make_unique<CHTMLBreak>(); }, L"<BR>"},
        RenderCase{"TablePercent", [] { return TableOf(100, true, -1, -1); },
                   L"<TABLE WIDTH=100%  BORDER=0><TR><TD VALIGN=TOP ALIGN=LEFT COLSPAN =1>x</TD></TR>\n\n\n</TABLE>"},
        RenderCase{"TablePixelsWithSpacing", [] { return TableOf(300, false, 2, 4); },
                   L"<TABLE WIDTH=300  BORDER=0 CELLSPACING=2 CELLPADING=4><TR><TD VALIGN=TOP ALIGN=LEFT COLSPAN =1>x"
                   L"</TD></TR>\n\n\n</TABLE>"},
        RenderCase{"HeaderCell",
                   [] {
                       // Without the data flag the cell is a TH. Vertical alignment 2 is BOTTOM
                       // and horizontal alignment 1 is CENTER.
                       auto cell = std::make_unique<CHTMLCell>();
                       cell->m_bDataCell = false;
                       cell->m_nVerticalAlignment = 2;
                       cell->m_nHorizontalAlignment = 1;
                       cell->m_nColumnSpan = 3;
                       return cell;
                   },
                   L"<TH VALIGN=BOTTOM ALIGN=CENTER COLSPAN =3></TH>"},
        RenderCase{"Image", [] { return std::make_unique<CHTMLImage>(L"roof.jpg"); },
                   L"<img src=\"roof.jpg\" alt=\"Step Picture\" style=\"max-width:100%\">"},
        RenderCase{"ThreeColumnRedRow",
                   [] {
                       // In three columns the rating, materials and comments share the last cell:
                       // "Poor" gets a full stop and a blank, then "Asphalt.  " and "Worn" follow.
                       // The red flag wraps them in a font tag and in bold, and a spacer row
                       // across the three columns comes after.
                       auto row = std::make_unique<CHTMLStepRow>();
                       row->m_strNumber = L"1.1";
                       row->m_strTitle = L"Roof";
                       row->m_strRating = L"Poor";
                       row->m_strMaterials = L"Asphalt.  ";
                       row->m_strComments = L"Worn";
                       row->m_bRed = true;
                       return row;
                   },
                   L"<TR><TD VALIGN=TOP ALIGN=LEFT>1.1</TD><TD VALIGN=TOP ALIGN=LEFT>Roof</TD><TD VALIGN=TOP "
                   L"ALIGN=LEFT><font color=\"#FF0000\"><B>Poor. Asphalt.  Worn</B></font></TD></TR>"
                   L"<TR><TD COLSPAN=3><FONT SIZE=2>&nbsp;</FONT></TD></TR>"},
        RenderCase{"ThreeColumnUnratedRowClosesNothingItDidNotOpen",
                   [] {
                       // With no rating there is no ". " before the comments, and with no flag set
                       // neither a start nor an end tag for colour or bold.
                       auto row = std::make_unique<CHTMLStepRow>();
                       row->m_strNumber = L"1";
                       row->m_strTitle = L"T";
                       row->m_strComments = L"c";
                       return row;
                   },
                   L"<TR><TD VALIGN=TOP ALIGN=LEFT>1</TD><TD VALIGN=TOP ALIGN=LEFT>T</TD><TD VALIGN=TOP "
                   L"ALIGN=LEFT>c</TD></TR><TR><TD COLSPAN=3><FONT SIZE=2>&nbsp;</FONT></TD></TR>"},
        RenderCase{
            "FourColumnBoldRowWithPictureBefore",
            [] {
                // In four columns the number and title share the first cell, and the bold flag
                // covers the rating alone. The picture takes a row of its own across the four
                // columns, placed first because m_bPictureBefore is set.
                auto row = std::make_unique<CHTMLStepRow>();
                row->m_strNumber = L"2";
                row->m_strTitle = L"Siding";
                row->m_strRating = L"Marginal";
                row->m_strMaterials = L"Wood";
                row->m_strComments = L"Loose";
                row->m_bFourColumn = true;
                row->m_bBold = true;
                row->m_strPictureSrc = L"s.gif";
                row->m_bPictureBefore = true;
                return row;
            },
            L"<TR><TD VALIGN=TOP COLSPAN=4 ALIGN=LEFT><img src=\"s.gif\" alt=\"Step Picture\" style=\"max-width:100%\"></TD></TR>"
            L"<TR><TD VALIGN=TOP ALIGN=LEFT>2 Siding</TD><TD VALIGN=TOP ALIGN=LEFT>Wood</TD><TD VALIGN=TOP "
            L"ALIGN=LEFT><B>Marginal</B></TD><TD VALIGN=TOP ALIGN=LEFT>Loose</TD></TR>"
            L"<TR><TD COLSPAN=4><FONT SIZE=2>&nbsp;</FONT></TD></TR>"}),
    [](const ::testing::TestParamInfo<RenderCase>& info) { return std::string(info.param.name); });

TEST(HtmlTextTest, EscapesSpecialsTurnsEveryLineEndIntoOneBreakAndWritesAscii)
{
    EXPECT_EQ(HtmlUserText(L"a<b>&\"c\"").str(), L"a&lt;b&gt;&amp;&quot;c&quot;");
    EXPECT_EQ(HtmlUserText(L"1\r\n2\r3\n4\u20295").str(), L"1<BR>2<BR>3<BR>4<BR>5");
    // Characters beyond ASCII become decimal references, which makes the page independent of the
    // encoding a browser assumes.
    EXPECT_EQ(HtmlPageBytes(L"caf\u00E9 \u20AC \u65E5"), "caf&#233; &#8364; &#26085;");
    // A bare # in a link would start a fragment and cut the file name short, so it has to be
    // encoded.
    EXPECT_EQ(PercentEncode(L"roof #1.jpg").str(), L"roof%20%231.jpg");
}

// Surrogates from UTF-16 input: a pair, a lone high before a blank, a high
// before another pair, a lone low and a lone high at the very end.
const std::wstring kSurrogateText = std::wstring(L"a\u00E9") + wchar_t(0xD83D) + wchar_t(0xDE00) + L"b" +
                                    wchar_t(0xD83D) + L" " + wchar_t(0xD83D) + wchar_t(0xD83D) + wchar_t(0xDE01) +
                                    wchar_t(0xDE02) + L"<" + wchar_t(0xD83D);

TEST(HtmlTextTest, SurrogatePairsBecomeOneReferenceAndLoneOnesTheirOwn)
{
    // 0xD83D and 0xDE00 combine to 0x10000 + 0x3D * 0x400 + 0x200 = 128512. A half without its
    // partner keeps its own value, 55357 or 56834. The < passes unchanged, because this step
    // encodes finished markup and HtmlUserText does the escaping.
    EXPECT_EQ(HtmlPageBytes(CString(kSurrogateText)), "a&#233;&#128512;b&#55357; &#55357;&#128513;&#56834;<&#55357;");
}

TEST(HtmlTextTest, ThePageBytesAreTheSameHoweverThePageIsCut)
{
    const std::string whole = HtmlPageBytes(CString(kSurrogateText));
    // The cuts run from 0 to the full length, so an empty first or second part is tried too, as
    // well as a cut between the halves of a pair.
    for (size_t cut = 0; cut <= kSurrogateText.size(); ++cut) {
        HtmlPageEncoder encoder;
        encoder.Add(std::wstring_view(kSurrogateText).substr(0, cut));
        std::string bytes = encoder.TakeBytes();
        encoder.Add(std::wstring_view(kSurrogateText).substr(cut));
        // The text ends in a high surrogate, which might still have found its partner in a further
        // Add. Finish tells the encoder that nothing more comes, and only then are the last bytes
        // taken.
        encoder.Finish();
        EXPECT_EQ(bytes + encoder.TakeBytes(), whole) << "cut at " << cut;
    }
    // Given one character at a time, every pair is split over two calls, and taking the bytes in
    // between must not lose the half that is waiting.
    HtmlPageEncoder oneByOne;
    std::string bytes;
    for (const wchar_t character : kSurrogateText) {
        oneByOne.Add(std::wstring_view(&character, 1));
        bytes += oneByOne.TakeBytes();
    }
    oneByOne.Finish();
    EXPECT_EQ(bytes + oneByOne.TakeBytes(), whole);
}

class HtmlReportTest : public RtfReportTest {
protected:
    // Builds the fixture inspection's pages into an export folder; the
    // folder's files by name.
    std::string Export(int style)
    {
        AddFixtureInspection(style);
        // The folder has to exist before Build, because the report does not make it.
        device.MakeFolder("Out");
        const auto inspection = LoadInspection(42);
        CHTMLReport report(*inspection, false, L"\\Out");
        // ASSERT_TRUE returns without a value and so cannot be used in a function that returns a
        // string. If Build fails, the test is marked as failed and goes on.
        EXPECT_TRUE(report.Build());
        return device.ReadFile("Out/inspection.htm");
    }
    // Qt parses the markup and decodes the references, so the result is the text a reader would
    // see. Latin-1 is enough for reading the bytes, since the pages hold only ASCII.
    static QString PlainText(const std::string& page)
    {
        QTextDocument document;
        document.setHtml(QString::fromLatin1(page.c_str()));
        return document.toPlainText();
    }
};

TEST_F(HtmlReportTest, ThePagesReadBackWithTheirTextsIntactAndTheirLinksResolve)
{
    const std::string page = Export(STYLE_2_COLUMN);
    // The byte is taken as unsigned, since as a signed char a value above 0x7F would be negative
    // and pass the comparison.
    for (unsigned char byte : page)
        ASSERT_LT(byte, 0x80) << "the pages are ASCII";
    const QString text = PlainText(page);
    // In this layout the second category titled "Roof" is written as well, so its text is expected
    // here.
    for (const char* expected : {"Worn {edge} near C:\\temp\\new", "2 storey \u00E9 \u20AC \u65E5", "Jo {Client}",
                                 "GENERAL INFORMATION", "Roof {comments}", "DUPLICATE TITLE TEXT"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected;

    const std::string toc = device.ReadFile("Out/toc.htm");
    const QRegularExpression link("HREF=\"inspection\\.htm#([^\"]*)\"");
    QStringList anchors;
    // The loop has no step expression; it.next() in the body moves it on.
    for (auto it = link.globalMatch(QString::fromLatin1(toc.c_str())); it.hasNext();) {
        // The link is percent-encoded but the NAME of its target is not, so it is decoded before
        // the two are compared.
        const QString anchor = QUrl::fromPercentEncoding(it.next().captured(1).toLatin1());
        anchors << anchor;
        EXPECT_NE(page.find("NAME=\"" + anchor.toStdString() + "\""), std::string::npos) << anchor.toStdString();
    }
    // Two categories share the title "Roof". The second anchor gets the suffix -2, otherwise both
    // links would lead to the first.
    EXPECT_TRUE(anchors.contains("Roof"));
    EXPECT_TRUE(anchors.contains("Roof-2"));
}

TEST_F(HtmlReportTest, UserTextIsEscapedAndLineEndsBecomeBreaks)
{
    // The setup is written out instead of calling Export, because the extra step has to be added
    // between the fixture and Build.
    AddFixtureInspection(STYLE_2_COLUMN);
    AddStep(601, 20, "2.3", "Gutters <b>", "Marginal", "Leaks & <script>x</script>\r\nsecond");
    device.MakeFolder("Out");
    const auto inspection = LoadInspection(42);
    CHTMLReport report(*inspection, false, L"\\Out");
    ASSERT_TRUE(report.Build());
    const std::string page = device.ReadFile("Out/inspection.htm");
    // The return and newline in the comment give one <BR>, and that tag is not escaped along with
    // the user's own angle brackets.
    EXPECT_NE(page.find("Leaks &amp; &lt;script&gt;x&lt;/script&gt;<BR>second"), std::string::npos);
    EXPECT_EQ(page.find("<script>"), std::string::npos);
    // Read as a browser would, the title shows its "<b>" as characters instead of turning bold.
    EXPECT_TRUE(PlainText(page).contains("Gutters <b>"));
}

TEST_F(HtmlReportTest, TheExportCopiesEachPictureOnceAndKeepsSameNamedPicturesApart)
{
    AddFixtureInspection(STYLE_4_COLUMN);
    device.MakeFolder("My Documents/sub");
    // This has the same file name as the fixture's roof.jpg but lies in another folder, so the two
    // would overwrite each other in the flat export folder.
    WriteJpeg("My Documents/sub/roof.jpg", 8, 8);
    AddStep(602, 20, "2.4", "Fascia", "Marginal", "Other roof", "", "\\My Documents\\sub\\roof.jpg");
    device.MakeFolder("Out");
    const auto inspection = LoadInspection(42);
    CHTMLReport report(*inspection, false, L"\\Out");
    ASSERT_TRUE(report.Build());
    const std::string page = device.ReadFile("Out/inspection.htm");
    // The first roof.jpg keeps its name and the second is stored as roof-2.jpg. Comparing the
    // bytes shows that neither was overwritten or swapped.
    EXPECT_EQ(device.ReadFile("Out/roof.jpg"), device.ReadFile("My Documents/roof.jpg"));
    EXPECT_EQ(device.ReadFile("Out/roof-2.jpg"), device.ReadFile("My Documents/sub/roof.jpg"));
    EXPECT_EQ(device.ReadFile("Out/siding.gif"), device.ReadFile("My Documents/siding.gif"));
    EXPECT_NE(page.find("src=\"roof.jpg\""), std::string::npos);
    EXPECT_NE(page.find("src=\"roof-2.jpg\""), std::string::npos);
    // The four-column layout throughout: its header and every row.
    EXPECT_NE(page.find("Material Type"), std::string::npos);
    EXPECT_EQ(page.find("<TH VALIGN=TOP ALIGN=LEFT COLSPAN =1>Step #"), std::string::npos);
    EXPECT_NE(page.find("INSPECTION AGREEMENT"), std::string::npos);
}

// A step picture deleted after it was attached, a text file named as a
// picture and a photo whose header reads but whose data do not decode: none
// is copied nor shown, and one message at the end names them with why. The
// readable pictures are exported as before.
TEST_F(HtmlReportTest, TheExportNamesThePicturesItLeavesOutOnceAtTheEnd)
{
    AddFixtureInspection(STYLE_4_COLUMN);
    // The extension promises a picture but the content is plain text, so the file has to be judged
    // by its content.
    device.WriteFile("My Documents/notes.jpg", "Shopping list, not a picture.");
    device.WriteFile("My Documents/broken.jpg", MakeUndecodableJpeg(MarkedCornerPicture(64, 48), 1).toStdString());
    AddStep(602, 20, "2.4", "Fascia", "Marginal", "Gone", "", "\\My Documents\\gone.jpg");
    AddStep(603, 20, "2.5", "Soffit", "Marginal", "Notes", "", "\\My Documents\\notes.jpg");
    // Step 604 names the same file as step 602, yet the message below must list it once.
    AddStep(604, 20, "2.6", "Eaves", "Marginal", "Gone again", "", "\\My Documents\\gone.jpg");
    AddStep(605, 20, "2.7", "Gutter", "Marginal", "Broken", "", "\\My Documents\\broken.jpg");
    device.MakeFolder("Out");
    const auto inspection = LoadInspection(42);
    CHTMLReport report(*inspection, false, L"\\Out");
    // Pictures that are left out do not make the export fail: Build still succeeds.
    ASSERT_TRUE(report.Build());

    const std::string page = device.ReadFile("Out/inspection.htm");
    EXPECT_EQ(page.find("notes.jpg"), std::string::npos);
    EXPECT_EQ(page.find("gone.jpg"), std::string::npos);
    EXPECT_EQ(page.find("broken.jpg"), std::string::npos);
    EXPECT_FALSE(device.Exists("Out/notes.jpg"));
    EXPECT_FALSE(device.Exists("Out/broken.jpg"));
    EXPECT_NE(page.find("src=\"roof.jpg\""), std::string::npos);
    const auto messages = ui.Messages();
    ASSERT_EQ(messages.size(), 1u);
    // The names stand in the order in which the steps first use them. A file that is not there has
    // a reason of its own, while the text file and the undecodable photo share one.
    EXPECT_EQ(messages[0].text, L"The report leaves out these pictures:"
                                L"\r\n\\My Documents\\gone.jpg (the file cannot be found)"
                                L"\r\n\\My Documents\\notes.jpg (the file is not a picture that can be read)"
                                L"\r\n\\My Documents\\broken.jpg (the file is not a picture that can be read)");
}

TEST_F(HtmlReportTest, ShownPagesGoToTheProgramFolderAndLinkThePicturesWhereTheyAre)
{
    AddFixtureInspection(STYLE_2_COLUMN);
    const auto inspection = LoadInspection(42);
    // With the second argument true the pages are for showing and no export folder is given, so
    // they go to the program folder.
    CHTMLReport report(*inspection, true, CString());
    ASSERT_TRUE(report.Build());
    const std::string page = device.ReadFile("Program Files/Velmora/inspection.htm");
    // Shown pages link to the original file instead of a copy, so the expected source is the file
    // URL of its path on the host, fully encoded.
    const std::string expected =
        QUrl::fromLocalFile(QString::fromStdString(device.HostPath("My Documents/roof.jpg").string()))
            .toString(QUrl::FullyEncoded)
            .toStdString();
    EXPECT_NE(page.find("src=\"" + expected + "\""), std::string::npos);
    EXPECT_TRUE(device.Exists("Program Files/Velmora/toc.htm"));
}

TEST_F(HtmlReportTest, APageWrittenPartByPartHasTheBytesOfTheWholeDocument)
{
    // Well over one block of the file, with surrogate pairs cut between children.
    CHTMLDocument document(L"T\u00E9");
    // One text ends with a high surrogate and the next begins with its low one. For even i they
    // meet and must become one reference across two children; for odd i the flag puts a tag
    // between them, and both stay alone.
    for (int i = 0; i < 4000; ++i) {
        document.AddChild(std::make_unique<CHTMLText>(L"caf\u00E9 " + CString(std::to_wstring(i)) +
                                                      CString(std::wstring(1, wchar_t(0xD83D)))));
        document.AddChild(std::make_unique<CHTMLText>(CString(std::wstring(1, wchar_t(0xDE00))) + L" \u65E5", i % 2));
        document.AddChild(std::make_unique<CHTMLBreak>());
    }
    // The expected bytes must be taken first, because ReleaseChildrenInto empties the document.
    const std::string expected = HtmlPageBytes(document.Render());
    device.MakeFolder("Out");
    CHtmlPageFile page(device.HostPath("Out/page.htm"));
    ASSERT_TRUE(page.IsOpen());
    page.Add(document.RenderHead());
    // The children's markup is handed over piece by piece, between the head and the tail, which
    // have to be added separately in this order.
    document.ReleaseChildrenInto([&page](const CString& markup) { page.Add(markup); });
    page.Add(CHTMLDocument::RenderTail());
    ASSERT_TRUE(page.Commit()) << page.ErrorText().ToUtf8();
    // Makes sure that the document is big enough for the page to be written in more than one
    // block.
    EXPECT_GT(expected.size(), 128u * 1024u);
    EXPECT_EQ(device.ReadFile("Out/page.htm"), expected);
    EXPECT_EQ(document.Render(), document.RenderHead() + CHTMLDocument::RenderTail()) << "the children were let go";
}

// Exports the fixture inspection into folder, expecting the export to fail
// with one message naming its report page as not written.
class HtmlRefusedTest : public HtmlReportTest {
protected:
    // A failed ASSERT in here ends only this helper, not the test that called it, so the checks
    // after the call still run.
    void ExpectRefused(const wchar_t* folder)
    {
        AddFixtureInspection(STYLE_2_COLUMN);
        const auto inspection = LoadInspection(42);
        CHTMLReport report(*inspection, false, folder);
        EXPECT_FALSE(report.Build());
        // Stops before Messages()[0] is read from an empty list. It also demands that one failed
        // page gives one message and no more.
        ASSERT_EQ(ui.Messages().size(), 1u);
        // Find returns -1 when the text is absent. Only the part with the path is compared, so the
        // reason that follows it may vary.
        EXPECT_NE(ui.Messages()[0].text.Find(CString(folder) + L"\\inspection.htm could not be written"), -1)
            << ui.Messages()[0].text.ToUtf8();
    }
};

TEST_F(HtmlRefusedTest, APageThatCannotBePutInPlaceIsShownAndLeavesNoPartOfIt)
{
    device.MakeFolder("Out/inspection.htm/inside");  // a folder stands where the page should go
    ExpectRefused(L"\\Out");
    // Looks for file names that start with a dot, the mark of a temporary file that was not
    // removed after the failure.
    for (const auto& entry : std::filesystem::directory_iterator(device.HostPath("Out")))
        EXPECT_NE(entry.path().filename().string().front(), '.') << "temporary file left: " << entry.path();
    // Once the report page has failed, the contents page is not left behind on its own.
    EXPECT_FALSE(device.Exists("Out/toc.htm"));
    // The folder that stood in the way must survive with its contents; the export may not clear it
    // to make room.
    EXPECT_TRUE(device.Exists("Out/inspection.htm/inside"));
}

TEST_F(HtmlRefusedTest, AnExportFolderThatIsNotThereIsShownAndNotMade)
{
    // The export must fail without creating the folder.
    ExpectRefused(L"\\No Such Folder");
    EXPECT_FALSE(device.Exists("No Such Folder"));
}

// A piece of markup, and whether HtmlNestingFault should return an empty string for it.
struct NestingCase {
    const char* markup;
    bool nests;
};

// The strict reading the pages are held to finds what a browser would mend.
TEST(HtmlNestingTest, FindsTagsClosedThatWereNotOpenedOrLeftOpen)
{
    // The first two must pass: BR and P need no end tag, and a > inside a quoted value does not
    // end the tag. The others each hold a single kind of fault.
    const NestingCase cases[] = {
        {"<html><body><TABLE><TR><TD>a<BR>b<P><P></TD></TR></TABLE></body></html>", true},
        {"<a HREF=\"x.htm#a>b\">t</a><img src=\"r.jpg\" alt=\"x\">", true},
        {"<TD>c</B></font></TD>", false},  // closes what it never opened
        {"<TD><B>c</TD>", false},          // ends the cell with the bold open
        {"<html><body>", false},           // never closed
        {"<B><I>x</B></I>", false},        // crossed
        {"<BR></BR>", false},
        {"<TD x=\"1\"", false},
    };
    for (const NestingCase& c : cases)
        EXPECT_EQ(HtmlNestingFault(c.markup).empty(), c.nests) << c.markup << ": " << HtmlNestingFault(c.markup);
}

class HtmlEveryLayoutTest : public HtmlReportTest, public ::testing::WithParamInterface<int> {};

// Every layout's pages nest strictly, with steps that have a rating, only
// comments or only materials, pictures and a category text.
TEST_P(HtmlEveryLayoutTest, ThePagesAreWellFormed)
{
    AddFixtureInspection(GetParam());
    // Step 203 has only comments, 204 only materials, and 205 a rating and a picture but no
    // comments, so the layouts must cope with empty cells without leaving a tag open.
    AddStep(203, 20, "2.3", "Kitchen Notes", "", "Kitchen remodelled 2004");
    AddStep(204, 20, "2.4", "Eaves", "", "", "Aluminum;");
    AddStep(205, 20, "2.5", "Soffit", "Marginal", "", "", "\\My Documents\\roof.jpg");
    device.MakeFolder("Out");
    const auto inspection = LoadInspection(42);
    CHTMLReport report(*inspection, false, L"\\Out");
    ASSERT_TRUE(report.Build());
    for (const char* page : {"Out/inspection.htm", "Out/toc.htm"}) {
        const std::string markup = device.ReadFile(page);
        ASSERT_FALSE(markup.empty()) << page;
        EXPECT_EQ(HtmlNestingFault(markup), "") << page;
    }
    // A step without a rating must still be written, as this one has comments.
    EXPECT_NE(device.ReadFile("Out/inspection.htm").find("Kitchen remodelled 2004"), std::string::npos);
}

// The style constant itself is the index, so index 0 is only a filler. A style added to the list
// below needs its name at the matching place here, or this reads past the array.
std::string StyleName(const ::testing::TestParamInfo<int>& info)
{
    static const char* const names[] = {"",          "FourColumn",   "ThreeColumn", "TwoColumn", "TwoColumnFrench",
                                        "Narrative", "FullNarrative"};
    return names[info.param];
}

INSTANTIATE_TEST_SUITE_P(Styles, HtmlEveryLayoutTest,
                         ::testing::Values(STYLE_4_COLUMN, STYLE_3_COLUMN, STYLE_2_COLUMN, STYLE_2_COLUMN_FRENCH,
                                           STYLE_NARRATIVE, STYLE_FULL_NARRATIVE),
                         StyleName);

// A style with or without custom labels, and the pieces of markup its page must and must not
// contain. An empty customLabel1 leaves the label options untouched.
struct LabelCase {
    const char* name;
    int style;
    std::string customLabel1;
    std::vector<std::string> present;
    std::vector<std::string> absent;
};

class HtmlLabelsTest : public HtmlReportTest, public ::testing::WithParamInterface<LabelCase> {};

TEST_P(HtmlLabelsTest, TheHeaderTableTakesTheLabelsOfTheStyleOrTheOptions)
{
    const LabelCase& c = GetParam();
    // The options must be set before Export, since that builds the pages at once.
    if (!c.customLabel1.empty()) {
        SetOption("String25", Sql(c.customLabel1));  // CustomLabel1
        SetOption("String26", Sql("Mail to"));       // CustomLabel2
    }
    const std::string page = Export(c.style);
    for (const std::string& text : c.present)
        EXPECT_NE(page.find(text), std::string::npos) << text;
    for (const std::string& text : c.absent)
        EXPECT_EQ(page.find(text), std::string::npos) << text;
}

// In the last case "Site" takes the place of the French address caption, while "Inspecteur:" still
// follows the style. "Mail to:" must be there without the two spacers behind it, which tells its
// place in the table from that of the first label.
INSTANTIATE_TEST_SUITE_P(Styles, HtmlLabelsTest,
                         ::testing::Values(LabelCase{"English",
                                                     STYLE_2_COLUMN,
                                                     "",
                                                     {"Inspection No.:<P><P>", "Inspector:", "Dwelling:<P><P>",
                                                      "Real Estate Co.:"},
                                                     {"Inspecteur:", "INFORMATION GENERALE"}},
                                           LabelCase{"French",
                                                     STYLE_2_COLUMN_FRENCH,
                                                     "",
                                                     {"No. d'inspection:<P><P>", "Inspecteur:", "Adresse:<P><P>",
                                                      "INFORMATION GENERALE", "Courtier Immobilier:"},
                                                     {"GENERAL INFORMATION"}},
                                           LabelCase{"Custom",
                                                     STYLE_2_COLUMN_FRENCH,
                                                     "Site",
                                                     {"Site:<P><P>", "Mail to:</", "Inspecteur:"},
                                                     {"Adresse:<P><P>", "Dwelling:<P><P>", "Mail to:<P><P>"}}),
                         [](const ::testing::TestParamInfo<LabelCase>& info) { return std::string(info.param.name); });

}  // namespace
