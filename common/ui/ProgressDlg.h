// The modeless progress window of long operations: a caption, a status line
// and a bar. While it is up the main window is disabled; the operation keeps
// the screen alive through it and may poll its Cancel flag: the Cancel button
// shows from the first poll on, so an operation that never polls shows none. However often the
// operation steps, the window is drawn at most once every FRAME_MS (about 30
// times a second); events are handled at every pump, and a check of Cancel
// pumps when the last pump is FRAME_MS old, so Cancel answers within a frame.
#pragma once

#include <QDialog>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>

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
    static constexpr int FRAME_MS = 33;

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
    // One line: the line ends closing a status text are not shown.
    void SetStatus(const CString& text);
    void SetWindowText(const CString& caption);

    // Shows the Cancel button; pumps messages when the last pump is FRAME_MS
    // old (checking after every row stays cheap), then returns whether Cancel
    // was pressed since the last call.
    bool CheckCancelButton();
    // Handles every event waiting in the queue; never waits for one. A
    // change to the window waits for its next frame.
    void PumpMessages();
    // Draws the window's changes now when its last frame is FRAME_MS old,
    // else at the first pump or event loop after that.
    void Redraw();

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
    bool event(QEvent* event) override;

private:
    void BuildControls();
    void ShowPosition();
    bool FrameDue() const;
    bool PumpDue() const;
    void HoldFrame();
    // Holds the window's paints to the frame rate while it lives.
    struct FrameHold {
        explicit FrameHold(CProgressDlg& dialog) : dialog(dialog) { ++dialog.m_nHolds; }
        ~FrameHold() { --dialog.m_nHolds; }
        FrameHold(const FrameHold&) = delete;
        FrameHold& operator=(const FrameHold&) = delete;
        CProgressDlg& dialog;
    };

    UINT m_nCaptionID;
    int m_nLower = 0;
    int m_nUpper = 100;
    int m_nStep = 10;
    int m_nPos = 0;
    bool m_bCancel = false;
    bool m_bParentDisabled = false;
    bool m_bCreated = false;
    QPointer<QWidget> m_pParentWnd;
    QElapsedTimer m_lastFrame;
    QElapsedTimer m_lastPump;
    int m_nHolds = 0;
    bool m_bFrameHeld = false;  // a paint was held back for the next frame
    QTimer m_nextFrame;         // draws a held paint when no pump comes

    QLabel* m_status = nullptr;
    QLabel* m_percent = nullptr;
    QProgressBar* m_Progress = nullptr;
    QPushButton* m_cancel = nullptr;
};
