/*
 * Shows the current inspection's report in two panes, contents beside report, and exports it as a
 * folder of web pages. Both buttons run CHTMLReport on the document's inspection: showing reads
 * the built pages back from the report's page folder, while exporting directs them into a staging
 * folder, adds the frameset page and then swaps the folder in. Failures in making the folder,
 * writing the frameset or swapping are told to the user, and the export stops there.
 */
#include "editor/html/HTMLView.h"

#include <QFile>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>
#include <filesystem>
#include <system_error>

#include "common/ui/ControlNames.h"
#include "common/ui/Messages.h"
#include "datastore/InspectionTable.h"
#include "editor/frame/MoravelDoc.h"
#include "editor/html/ReportBrowser.h"
#include "platform/files/AtomicFile.h"
#include "platform/files/AtomicFolder.h"
#include "platform/files/DeviceFolder.h"
#include "reportfiles/ExportLeftovers.h"
#include "reportfiles/HTMLReport.h"
#include "reportfiles/HtmlText.h"
#include "reportfiles/ReportFileName.h"

namespace {

// A page written for display, as the viewer reads it: its bytes are ASCII.
QString ReadPage(const CString& devicePath)
{
    std::filesystem::path host;
    // A path that cannot be mapped gives an empty page, as does a file that cannot be opened, so
    // the pane stays blank.
    if (!MapDevicePath(devicePath, host))
        return QString();
    QFile file(QString::fromStdString(host.string()));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromLatin1(file.readAll());
}

}  // namespace

CHTMLView::CHTMLView(QWidget* parent) : CMoravelViewBase(parent)
{
    setObjectName(QString::number(IDD));
    auto* layout = new QVBoxLayout(this);
    auto* panes = new QHBoxLayout;
    layout->addLayout(panes, 1);
    m_pContents = Named(new QTextBrowser(this), IDC_CONTENTS);
    // The browser must not follow links itself, or a click would load the report page into the
    // narrow contents pane; anchorClicked is still emitted and handled below.
    m_pContents->setOpenLinks(false);
    m_pContents->setMaximumWidth(180);
    panes->addWidget(m_pContents);
    m_pViewer = Named(new CReportBrowser(this), IDC_VIEWER);
    panes->addWidget(m_pViewer, 1);
    // Contents links name "inspection.htm#<anchor>": the report scrolls there.
    // Lines break between words only: a table cell too narrow for a word
    // widens and the pane scrolls, as in a browser.
    for (QTextBrowser* pane : {m_pContents, m_pViewer})
        pane->setWordWrapMode(QTextOption::WordWrap);
    connect(m_pContents, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) {
        // The page named in the link is ignored, as the viewer already holds the report. The
        // fragment is decoded so that an escaped anchor such as "a%20b" is looked up as "a b".
        if (url.hasFragment())
            m_pViewer->scrollToAnchor(url.fragment(QUrl::FullyDecoded));
    });

    auto* buttons = new QHBoxLayout;
    auto* show = Named(new QPushButton(QStringLiteral("Show Report"), this), IDC_SHOW_REPORT);
    auto* exportButton = Named(new QPushButton(QStringLiteral("Export Report"), this), IDC_EXPORT_REPORT);
    connect(show, &QPushButton::clicked, this, &CHTMLView::OnShowReport);
    connect(exportButton, &QPushButton::clicked, this, &CHTMLView::OnExportReport);
    buttons->addWidget(show);
    buttons->addWidget(exportButton);
    buttons->addStretch(1);
    layout->addLayout(buttons);
}

void CHTMLView::OnShowReport()
{
    CMoravelDoc* doc = GetDocument();
    if (!doc || !doc->m_pInspection)
        return;
    // Every show builds the pages again and reloads both panes.
    m_pViewer->clear();
    // Both panes are emptied before the build, so a build that fails leaves them blank instead of
    // showing the earlier report as if it were current.
    m_pContents->clear();
    // Built for display, with no export folder; the pages are found afterwards through PageFolder.
    CHTMLReport report(*doc->m_pInspection, true, CString());
    if (!report.Build())
        return;
    const CString folder = report.PageFolder();
    m_pContents->setHtml(ReadPage(folder + L"\\toc.htm"));
    m_pViewer->setHtml(ReadPage(folder + L"\\inspection.htm"));
}

