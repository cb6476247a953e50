/*
 * Hosts the program's views in one window and routes its commands. Menu items, buttons and
 * shortcuts become actions kept by command id; a triggered action reaches OnCommand, which waits
 * for a running document-type change where the command needs it, then calls a handler here or
 * passes the id to the document. SwitchToView changes the shown view, making it on first use.
 * Views load and write their data when they are activated and left, so the order of these calls,
 * and the waits before them, decide which data is stored and shown.
 */
#include "editor/frame/MainFrame.h"

#include <QAction>
#include <QCloseEvent>
#include <QMenuBar>
#include <QStackedWidget>
#include <QToolBar>

#include "editor/dialogs/AboutDlg.h"
#include "editor/frame/CommandAvailability.h"
#include "editor/frame/MainFrameAccess.h"
#include "editor/frame/MenuLayout.h"
#include "editor/frame/MoravelDoc.h"
#include "editor/frame/MoravelViewBase.h"
#include "editor/frame/ProcessExit.h"
#include "editor/frame/PrintedReports.h"
#include "editor/frame/ViewMenuRules.h"
#include "common/ui/AppWindow.h"
#include "common/ui/Messages.h"
#include "exchange/ConnectToServerDlg.h"
#include "printing/PrintCommand.h"
#include "resources/CommandIds.h"
#include "resources/Icons.h"
#include "spelling/ui/SpellCheckCommand.h"

namespace {

// The framework's id of the command bar.
constexpr int kCommandBarId = 0xE800;
// A handheld's portrait screen, scaled for a desktop.
constexpr QSize kWindowSize(720, 640);

// Commands that read or write the current inspection's fields or categories
// wait for a running document-type change first.
bool CommandReadsInspection(int id)
{
    // The view commands are not listed because SwitchToView waits itself, and the exit commands
    // wait in PrepareExit. A new command that touches the inspection has to be added here, or it
    // may run in the middle of a rebuild.
    switch (id) {
    case cmd::FileNew:
    case cmd::FrameworkNew:
    case cmd::DeleteInspection:
    case cmd::DeleteAllInspections:
    case cmd::Options:
    case cmd::Print:
    case cmd::PrintCommand:
    case cmd::FilePrint:
    case cmd::ExportRTF:
    case cmd::ExportInspection:
    case cmd::ImportInspection:
    case cmd::SpellCheck:
    case cmd::Comment:
    case cmd::ConnectToServer:
        return true;
    default:
        return false;
    }
}

}  // namespace

CMainFrame::CMainFrame(CMoravelDoc* pDoc, ViewFactory factory) : m_pDoc(pDoc), m_factory(std::move(factory))
{
    SetMainFrame(this);
    SetAppMainWindow(this);
    SetActiveViewSource([this] { return static_cast<QWidget*>(GetActiveView()); });
    setWindowTitle(QStringLiteral("Moravel"));
    setWindowIcon(ApplicationIcon());

    m_pStack = new QStackedWidget(this);
    setCentralWidget(m_pStack);
    // The menu comes before the accelerators, which look for an existing action of their command,
    // and before UpdateViewMenu, which needs the view items.
    BuildMenu();
    BuildCommandBar();
    AddAccelerators();
    resize(kWindowSize);

    // The first view is activated directly, as there is no other view to leave. m_nViewKind is not
    // set here, so it must already hold this kind for GetActiveView to return the view.
    if (CMoravelViewBase* pFirst = ViewOfKind(VIEW_INSPECTION_SETUP)) {
        m_pStack->setCurrentWidget(pFirst);
        pFirst->SetActiveFlag(true);
        pFirst->OnActivateView(true);
    }
    UpdateViewMenu();
}

CMainFrame::~CMainFrame()
{
    // The source given in the constructor captures this frame, so it must be replaced before the
    // frame is gone.
    SetActiveViewSource({});
    SetAppMainWindow(nullptr);
    // Another frame may have registered itself since; its entry is left alone.
    if (GetMainFrame() == this)
        SetMainFrame(nullptr);
}

