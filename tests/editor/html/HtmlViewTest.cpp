// The HTML report view: View > HTML Report opens it, Show fills both panes
// with the inspection's pages, and Export writes a folder a browser opens.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPushButton>
#include <QScrollBar>
#include <QUrl>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>

#include "editor/frame/MainFrame.h"
#include "editor/frame/MoravelDoc.h"
#include "editor/html/HTMLView.h"
#include "editor/html/ReportBrowser.h"
#include "resources/CommandIds.h"
#include "tests/support/OrientedJpeg.h"
#include "tests/editor/EditorFixture.h"
#include "tests/support/EndedProcess.h"
#include "tests/support/FileRoom.h"
#include "tests/support/FolderContents.h"

namespace {

class HtmlViewTest : public EditorTest {
protected:
    HtmlViewTest()
    {
        doc.OnNewDocument(frame.GetView(VIEW_INSPECTION_SETUP));
        const std::string id = std::to_string(doc.CurrentInspectionID());
        RunSql(INSPECTION_DATABASE,
               "UPDATE Inspection SET DocType = 'Residential 2 Column', DocTypeID = 3, InspectionNum = '1042', "
               "DwellingAddress = '12 Elm St' WHERE InspectionID = " +
                   id +
                   ";"
                   "INSERT INTO Category (CategoryID, CategoryNumber, CategoryTitle, InspectionID) VALUES "
                   "(10, '1', 'Roof', " +
                   id +
                   ");"
                   "INSERT INTO Step (StepID, StepNumber, StepTitle, CategoryID, InspectResult, ResultType, Comments, "
                   "BitmapPath) VALUES (101, '01', 'Covering', 10, 'Poor', 'Condition', 'Caf\xC3\xA9 shingles.', "
                   "'\\My Documents\\roof.jpg')");
        device.WriteFile("My Documents/roof.jpg", MakeOrientedJpeg(MarkedCornerPicture(16, 16), 0).toStdString());
        doc.SelectInspection(0);
    }
    CHTMLView& Show()
    {
        frame.OnCommand(cmd::ViewHtmlReport);
        return *static_cast<CHTMLView*>(frame.GetView(VIEW_HTML_REPORT));
    }

