// Page "Pict" (dialog 196) of the step sheet: the step's picture file, shown
// upright in the picture control, chosen with "Browse..." (a file from
// outside the device folder is copied into "\My Documents\"; a file that is
// not a picture is refused and the step keeps its picture), emptied with
// "Clear Picture", and whether it prints before the step's text.
#pragma once

#include "common/PictureBitmap.h"
#include "editor/step/StepPage.h"

class CBitmapCtrl;
class QCheckBox;
class QLineEdit;

class CPicturePage : public CStepPage {
    Q_OBJECT
public:
    enum { IDD = 196 };
    enum ControlId {
        IDC_PATH = 1093,
        IDC_BROWSE = 1092,
        IDC_PICTURE = 1091,
        IDC_PRINT_BEFORE = 1098,
        IDC_CLEAR_PICTURE = 1057,
    };

    explicit CPicturePage(CStepPropertySheet& sheet);

    void LoadStep(const CStepTable& step) override;
    void SaveStep(CStepTable& step) const override;
    void OnSetActive() override;
    void DoDataExchange(bool save) override;

    const CString& GetPicturePath() const { return m_strPath; }
    // Sets the path and shows its picture: none for an empty path, and none
    // (with a short notice) for a file that cannot be opened or read.
    void SetPicturePath(const CString& path);
    bool GetPrintBefore() const { return m_bPrintBefore; }
    void SetPrintBefore(bool printBefore);

    void OnBrowse();
    void OnClearPicture() { SetPicturePath(CString()); }

    CBitmapCtrl& PictureControl() const { return *m_pPicture; }

private:
    // Decodes the path into the control; false when the file cannot be
    // opened, and the decoded picture empty when it did not decode.
    bool ShowPicture();

    CString m_strPath;
    bool m_bPrintBefore = false;
    CPictureBitmap m_bitmap;
    CBitmapCtrl* m_pPicture;
    QLineEdit* m_pPath;
    QCheckBox* m_pPrintBefore;
};
