// The main window: the menu and command bar, the seven views (each created
// on first use and kept), one shown at a time, and the frame's commands.
#pragma once

#include <map>

#include <QMainWindow>

#include "editor/frame/ViewFactory.h"
#include "editor/frame/ViewKinds.h"

class QAction;
class QMenu;
class QStackedWidget;
class QToolBar;
class CMoravelDoc;
class CMoravelViewBase;

class CMainFrame : public QMainWindow {
    Q_OBJECT
public:
    // The frame of the document; it creates and shows the first setup page
    // (kind 1) at once. Views come from the factory.
    explicit CMainFrame(CMoravelDoc* pDoc, ViewFactory factory = CreateStandardView);
    ~CMainFrame() override;

    // Every menu item, button and accelerator ends here.
    void OnCommand(int id);
    // The action carrying that command id; nullptr when there is none.
    QAction* GetCommandAction(int id) const;

    void OnViewInspectionList();
    void OnViewInspectionSetup();
    void OnViewInspectionSetup2();
    void OnViewCategoryList();
    void OnViewReviewComments();
    void OnViewHtmlReport();
    void ShowStepList();
    void ShowCategoryForm();

    // Checks and greys the View items for the shown view and the document.
    // GUI thread only; the document-type worker's notice is queued to it.
    void UpdateViewMenu();

    void OnComment();
    // The printed report of the current inspection.
    void OnPrint();
    // Every step comment of the current inspection through the process's speller.
    void OnSpellCheck();
    // The sync dialog, modal, with no parent window.
    void OnConnectToServer();
    // Ends the process at once with exit code 0 after PrepareExit.
    [[noreturn]] void OnExit();
    // What Exit does before the process ends: the shown view writes its
    // fields and the document-type worker finishes.
    void PrepareExit();

    CMoravelDoc* GetActiveDocument() const { return m_pDoc; }
    CMoravelViewBase* GetActiveView() const;
    // The view of that kind; nullptr while it was never shown.
    CMoravelViewBase* GetView(int kind) const;
    QMenu* GetViewMenu() const { return m_pViewMenu; }
    QToolBar* GetCommandBar() const { return m_pCommandBar; }
    int m_nViewKind = VIEW_INSPECTION_SETUP;

protected:
    // The window's close button takes the way of Exit.
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildMenu();
    void BuildCommandBar();
    void AddAccelerators();
    QAction* CommandAction(int id, const QString& text);
    // The view of that kind, created when its slot is empty.
    CMoravelViewBase* ViewOfKind(int kind);
    void SwitchToView(int kind);
    void OnAppAbout();

    CMoravelDoc* m_pDoc;
    ViewFactory m_factory;
    CMoravelViewBase* m_pViews[LAST_VIEW_KIND + 1] = {};
    QMenu* m_pViewMenu = nullptr;
    QToolBar* m_pCommandBar = nullptr;
    QStackedWidget* m_pStack = nullptr;
    std::map<int, QAction*> m_actions;
};