    CMoravelDoc doc;
    CMainFrame frame{&doc};
};

TEST_F(HtmlViewTest, TheViewMenuOpensItAndShowFillsBothPanes)
{
    CHTMLView& view = Show();
    EXPECT_EQ(frame.GetActiveView(), &view);
    FindControl<QPushButton>(view, CHTMLView::IDC_SHOW_REPORT)->click();
    EXPECT_TRUE(view.Viewer().toPlainText().contains(QString::fromUtf8("Caf\u00E9 shingles.")));
    EXPECT_TRUE(view.Contents().toPlainText().contains("Roof"));
    EXPECT_TRUE(device.Exists("Program Files/Velmora/inspection.htm"));
    // A second show builds the pages again.
    FindControl<QPushButton>(view, CHTMLView::IDC_SHOW_REPORT)->click();
    EXPECT_TRUE(view.Viewer().toPlainText().contains("Roof"));
}

TEST_F(HtmlViewTest, ExportWritesTheFolderWithItsFramesetPagesAndPictureAndReusesIt)
{
    CHTMLView& view = Show();
    for (int run = 0; run < 2; ++run) {
        FindControl<QPushButton>(view, CHTMLView::IDC_EXPORT_REPORT)->click();
        const std::string index = device.ReadFile("Program Files/Velmora/Inspection1042/index.htm");
        EXPECT_EQ(index, CHTMLView::BuildFrameset(false).ToUtf8());
        EXPECT_NE(index.find("src=\"toc.htm\""), std::string::npos);
        EXPECT_NE(index.find("src=\"inspection.htm\""), std::string::npos);
        EXPECT_TRUE(device.Exists("Program Files/Velmora/Inspection1042/toc.htm"));
        EXPECT_EQ(device.ReadFile("Program Files/Velmora/Inspection1042/roof.jpg"),
                  device.ReadFile("My Documents/roof.jpg"));
        // Done, it says where.
        ASSERT_EQ(ui.Messages().size(), size_t(run + 1));
        const CString said = ui.Messages().back().text;
        EXPECT_EQ(said, CHTMLView::ExportedMessage(device.HostPath("Program Files/Velmora/Inspection1042")));
        EXPECT_NE(said.Find(CString::FromUtf8(device.HostPath("Program Files/Velmora/Inspection1042").string())), -1);
    }
}

// A pane narrower than the report's tables moves whole words to the next
// line, never the end of a word: a cell too narrow for a word widens and the
// pane scrolls.
TEST_F(HtmlViewTest, ANarrowPaneBreaksLinesOnlyBetweenWords)
{
    CHTMLView& view = Show();
    FindControl<QPushButton>(view, CHTMLView::IDC_SHOW_REPORT)->click();
    for (QTextBrowser* pane : {&view.Viewer(), &view.Contents()}) {
        // The pane's page laid out anew at that width, with the pane's options.
        const std::unique_ptr<QTextDocument> laidOut(pane->document()->clone());
        laidOut->setDefaultTextOption(pane->document()->defaultTextOption());
        laidOut->setTextWidth(120);
        laidOut->size();
        const QTextDocument& page = *laidOut;
        int breaks = 0;
        for (QTextBlock block = page.begin(); block.isValid(); block = block.next()) {
            const QString text = block.text();
            const QTextLayout* layout = block.layout();
            for (int i = 0; i + 1 < layout->lineCount(); ++i) {
                const int end = layout->lineAt(i).textStart() + layout->lineAt(i).textLength();
                if (end <= 0 || end >= text.size())
                    continue;
                ++breaks;
                EXPECT_FALSE(text.at(end - 1).isLetterOrNumber() && text.at(end).isLetterOrNumber())
                    << text.toStdString() << " at " << end;
            }
        }
        EXPECT_GT(breaks, 0);  // the width did break lines
    }
}

// A step photo wider than the pane is shown at the pane's width, so the
// report does not scroll sideways; a narrower one keeps its own size.
TEST_F(HtmlViewTest, APictureIsShownNoWiderThanThePane)
{
    CHTMLView& view = Show();
    frame.resize(1000, 700);
    frame.show();
    QApplication::processEvents();
    struct Case {
        int width;
        bool shrunk;
    };
    int narrowScroll = -1;  // how far the page scrolls sideways with the narrow picture
    for (const Case c : {Case{200, false}, Case{1024, true}}) {
        QImage photo(c.width, 150, QImage::Format_RGB32);
        photo.fill(Qt::darkGreen);
        ASSERT_TRUE(photo.save(QString::fromStdString(device.HostPath("My Documents/roof.jpg").string()), "JPEG"));
        FindControl<QPushButton>(view, CHTMLView::IDC_SHOW_REPORT)->click();
        QApplication::processEvents();
        auto& viewer = static_cast<CReportBrowser&>(view.Viewer());
        ASSERT_GT(viewer.PictureRoom(), 200);
        if (narrowScroll < 0)
            narrowScroll = viewer.horizontalScrollBar()->maximum();
        EXPECT_EQ(viewer.horizontalScrollBar()->maximum(), narrowScroll) << c.width;
        const QUrl source =
            QUrl::fromLocalFile(QString::fromStdString(device.HostPath("My Documents/roof.jpg").string()));
        QImage shown;
        const QVariant resource = viewer.loadResource(QTextDocument::ImageResource, source);
        if (resource.typeId() == QMetaType::QImage)
            shown = resource.value<QImage>();
        else
            shown.loadFromData(resource.toByteArray());
        EXPECT_EQ(shown.width(), c.shrunk ? viewer.PictureRoom() : c.width) << c.width;
    }
}

// An export on a full disk, its pages or its pictures failing, says what
// could not be written and leaves the earlier folder as it was, with nothing
// beside it; the next export that succeeds replaces it whole, keeping what
// the user put there and dropping what killed exports left.
TEST_F(HtmlViewTest, AnExportThatCannotBeWrittenLeavesTheEarlierFolderWholeAndSaysWhat)
{
    CHTMLView& view = Show();
    auto* exportButton = FindControl<QPushButton>(view, CHTMLView::IDC_EXPORT_REPORT);
    exportButton->click();
    ASSERT_EQ(ui.Messages().size(), 1u);  // where it was exported
    device.WriteFile("Program Files/Velmora/Inspection1042/notes.txt", "the inspector's notes");
    const std::filesystem::path folder = device.HostPath("Program Files/Velmora/Inspection1042");
    const std::vector<std::string> earlier = FolderContents(folder);
    const auto partsBeside = [&] {
        int parts = 0;
        for (const auto& entry : std::filesystem::directory_iterator(folder.parent_path()))
            parts += entry.path().filename().string().rfind(".Inspection1042", 0) == 0 ? 1 : 0;
        return parts;
    };

    // The new export: another comment and a camera-sized picture.
    RunSql(INSPECTION_DATABASE, "UPDATE Step SET Comments = 'Shingles lifted at the ridge.' WHERE StepID = 101");
    struct Case {
        size_t photo;
        rlim_t room;
        const wchar_t* failed;
    };
    const Case cases[] = {
        {300000, 0, L"roof.jpg"},     {300000, 4000, L"roof.jpg"},  {300000, 250000, L"roof.jpg"},
        {0, 1000, L"inspection.htm"}, {0, 2000, L"inspection.htm"},
    };
    // A real picture, made as large as a case asks by bytes after its end.
    const auto photoOf = [](size_t size) {
        std::string photo = MakeOrientedJpeg(MarkedCornerPicture(8, 8), 0, 50).toStdString();
        photo.resize(std::max(photo.size(), size), '\0');
        return photo;
    };
    for (const auto& [size, room, failed] : cases) {
        device.WriteFile("My Documents/roof.jpg", photoOf(size));
        const size_t messages = ui.Messages().size();
        {
            FileRoom full(room);
            exportButton->click();
        }
        ASSERT_EQ(ui.Messages().size(), messages + 1) << room;
        const CString said = ui.Messages().back().text;
        EXPECT_NE(said.Find(L"\\Program Files\\Velmora\\Inspection1042\\" + CString(failed) + L" could not be written"),
                  -1)
            << said.ToUtf8();
        EXPECT_NE(said.Find(L"could not be written"), -1) << said.ToUtf8();
        EXPECT_EQ(FolderContents(folder), earlier) << room;
        EXPECT_EQ(partsBeside(), 0) << room;
    }

    const std::string gone = std::to_string(EndedProcessId());
    device.WriteFile("Program Files/Velmora/Inspection1042/.inspection.htm.tmp-" + gone + "-1-0", "half a page");
    device.WriteFile("Program Files/Velmora/Inspection1042/.p0012.jpg.tmp-" + gone + "-1-1", "half a picture");
    device.WriteFile("Program Files/Velmora/.Inspection1042.part-" + gone + "-0/inspection.htm", "killed");
    const std::string photo = photoOf(300000);
    device.WriteFile("My Documents/roof.jpg", photo);
    const size_t messages = ui.Messages().size();
    exportButton->click();
    ASSERT_EQ(ui.Messages().size(), messages + 1);
    EXPECT_EQ(ui.Messages().back().text, CHTMLView::ExportedMessage(folder));
    EXPECT_EQ(device.ReadFile("Program Files/Velmora/Inspection1042/roof.jpg"), photo);
    EXPECT_NE(device.ReadFile("Program Files/Velmora/Inspection1042/inspection.htm").find("Shingles lifted"),
              std::string::npos);
    EXPECT_EQ(device.ReadFile("Program Files/Velmora/Inspection1042/notes.txt"), "the inspector's notes");
    EXPECT_FALSE(device.Exists("Program Files/Velmora/Inspection1042/.inspection.htm.tmp-" + gone + "-1-0"));
    EXPECT_FALSE(device.Exists("Program Files/Velmora/Inspection1042/.p0012.jpg.tmp-" + gone + "-1-1"));
    EXPECT_EQ(partsBeside(), 0);
}

// An export replaces what the one before wrote: the pictures taken out of
// the inspection since go with it; what the user put in the folder stays.
TEST_F(HtmlViewTest, AnExportAgainRemovesThePicturesTheInspectionNoLongerHas)
{
    CHTMLView& view = Show();
    for (int step = 2; step <= 4; ++step) {
        const QString name = QStringLiteral("p%1.jpg").arg(step);
        device.WriteFile((QStringLiteral("My Documents/") + name).toStdString(),
                         MakeOrientedJpeg(MarkedCornerPicture(8, 8), 0).toStdString());
        RunSql(INSPECTION_DATABASE, QStringLiteral("INSERT INTO Step (StepID, StepNumber, StepTitle, CategoryID, "
                                                   "InspectResult, Comments, BitmapPath) VALUES (10%1, '0%1', 'Step', "
                                                   "10, 'Poor', 'Worn', '\\My Documents\\%2')")
                                        .arg(step)
                                        .arg(name)
                                        .toStdString());
    }
    auto* exportButton = FindControl<QPushButton>(view, CHTMLView::IDC_EXPORT_REPORT);
    exportButton->click();
    const std::string folder = "Program Files/Velmora/Inspection1042/";
    for (const char* name : {"roof.jpg", "p2.jpg", "p3.jpg", "p4.jpg"})
        ASSERT_TRUE(device.Exists(folder + name)) << name;
    device.WriteFile(folder + "notes.txt", "the inspector's notes");

    RunSql(INSPECTION_DATABASE, "UPDATE Step SET BitmapPath = '' WHERE StepID IN (101, 103, 104)");
    exportButton->click();
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(device.HostPath(folder)))
        if (entry.path().filename().string().front() != '.')
            names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"index.htm", "inspection.htm", "notes.txt", "p2.jpg", "toc.htm"}));
}