QAction* CMainFrame::CommandAction(int id, const QString& text)
{
    auto* action = new QAction(text, this);
    action->setObjectName(QString::number(id));
    action->setData(id);
    action->setEnabled(IsCommandBuilt(id));
    connect(action, &QAction::triggered, this, [this, id] { OnCommand(id); });
    // When a command gets a second action, such as a button beside a menu item, the map keeps the
    // later one. Shortcuts and lookups by id then reach that one, while both still trigger
    // OnCommand.
    m_actions[id] = action;
    return action;
}

QAction* CMainFrame::GetCommandAction(int id) const
{
    const auto found = m_actions.find(id);
    return found == m_actions.end() ? nullptr : found->second;
}

void CMainFrame::BuildMenu()
{
    for (const MenuPopupEntry& popup : MainMenuLayout()) {
        QMenu* menu = menuBar()->addMenu(QString::fromWCharArray(popup.title));
        for (const MenuItemEntry& item : popup.items) {
            // An entry without text stands for a separator.
            if (!item.text) {
                menu->addSeparator();
                continue;
            }
            menu->addAction(CommandAction(item.id, QString::fromWCharArray(item.text)));
        }
        // The View menu is known by its first item, so the inspection list command must stay first
        // in it. A popup needs at least one entry for this test.
        if (popup.items.front().id == cmd::ViewInspectionList)
            m_pViewMenu = menu;
    }
    // The menu layout has to hold all the view items: for a missing one, the map would give a null
    // action, which is used at once.
    for (int item = 0; item < VIEW_ITEM_COUNT; ++item)
        m_actions[ViewItemCommand(static_cast<ViewMenuItem>(item))]->setCheckable(true);
}

void CMainFrame::BuildCommandBar()
{
    m_pCommandBar = addToolBar(QStringLiteral("Command bar"));
    m_pCommandBar->setObjectName(QString::number(kCommandBarId));
    m_pCommandBar->setMovable(false);
    m_pCommandBar->setIconSize(QSize(16, 16));
    QAction* comment = CommandAction(cmd::Comment, QStringLiteral("Comment"));
    comment->setIcon(CommentButtonIcon());
    comment->setToolTip(QStringLiteral("Comment"));
    QAction* spell = CommandAction(cmd::SpellCheck, QStringLiteral("Spell Check"));
    spell->setIcon(SpellCheckButtonIcon());
    spell->setToolTip(QStringLiteral("Spell Check"));
    m_pCommandBar->addAction(comment);
    m_pCommandBar->addAction(spell);
}

void CMainFrame::AddAccelerators()
{
    for (const AcceleratorEntry& accelerator : FrameAccelerators()) {
        // A command that already has an action gets the shortcut on it, so no second action
        // competes for the same keys.
        QAction* action = GetCommandAction(accelerator.id);
        if (!action) {
            action = CommandAction(accelerator.id, QString());
            addAction(action);  // no menu item: the window carries it
        }
        action->setShortcut(QKeySequence(QString::fromLatin1(accelerator.keys)));
    }
}

void CMainFrame::OnCommand(int id)
{
    if (!IsCommandBuilt(id))
        return;
    // Done before the command is dispatched, so the handlers below and in the document find the
    // categories complete.
    if (CommandReadsInspection(id) && m_pDoc)
        m_pDoc->WaitForDocTypeChange();
    switch (id) {
    case cmd::ViewInspectionList:
        OnViewInspectionList();
        return;
    case cmd::ViewInspectionSetup:
        OnViewInspectionSetup();
        return;
    case cmd::ViewInspectionSetup2:
        OnViewInspectionSetup2();
        return;
    case cmd::ViewCategoryList:
        OnViewCategoryList();
        return;
    case cmd::ViewReviewComments:
        OnViewReviewComments();
        return;
    case cmd::ViewHtmlReport:
        OnViewHtmlReport();
        return;
    case cmd::Comment:
        OnComment();
        return;
    case cmd::Print:
    case cmd::PrintCommand:
    case cmd::FilePrint:
        OnPrint();
        return;
    case cmd::SpellCheck:
        OnSpellCheck();
        return;
    case cmd::ConnectToServer:
        OnConnectToServer();
        return;
    case cmd::Exit:
    case cmd::AppExit:
        OnExit();
        return;
    case cmd::AppAbout:
        OnAppAbout();
        return;
    case cmd::FrameworkSave:  // the document is never modified: nothing to save
        return;
    default:
        // Ids without a case above belong to the document; without a document they do nothing.
        if (m_pDoc)
            m_pDoc->OnCommand(id);
        return;
    }
}

