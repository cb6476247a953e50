/*
 * Keeps a step's picture path and its print option, and shows the picture. m_strPath is the value
 * that counts: LoadStep and SetPicturePath set it, ShowPicture decodes it into m_bitmap and hands
 * the image to the control, and SaveStep stores it. OnBrowse tests and, if needed, copies a file
 * before it touches the path, so a refused file changes nothing. The check box reaches
 * m_bPrintBefore only through DoDataExchange(true), which has to run before SaveStep.
 */
#include "editor/step/PicturePage.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "datastore/StepTable.h"
#include "editor/step/BitmapCtrl.h"
#include "editor/step/StepPropertySheet.h"
#include "platform/files/DeviceFileOps.h"
#include "platform/imaging/PictureDecoder.h"
#include "platform/ui/FileChooser.h"
#include "platform/ui/MessageBox.h"

namespace {

const wchar_t kNotFound[] = L"The picture file cannot be opened.";
const wchar_t kNotAPicture[] = L"The file is not a picture that can be shown.";
const wchar_t kPictureKept[] = L"The file is not a picture that can be shown. The step keeps its picture.";

// Whether the chosen file holds a picture (its header is decoded), before
// anything is copied or attached.
bool HoldsPicture(const FileChooserAnswer& answer)
{
    QSize size;
    return answer.outsideDevice ? ReadPictureHostFileSize(answer.hostPath, size)
                                : ReadPictureFileSize(answer.devicePath, size);
}

}  // namespace

CPicturePage::CPicturePage(CStepPropertySheet& sheet) : CStepPage(sheet, IDD, L"Pict")
{
    auto* label = Place(new QLabel(QStringLiteral("Image Path")), -1, QRect(1, 4, 43, 9));
    label->setObjectName(QString());
    label->setTextFormat(Qt::PlainText);
    m_pPath = Place(new QLineEdit, IDC_PATH, QRect(40, 1, 75, 15), GrowsWide);
    // Display only: the path changes through "Browse..." and "Clear Picture", not by typing.
    m_pPath->setEnabled(false);
    connect(AddButton(IDC_BROWSE, "Browse...", QRect(116, 1, 37, 15), MovesRight), &QPushButton::clicked, this,
            &CPicturePage::OnBrowse);
    m_pPicture = Place(new CBitmapCtrl, IDC_PICTURE, QRect(0, 18, 153, 83), TakesRoom);
    m_pPrintBefore = Place(new QCheckBox(QStringLiteral("Print picture before step")), IDC_PRINT_BEFORE,
                           QRect(0, 105, 98, 12), MovesDown);
    connect(AddButton(IDC_CLEAR_PICTURE, "Clear Picture", QRect(99, 104, 53, 14), MovesDown), &QPushButton::clicked,
            this, &CPicturePage::OnClearPicture);
    AddRatingAndStepButtons(QRect(0, 119, 99, 12));
}

void CPicturePage::LoadStep(const CStepTable& step)
{
    SetPicturePath(step.BitmapPath);
    SetPrintBefore(step.PictureBefore != 0);
}

void CPicturePage::SaveStep(CStepTable& step) const
{
    step.BitmapPath = m_strPath;
    // Stored as -1 or 0, while LoadStep takes any value but 0 as checked.
    step.PictureBefore = m_bPrintBefore ? -1 : 0;
}

void CPicturePage::OnSetActive()
{
    CStepPage::OnSetActive();
    DoDataExchange(false);
}

void CPicturePage::DoDataExchange(bool save)
{
    if (save) {
        m_bPrintBefore = m_pPrintBefore->isChecked();
        return;
    }
    m_pPath->setText(m_strPath.ToQString());
    m_pPrintBefore->setChecked(m_bPrintBefore);
}

void CPicturePage::SetPrintBefore(bool printBefore)
{
    m_bPrintBefore = printBefore;
    DoDataExchange(false);
}

bool CPicturePage::ShowPicture()
{
    // Cleared before anything can fail, so that each early return leaves an empty control.
    m_pPicture->FreeBitmap();
    m_pPicture->SetNotice(CString());
    // m_bitmap is not touched here and may still hold the previous picture; whether the step has
    // one is told by the path.
    if (m_strPath.IsEmpty())
        return true;
    if (!m_bitmap.LoadFromFile(m_strPath)) {
        // Not the picture shown before: that belongs to another step.
        m_pPicture->SetNotice(kNotFound);
        return false;
    }
    m_pPicture->SetBitmap(m_bitmap.GetImage());
    // An undecodable file still returns true, because it could be opened. Callers who need a
    // visible picture must ask IsLoaded as well.
    if (!m_bitmap.IsLoaded())
        m_pPicture->SetNotice(kNotAPicture);
    return true;
}

void CPicturePage::SetPicturePath(const CString& path)
{
    m_strPath = path;
    ShowPicture();
    DoDataExchange(false);
}

void CPicturePage::OnBrowse()
{
    FileChooserRequest request;
    request.title = L"Open";
    request.filter = L"Graphic Files (*.jpg;*.gif;*.bmp;*.2bp)|*.jpg; *.gif; *.bmp; *.2bp||";
    request.mustExist = true;
    FileChooserAnswer answer;
    if (!ChooseFile(request, answer))
        return;
    if (!HoldsPicture(answer)) {
        MessageBox(this, kPictureKept, L"Picture", MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    CString path = answer.devicePath;
    if (answer.outsideDevice) {
        path = BringIntoDeviceFolder(answer.hostPath, L"\\My Documents");
        // An empty path means the copy failed; returning here leaves the step its former picture.
        if (path.IsEmpty()) {
            MessageBox(this, L"The picture could not be copied into \"\\My Documents\\\".", L"Picture",
                       MB_OK | MB_ICONEXCLAMATION);
            return;
        }
    }
    // Set directly, not through SetPicturePath, because the result of ShowPicture is needed for
    // the message below.
    m_strPath = path;
    const bool opened = ShowPicture();
    DoDataExchange(false);
    // HoldsPicture decoded only the header, so the full decoding can still fail here. The new path
    // stays set even then, and the message tells which of the two steps failed.
    if (!opened || !m_bitmap.IsLoaded())
        MessageBox(this, opened ? kNotAPicture : kNotFound, L"Picture", MB_OK | MB_ICONEXCLAMATION);
}
