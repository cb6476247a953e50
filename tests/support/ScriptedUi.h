// A ui hook for tests: records every message box and file chooser request,
// answers from queues, and runs scripts in place of modal dialogs. It is
// installed for the lifetime of the object and puts the earlier hook back.
#pragma once

#include <QDialog>
#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/FileChooser.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/UiHook.h"

struct RecordedMessage {
    CString caption;
    CString text;
    UINT flags = 0;
    QWidget* owner = nullptr;
};

class ScriptedUi : public UiHook {
public:
    using DialogScript = std::function<int(QDialog&)>;
    using PrintScript = std::function<bool(QPrinter&)>;

    ScriptedUi();
    // Puts the earlier hook back; answers queued but never asked for fail the
    // running test.
    ~ScriptedUi() override;
    ScriptedUi(const ScriptedUi&) = delete;
    ScriptedUi& operator=(const ScriptedUi&) = delete;

    // Message boxes answer from the queue, else with their first button.
    void QueueAnswer(int answer);
    std::vector<RecordedMessage> Messages() const;

    // File choosers: a handheld path ("\My Documents\x.rtf"), a host path for
    // a file outside the device folder, or a cancel.
    void QueueFile(const CString& answer);
    void QueueFileCancel();
    const std::vector<FileChooserRequest>& FileRequests() const { return m_fileRequests; }

    // Dialogs run through RunModalDialog: the script gets the shown dialog
    // and returns its result (see PressOk and PressCancel).
    void QueueDialog(DialogScript script);
    const std::vector<CString>& DialogTitles() const { return m_dialogTitles; }

    // Print dialogs: a script that sets up the printer and says whether the
    // user accepted.
    void QueuePrint(PrintScript script);
    // Accepts with the printer writing a PDF file.
    void QueuePrintToPdf(const std::filesystem::path& pdfFile);
    // Accepts with the CUPS queue of that name chosen; `then` runs as the
    // dialog closes (a scheduler that stops right after it).
    void QueuePrintToQueue(const std::string& queue, std::function<void()> then = {});
    void QueuePrintCancel();
    int PrintDialogsShown() const { return m_printDialogs; }

    int MessageBox(QWidget* owner, const CString& text, const CString& caption, UINT flags) override;
    bool ChooseFile(const FileChooserRequest& request, CString& answer) override;
    bool ExecPrintDialog(QPrinter& printer, QWidget* parent) override;
    int RunDialog(QDialog& dialog) override;

private:
    UiHook* m_previous = nullptr;
    mutable std::mutex m_messageGuard;  // message boxes may come from worker threads
    std::deque<int> m_answers;
    std::vector<RecordedMessage> m_messages;
    std::deque<std::optional<CString>> m_files;
    std::vector<FileChooserRequest> m_fileRequests;
    std::deque<DialogScript> m_dialogs;
    std::vector<CString> m_dialogTitles;
    std::deque<PrintScript> m_prints;
    int m_printDialogs = 0;
};

// Controls are found by their resource id, which is their objectName.
template <typename Control = QWidget>
Control* FindControl(QWidget& root, int id)
{
    return root.findChild<Control*>(QString::number(id));
}

// Types the text into the line edit or text editor with that id, as a user
// would (textEdited is emitted). False when there is no such control.
bool SetEditText(QWidget& root, int id, const CString& text);
// Clicks the check box or radio button with that id when its state differs.
bool SetCheck(QWidget& root, int id, bool checked);
// Clicks the button with that id.
bool ClickButton(QWidget& root, int id);

// Dialog script endings: run the dialog's own accept or reject and return
// its result (still 0 when its accept refused to close it).
int PressOk(QDialog& dialog);
int PressCancel(QDialog& dialog);