CMoravelViewBase* CMainFrame::GetActiveView() const
{
    // Null until a view of the current kind has been made, so callers test the result.
    return m_pViews[m_nViewKind];
}

CMoravelViewBase* CMainFrame::GetView(int kind) const
{
    return kind >= FIRST_VIEW_KIND && kind <= LAST_VIEW_KIND ? m_pViews[kind] : nullptr;
}

CMoravelViewBase* CMainFrame::ViewOfKind(int kind)
{
    // A view is made once and kept in the stack, which owns it, so switching back finds the same
    // object. If the factory gives none, nothing is stored and the next request tries again.
    // Unlike GetView, this does not check the range of `kind`.
    if (!m_pViews[kind] && m_factory) {
        CMoravelViewBase* pView = m_factory(kind);
        if (!pView)
            return nullptr;
        pView->AttachDocument(m_pDoc);
        m_pStack->addWidget(pView);
        m_pViews[kind] = pView;
    }
    return m_pViews[kind];
}

void CMainFrame::SwitchToView(int kind)
{
    // Choosing the checked item again makes Qt toggle its check mark, so the menu is set right
    // even though the view stays.
    if (m_nViewKind == kind) {
        UpdateViewMenu();
        return;
    }
    // The new view must not load categories that are still being rebuilt.
    if (m_pDoc)
        m_pDoc->WaitForDocTypeChange();
    // Made before the old view is told anything, so a failure leaves that view active with its
    // edits untouched.
    CMoravelViewBase* pNew = ViewOfKind(kind);
    if (!pNew) {
        // A view this build cannot make: the shown one stays.
        Alert(L"This view is not available.");
        UpdateViewMenu();
        return;
    }
    CMoravelViewBase* pOld = GetActiveView();
    // GetActiveView follows m_nViewKind, so the old view had to be fetched before this line;
    // during the calls below it already returns the new one.
    m_nViewKind = kind;
    m_pStack->setCurrentWidget(pNew);
    if (pOld) {
        // The old view is left before the new one is activated, so what it writes is there when
        // the new one loads.
        pOld->SetActiveFlag(false);
        pOld->OnActivateView(false);
    }
    pNew->SetActiveFlag(true);
    pNew->OnActivateView(true);
    UpdateViewMenu();
}

void CMainFrame::OnViewInspectionList()
{
    SwitchToView(VIEW_INSPECTION_LIST);
}
void CMainFrame::OnViewInspectionSetup()
{
    SwitchToView(VIEW_INSPECTION_SETUP);
}
void CMainFrame::OnViewInspectionSetup2()
{
    SwitchToView(VIEW_INSPECTION_SETUP2);
}
void CMainFrame::OnViewReviewComments()
{
    SwitchToView(VIEW_REVIEW_COMMENTS);
}

void CMainFrame::OnViewHtmlReport()
{
    SwitchToView(VIEW_HTML_REPORT);
}
void CMainFrame::ShowStepList()
{
    SwitchToView(VIEW_STEP_LIST);
}
void CMainFrame::ShowCategoryForm()
{
    SwitchToView(VIEW_CATEGORY_FORM);
}

