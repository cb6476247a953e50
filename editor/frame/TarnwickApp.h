// The application: finds and opens the two databases, brings their
// structure up to date, then makes the document, the main frame and the
// first setup page and shows the main window.
#pragma once

#include <memory>

#include "platform/text/CString.h"
#include "platform/text/WinTypes.h"

class CMainFrame;
class CMoravelDoc;
class CRegistryNotices;

class CTarnwickApp {
public:
    CTarnwickApp();
    ~CTarnwickApp();
    CTarnwickApp(const CTarnwickApp&) = delete;
    CTarnwickApp& operator=(const CTarnwickApp&) = delete;

    // FALSE ends the program before any window is shown.
    BOOL InitInstance();
    // The data start-up; FALSE ends the program.
    BOOL OpenDatabases();
    // Closes the windows, then runs the end-of-run step (ProcessExit.h),
    // as the program's own exit does.
    int ExitInstance();
    void OnAppAbout();

    CMoravelDoc* GetDocument() const { return m_pDoc.get(); }
    CMainFrame* GetMainFrame() const { return m_pFrame.get(); }

    CString m_strInspectionPath;
    CString m_strTemplatePath;

private:
    // Both files at the current paths exist and pass the start-up check
    // (DataFileCheck.h), which then are the program's paths; otherwise false
    // after a message naming the file and why.
    bool UsableDataFiles();
    // The options row is "5.0", or the user agreed and the update worked.
    BOOL BringStructureUpToDate();

    std::unique_ptr<CRegistryNotices> m_pRegistryNotices;
    std::unique_ptr<CMoravelDoc> m_pDoc;
    std::unique_ptr<CMainFrame> m_pFrame;
};