CString CHTMLView::ExportFolder(const CString& docNumber)
{
    // The document number passes through FileNameSafeText because it becomes part of a folder
    // name. The same number gives the same folder, so a repeated export replaces the earlier one.
    return CString(kHtmlDisplayFolder) + L"\\Inspection" + FileNameSafeText(docNumber);
}

void CHTMLView::OnExportReport()
{
    CMoravelDoc* doc = GetDocument();
    if (!doc || !doc->m_pInspection)
        return;
    const CString folder = ExportFolder(doc->m_pInspection->InspectionNum);
    std::filesystem::path host;
    std::error_code error;
    // create_directories also returns false when the parent already exists, so the error code
    // decides whether it failed. A path that cannot be mapped is reported with Error#0, because
    // the code has not been set by then. Just the parent is made here, as the export folder itself
    // is put in place by the commit.
    if (!MapDevicePath(folder, host) || (!std::filesystem::create_directories(host.parent_path(), error) && error)) {
        SayFolderNotMade(folder, error.value());
        return;
    }
    // The export is built beside the folder and takes its place only when
    // complete: a failed or killed export leaves the earlier one as it was,
    // and the next export of any report clears what it left.
    RemoveLeftExportParts(host.parent_path());
    CAtomicFolder staged(host);
    if (!staged.IsOpen()) {
        SayFolderNotMade(folder, staged.ErrorNumber());
        return;
    }
    // The report is given the final folder, while WriteInto sends its files to the staging one;
    // the two must not be mixed up, since the staging path is not where the export ends up.
    CHTMLReport report(*doc->m_pInspection, false, folder);
    report.WriteInto(staged.PartPath());
    // Returning here, or after a failed index page, skips Commit, so the unfinished folder does
    // not take the export's place.
    if (!report.Build())
        return;
    CString writeError;
    // The frameset page has to be in the staging folder before Commit, so that the swapped-in
    // folder already has the page the user is told to open.
    if (!WriteFileAtomically(staged.PartPath() / "index.htm", HtmlPageBytes(BuildFrameset(false)), &writeError)) {
        Alert(L"The page " + folder + L"\\index.htm could not be written: " + writeError);
        return;
    }
    if (!staged.Commit()) {
        Alert(L"The exported report could not replace the folder " + folder + L": " + staged.ErrorText());
        return;
    }
    // Said after the commit has succeeded, with the host path, since that is where a browser finds
    // the pages.
    Alert(ExportedMessage(host));
}

CString CHTMLView::ExportedMessage(const std::filesystem::path& folder)
{
    // lexically_normal tidies the path as text, without reading the disk: "a/./b" is shown as
    // "a/b".
    return L"The report was exported to the folder " + CString::FromUtf8(folder.lexically_normal().string()) +
           L". Open index.htm there in a web browser.";
}

void CHTMLView::SayFolderNotMade(const CString& folder, int error)
{
    CString message;
    // Format's %s takes a character pointer, hence GetString instead of the CString object.
    message.Format(L"Unable to create the %s directory. Error#%d", folder.GetString(), error);
    Alert(message);
}

// The two variants differ in how the frames name their pages: display uses fixed file addresses,
// export uses bare names, so an exported folder still works after being moved or copied.
CString CHTMLView::BuildFrameset(bool display)
{
    // The contents frame is 150 pixels wide and the report takes the rest.
    CString page = L"<html><head><title>Inspection Report</title></head><frameset cols=\"150,*\">";
    if (display) {
        page += L"<frame name=\"contents\" target=\"contents\" src=\"file:///Program Files\\Velmora\\toc.htm\">"
                L"<frame name=\"main\" src=\"file:///Program Files\\Velmora\\inspection.htm\" target=\"main\">";
    } else {
        page += L"<frame name=\"contents\" target=\"contents\" src=\"toc.htm\">"
                L"<frame name=\"main\" src=\"inspection.htm\" target=\"main\">";
    }
    return page + L"</frameset></html>";
}