// An HTML export clears what killed exports of any report left: RTF part
// files in "My Documents" and part folders of other export folders.
TEST_F(HtmlViewTest, AnExportClearsWhatKilledExportsOfAnyReportLeft)
{
    CHTMLView& view = Show();
    const std::string gone = std::to_string(EndedProcessId());
    device.WriteFile("My Documents/.Inspection_A42.rtf.part-" + gone + "-0", "{\\rtf1 half");
    device.WriteFile("Program Files/Velmora/.Inspection77.part-" + gone + "-0/inspection.htm", "half a page");
    device.WriteFile("Program Files/Velmora/.Inspection77.part-1-0/inspection.htm", "a running writer's");
    FindControl<QPushButton>(view, CHTMLView::IDC_EXPORT_REPORT)->click();
    EXPECT_FALSE(device.Exists("My Documents/.Inspection_A42.rtf.part-" + gone + "-0"));
    EXPECT_FALSE(device.Exists("Program Files/Velmora/.Inspection77.part-" + gone + "-0"));
    EXPECT_TRUE(device.Exists("Program Files/Velmora/.Inspection77.part-1-0/inspection.htm"));
    EXPECT_TRUE(device.Exists("Program Files/Velmora/Inspection1042/index.htm"));
}

// A phone photo stored landscape with Orientation 6 is shown upright, as a
// browser shows the exported copy.
TEST_F(HtmlViewTest, APhonePhotoIsShownUpright)
{
    CHTMLView& view = Show();
    device.WriteFile("My Documents/phone.jpg", MakeOrientedJpeg(MarkedCornerPicture(60, 30), 6).toStdString());
    auto& viewer = static_cast<CReportBrowser&>(view.Viewer());
    const QUrl source = QUrl::fromLocalFile(QString::fromStdString(device.HostPath("My Documents/phone.jpg").string()));
    const QVariant resource = viewer.loadResource(QTextDocument::ImageResource, source);
    ASSERT_EQ(resource.typeId(), QMetaType::QImage);
    const QImage shown = resource.value<QImage>();
    EXPECT_EQ(shown.size(), QSize(60, 30));
    EXPECT_EQ(RedCorner(shown), Corner::TopLeft);
}

TEST(HtmlViewFolderTest, TheExportFolderTakesTheDocNumberWithoutPathParts)
{
    EXPECT_EQ(CHTMLView::ExportFolder(L"1042").str(), L"\\Program Files\\Velmora\\Inspection1042");
    EXPECT_EQ(CHTMLView::ExportFolder(L"").str(), L"\\Program Files\\Velmora\\Inspection");
    const std::wstring unsafe = CHTMLView::ExportFolder(L"..\\..\\x:/y").str();
    EXPECT_EQ(unsafe.find(L".."), std::wstring::npos);
    EXPECT_EQ(unsafe.rfind(L'\\'), std::wstring(L"\\Program Files\\Velmora").size());
}

}  // namespace