void CMainFrame::OnViewCategoryList()
{
    if (m_nViewKind != VIEW_CATEGORY_LIST && m_pDoc) {
        // The record is positioned again after the wait, so a finished change is taken in first.
        // This is skipped when the list is already shown, as SwitchToView then changes nothing.
        m_pDoc->WaitForDocTypeChange();
        m_pDoc->RepositionInspection();
    }
    SwitchToView(VIEW_CATEGORY_LIST);
}

void CMainFrame::OnPrint()
{
    if (!m_pDoc)
        return;
    // The report is made in a callback because its kind and style are known only once the print
    // command has the options; the document type is read at that moment too.
    RunPrintCommand(this, *m_pDoc->m_pInspection, *m_pDoc->m_pCategory,
                    [this](PrintOptions& options, const CString& reportStyle) {
                        return MakePrintedReport(
                            ChooseReport(options.reportKind, m_pDoc->m_pInspection->DocType, reportStyle), options);
                    });
}

void CMainFrame::UpdateViewMenu()
{
    const bool hasDocument = m_pDoc != nullptr;
    const auto state = ViewMenuFor(m_nViewKind, hasDocument, hasDocument ? m_pDoc->m_pInspection->DocType : CString());
    // Without a state for this view kind the menu keeps its present marks.
    if (!state)
        return;
    for (int item = 0; item < VIEW_ITEM_COUNT; ++item) {
        const int id = ViewItemCommand(static_cast<ViewMenuItem>(item));
        QAction* action = m_actions[id];
        action->setChecked((*state)[item].checked);
        // The rules may allow a view that this build cannot make, so both answers are needed.
        action->setEnabled((*state)[item].enabled && IsCommandBuilt(id));
    }
}

void CMainFrame::OnComment()
{
    if (CMoravelViewBase* pView = GetActiveView())
        pView->EditGeneralComment();
}

void CMainFrame::OnSpellCheck()
{
    if (!m_pDoc)
        return;
    // The check works on the stored inspection by its ID, so the shown view is told afterwards to
    // take up changed step comments.
    SpellCheckInspection(GetSpellChecker(), m_pDoc->CurrentInspectionID());
    if (CMoravelViewBase* pView = GetActiveView())
        pView->OnStepCommentsChanged();
}

void CMainFrame::OnConnectToServer()
{
    // The shown view writes its edits first, so the session sends what is on
    // the screen; afterwards the inspections are read again and the view
    // loads anew, so what the session received is shown, not written over.
    CMoravelViewBase* pView = GetActiveView();
    if (pView)
        pView->OnActivateView(false);
    if (m_pDoc)
        m_pDoc->UpdateInspection();
    CConnectToServerDlg dialog;
    dialog.DoModal();
    if (m_pDoc)
        m_pDoc->ReloadInspections();
    // The same view that was left above is activated again. Its active flag is not touched, since
    // it stays the shown view throughout.
    if (pView)
        pView->OnActivateView(true);
}

void CMainFrame::OnAppAbout()
{
    RunAboutBox();
}

void CMainFrame::PrepareExit()
{
    if (!m_pDoc)
        return;
    // The first wait lets the view write into finished categories. Leaving the view can start
    // another change, which the second wait covers, and the inspection record is stored last so
    // that it includes the results of both.
    m_pDoc->WaitForDocTypeChange();
    if (CMoravelViewBase* pView = GetActiveView()) {
        pView->SetActiveFlag(false);
        pView->OnActivateView(false);
    }
    m_pDoc->WaitForDocTypeChange();
    m_pDoc->UpdateInspection();
}

void CMainFrame::OnExit()
{
    // The edits must be stored before this, since nothing more is saved once the process ends.
    PrepareExit();
    EndProcess();
}

void CMainFrame::closeEvent(QCloseEvent* event)
{
    // Qt must not close the window by itself; closing it takes the same path as the Exit command,
    // with the same saving.
    event->ignore();
    OnExit();
}
