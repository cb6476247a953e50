// The modeless progress window of long operations: a caption, a status line
// and a bar. While it is up the main window is disabled; the operation keeps
// the screen alive through it and polls its Cancel flag.
#pragma once

#include <QDialog>
#include <QPointer>

#include "platform/text/CString.h"
#include "platform/text/WinTypes.h"

class QLabel;
class QProgressBar;
class QPushButton;

class CProgressDlg : public QDialog {
    Q_OBJECT
public:
    enum { IDD = 103 };
    enum ControlId { IDC_STATUS = 1005, IDC_PERCENT = 1004, IDC_PROGDLG_PROGRESS = 1003, IDC_CANCEL = 2 };
    // The caption used when the constructor is given 0.
    static constexpr UINT IDS_PROGRESS_CAPTION = 104;

    // Creates no window yet.
    explicit CProgressDlg(UINT captionId = 0);
    ~CProgressDlg() override;

    // Disables the top-level window of parent (the registered main window
    // when parent is nullptr) if it is enabled, then shows this window.
    bool Create(QWidget* parent = nullptr);
    // Enables the owner again when this window disabled it, then hides it.
    bool DestroyWindow();

    void SetRange(int lower, int upper);
    void SetStep(int step);
    // Both pump messages first and return the position before.
    int SetPos(int position);
    int StepIt();
    void SetStatus(const CString& text);
    void SetWindowText(const CString& caption);

    // Pumps messages, then returns whether Cancel was pressed since the last
    // call.
    bool CheckCancelButton();
    // Handles every event waiting in the queue; never waits for one.
    void PumpMessages();

    int GetPos() const { return m_nPos; }
    bool IsWindowCreated() const { return m_bCreated; }

protected:
    bool OnInitDialog();
    // Cancel, Escape and the close button only set the cancelled flag; Enter
    // does nothing. The window stays open either way.
    void OnCancel();
    void OnOK();

    void accept() override;
    void reject() override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildControls();
    void ShowPosition();

    UINT m_nCaptionID;
    int m_nLower = 0;
    int m_nUpper = 100;
    int m_nStep = 10;
    int m_nPos = 0;
    bool m_bCancel = false;
    bool m_bParentDisabled = false;
    bool m_bCreated = false;
    QPointer<QWidget> m_pParentWnd;

    QLabel* m_status = nullptr;
    QLabel* m_percent = nullptr;
    QProgressBar* m_Progress = nullptr;
    QPushButton* m_cancel = nullptr;
};
