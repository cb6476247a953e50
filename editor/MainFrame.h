// The main window: the menu and command bar, the seven views (each created
// on first use and kept), one shown at a time, and the frame's commands.
#pragma once

#include <map>

#include <QMainWindow>

#include "editor/ViewKinds.h"

class QAction;
class QMenu;
class QStackedWidget;
class QToolBar;
class CMoravelDoc;
class CMoravelViewBase;

class CMainFrame : public QMainWindow {
    Q_OBJECT
public:
    // The frame of the document; pFirstView (kind 1) is shown at once when
    // given, else the first setup page is created.
    explicit CMainFrame(CMoravelDoc* pDoc, CMoravelViewBase* pFirstView = nullptr);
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
    void ShowStepList();
    void ShowCategoryForm();

    // Checks and greys the View items for the shown view and the document.
    void UpdateViewMenu();
    // The same from any thread: queued to the GUI thread.
    void PostUpdateViewMenu();

    void OnComment();
    void OnExit();
    // The first part of Exit: the shown view writes its fields and the
    // document-type worker finishes. Exit then ends the process.
    void PrepareExit();

    CMoravelDoc* GetActiveDocument() const { return m_pDoc; }
    CMoravelViewBase* GetActiveView() const;
    // The view of that kind; nullptr while it was never shown.
    CMoravelViewBase* GetView(int kind) const;
    QMenu* GetViewMenu() const { return m_pViewMenu; }
    int m_nViewKind = VIEW_INSPECTION_SETUP;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildMenu();
    void BuildCommandBar();
    void AddHiddenAccelerators();
    QAction* MakeAction(int id, const QString& text);
    void SwitchToView(int kind);
    // Writes the current inspection row after making it current again.
    void RepositionCurrentInspection();
    // Whether a frame or document command waits for the worker first.
    static bool CommandReadsInspection(int id);

    CMoravelDoc* m_pDoc;
    CMoravelViewBase* m_pViews[LAST_VIEW_KIND + 1] = {};
    QMenu* m_pViewMenu = nullptr;
    QToolBar* m_pCommandBar = nullptr;
    QStackedWidget* m_pStack = nullptr;
    std::map<int, QAction*> m_actions;
};
