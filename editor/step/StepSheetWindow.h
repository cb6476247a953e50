// The step sheet's window: the pages as tabs and the sheet's OK and Cancel.
// It is a top-level window, not a child of the window the sheet disables,
// and runs its own event loop while shown.
#pragma once

#include <functional>

#include <QDialog>

class QEventLoop;
class QTabWidget;

class CStepSheetWindow : public QDialog {
    Q_OBJECT
public:
    enum { IDC_TABS = 12320 };

    CStepSheetWindow(std::function<void()> onOk, std::function<void()> onCancel);

    QTabWidget& Tabs() const { return *m_pTabs; }

    // Shown modeless, then events are handled until Finish: the result
    // given to Finish, 0 when the program quit meanwhile.
    int exec() override;
    bool WasShown() const { return m_bShown; }

    // The size the user last gave a sheet in this run, else one that suits
    // the main window: its height and room for about 80 characters of
    // comment; never below what the pages need. Centred on the main window.
    void PlaceOver(const QWidget* mainWindow);
    // Kept for the next sheet of this run when the user changed it.
    void RememberSize() const;
    // Forgets the kept size (a new run).
    static void ForgetSize();
    // Ends the event loop with the result (also when none runs yet).
    void Finish(int result);

    // OK; Escape and closing the window are the sheet's cancel.
    void accept() override;
    void reject() override;

private:
    QSize StartingSize(const QWidget* mainWindow) const;

    std::function<void()> m_onOk;
    std::function<void()> m_onCancel;
    QTabWidget* m_pTabs;
    QEventLoop* m_pLoop = nullptr;
    QSize m_placedSize;
    bool m_bShown = false;
    bool m_bFinished = false;
};
