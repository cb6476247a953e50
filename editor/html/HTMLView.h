// Form 197: the HTML report of the current inspection, shown inside the
// program as its table of contents beside the report (a click on a contents
// link scrolls the report to that category), and exported as a folder that
// any browser opens: "index.htm" joining the two pages, the pages and the
// step pictures.
#pragma once

#include <filesystem>

#include "editor/frame/MoravelViewBase.h"
#include "platform/text/CString.h"

class QTextBrowser;

class CHTMLView : public CMoravelViewBase {
    Q_OBJECT
public:
    enum { IDD = 197 };
    enum ControlId {
        IDC_SHOW_REPORT = 1044,
        IDC_EXPORT_REPORT = 1075,
        IDC_VIEWER = 200,
        IDC_CONTENTS = 201,
    };

    explicit CHTMLView(QWidget* parent = nullptr);

    void OnShowReport();
    void OnExportReport();
    // The frameset page that joins the contents and the report.
    static CString BuildFrameset(bool display);
    // The export folder of an inspection: "\Program Files\Velmora\Inspection" + Doc #.
    static CString ExportFolder(const CString& docNumber);
    // What Export Report says once done: the folder it wrote, on this computer.
    static CString ExportedMessage(const std::filesystem::path& folder);

    QTextBrowser& Viewer() const { return *m_pViewer; }
    QTextBrowser& Contents() const { return *m_pContents; }

private:
    // "Unable to create the %s directory. Error#%d".
    static void SayFolderNotMade(const CString& folder, int error);

    QTextBrowser* m_pContents = nullptr;
    QTextBrowser* m_pViewer = nullptr;
};
