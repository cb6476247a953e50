// The Pict page: the step's picture shown for each step (none for a file
// that cannot be opened), Clear Picture, Browse inside and outside the
// device folder, and ">>" writing the picture path before moving.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QImage>
#include <QLineEdit>

#include "editor/step/BitmapCtrl.h"
#include "editor/step/PicturePage.h"
#include "editor/step/StepSheetWindow.h"
#include "platform/files/DeviceFolder.h"
#include "tests/editor/step/StepSheetFixture.h"
#include "tests/support/OrientedJpeg.h"

namespace {

class PicturePageTest : public StepSheetTest {
protected:
    PicturePageTest()
    {
        QImage blue(12, 8, QImage::Format_RGB32);
        blue.fill(Qt::blue);
        blue.save(QString::fromStdString(device.HostPath("My Documents/roof.jpg").string()), "JPG");
        device.WriteFile("My Documents/broken.jpg", "not a picture");
    }
    CPicturePage& Page() { return *FindControl<CPicturePage>(sheet->Window(), CPicturePage::IDD); }
    std::string PathShown() { return FindControl<QLineEdit>(Page(), CPicturePage::IDC_PATH)->text().toStdString(); }
};

TEST_F(PicturePageTest, EachStepShowsItsOwnPictureAndNoneWhenItsFileIsGone)
{
    OpenRoof();
    RunStatement(INSPECTION_DATABASE, "UPDATE Step SET BitmapPath = '\\My Documents\\roof.jpg', PictureBefore = -1"
                                      " WHERE StepNumber = '02.01'");
    RunStatement(INSPECTION_DATABASE,
                 "UPDATE Step SET BitmapPath = '\\My Documents\\gone.jpg' WHERE StepNumber = '02.02'");
    RunStatement(INSPECTION_DATABASE,
                 "UPDATE Step SET BitmapPath = '\\My Documents\\broken.jpg' WHERE StepNumber = '02.03'");
    OpenSheet(kRoofCovering);
    CBitmapCtrl& control = Page().PictureControl();
    EXPECT_EQ(control.Bitmap().size(), QSize(12, 8));
    EXPECT_TRUE(FindControl<QCheckBox>(Page(), CPicturePage::IDC_PRINT_BEFORE)->isChecked());

    sheet->GoToStep(kInspectionMethod);
    EXPECT_FALSE(control.HasBitmap());  // not the step before's picture
    EXPECT_FALSE(control.Notice().IsEmpty());
    EXPECT_EQ(PathShown(), "\\My Documents\\gone.jpg");  // the stored path stays
    EXPECT_FALSE(FindControl<QCheckBox>(Page(), CPicturePage::IDC_PRINT_BEFORE)->isChecked());

    sheet->GoToStep(2);
    EXPECT_FALSE(control.HasBitmap());
    sheet->Apply();
    EXPECT_EQ(StepText("BitmapPath", kInspectionMethod), "\\My Documents\\gone.jpg");
    EXPECT_TRUE(ui.Messages().empty());  // no message box outside Browse
}

TEST_F(PicturePageTest, NextWritesThePictureOfTheStepLeftAndClearEmptiesIt)
{
    OpenSheet(kSkylights);  // no materials: Comments, Pict, CC / Info
    sheet->SetActivePage(1);
    ui.QueueFile(L"\\My Documents\\roof.jpg");
    Page().OnBrowse();
    EXPECT_EQ(Page().PictureControl().Bitmap().size(), QSize(12, 8));
    SetCheck(Page(), CPicturePage::IDC_PRINT_BEFORE, true);
    ClickButton(Page(), CStepPage::IDC_NEXT_STEP);
    EXPECT_EQ(StepText("BitmapPath", kSkylights), "\\My Documents\\roof.jpg");
    EXPECT_EQ(StepText("PictureBefore", kSkylights), "-1");
    EXPECT_EQ(sheet->GetActivePage(), 0);  // the next step shows its first page

    sheet->GoToStep(kSkylights);
    EXPECT_EQ(PathShown(), "\\My Documents\\roof.jpg");
    ClickButton(Page(), CPicturePage::IDC_CLEAR_PICTURE);
    EXPECT_EQ(PathShown(), "");
    EXPECT_FALSE(Page().PictureControl().HasBitmap());
    sheet->Apply();
    EXPECT_EQ(StepText("BitmapPath", kSkylights), "");
}

TEST_F(PicturePageTest, APictureFromOutsideTheDeviceFolderIsCopiedIn)
{
    ScopedTempDevice elsewhere;  // another folder, made the root for a moment
    const std::filesystem::path outside = elsewhere.HostPath("camera/roof.jpg");
    elsewhere.MakeFolder("camera");
    std::filesystem::copy_file(device.HostPath("My Documents/roof.jpg"), outside);
    SetDeviceRoot(device.Root());
    OpenSheet(kSkylights);
    ui.QueueFile(CString::FromUtf8(outside.string()));
    Page().OnBrowse();
    EXPECT_EQ(PathShown(), "\\My Documents\\roof_2.jpg");  // the name taken: made unique
    EXPECT_TRUE(device.Exists("My Documents/roof_2.jpg"));
    EXPECT_TRUE(Page().PictureControl().HasBitmap());

    ui.QueueFile(L"\\My Documents\\broken.jpg");  // a file that is not a picture is refused
    Page().OnBrowse();
    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_EQ(ui.Messages()[0].text, L"The file is not a picture that can be shown. The step keeps its picture.");
    EXPECT_EQ(PathShown(), "\\My Documents\\roof_2.jpg");
    EXPECT_TRUE(Page().PictureControl().HasBitmap());
}

// A renamed text file from outside: not copied, not attached, said why.
TEST_F(PicturePageTest, AFileThatIsNotAPictureIsNotAttachedNorCopied)
{
    ScopedTempDevice elsewhere;
    elsewhere.WriteFile("camera/notes.jpg", "Shopping list, not a picture.");
    const std::filesystem::path outside = elsewhere.HostPath("camera/notes.jpg");
    SetDeviceRoot(device.Root());
    OpenRoof();
    RunStatement(INSPECTION_DATABASE, "UPDATE Step SET BitmapPath = '\\My Documents\\roof.jpg'"
                                      " WHERE StepNumber = '02.01'");
    OpenSheet(kRoofCovering);
    ui.QueueFile(CString::FromUtf8(outside.string()));
    Page().OnBrowse();
    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_EQ(ui.Messages()[0].text, L"The file is not a picture that can be shown. The step keeps its picture.");
    EXPECT_FALSE(device.Exists("My Documents/notes.jpg"));
    EXPECT_EQ(PathShown(), "\\My Documents\\roof.jpg");
    EXPECT_EQ(Page().PictureControl().Bitmap().size(), QSize(12, 8));
    sheet->Apply();
    EXPECT_EQ(StepText("BitmapPath", kRoofCovering), "\\My Documents\\roof.jpg");
}

// A phone photo stored landscape with Orientation 6 is previewed upright.
TEST_F(PicturePageTest, APhonePhotoIsPreviewedUpright)
{
    device.WriteFile("My Documents/phone.jpg", MakeOrientedJpeg(MarkedCornerPicture(60, 30), 6).toStdString());
    OpenSheet(kSkylights);
    ui.QueueFile(L"\\My Documents\\phone.jpg");
    Page().OnBrowse();
    const QImage& shown = Page().PictureControl().Bitmap();
    EXPECT_EQ(shown.size(), QSize(60, 30));
    EXPECT_EQ(RedCorner(shown), Corner::TopLeft);
    EXPECT_TRUE(ui.Messages().empty());
}

// A camera photo larger than the control is shown whole, made smaller with
// its shape kept; a small one at its own size.
TEST(BitmapCtrlTest, APictureLargerThanTheControlIsShownWholeAndSmallerOnesAtTheirOwnSize)
{
    CBitmapCtrl control;
    control.resize(150, 80);
    const QColor face = control.palette().color(QPalette::Button);
    const auto shown = [&control](int x, int y) { return control.grab().toImage().pixelColor(x, y); };
    const auto red = [](const QColor& c) { return c.red() > 200 && c.green() < 80 && c.blue() < 80; };
    const auto white = [](const QColor& c) { return c.red() > 200 && c.green() > 200 && c.blue() > 200; };

    control.SetBitmap(MarkedCornerPicture(601, 301));  // drawn 150 x 75
    EXPECT_TRUE(red(shown(20, 10)));
    EXPECT_TRUE(white(shown(120, 10)));
    EXPECT_TRUE(white(shown(120, 60)));
    EXPECT_EQ(shown(20, 78), face);

    control.SetBitmap(MarkedCornerPicture(41, 21));  // drawn 40 x 20 as it is
    EXPECT_TRUE(red(shown(5, 5)));
    EXPECT_TRUE(white(shown(30, 15)));
    EXPECT_EQ(shown(45, 5), face);
    EXPECT_EQ(shown(5, 25), face);
}

}  // namespace
