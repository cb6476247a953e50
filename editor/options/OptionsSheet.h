// The modal "Options" sheet: the program-wide options of the options record
// on five pages, and the locations of the two database files. Calling
// order: Run, then Save only when Run returned 1.
#pragma once

#include <QDialog>

class CFooterPage;
class COptionsPage;
class COptionsTable;
class CTextOptionsPage;
class QTabWidget;

class COptionsSheet : public QDialog {
    Q_OBJECT
public:
    enum { IDC_TABS = 12320 };

    explicit COptionsSheet(QWidget* parent = nullptr);
    ~COptionsSheet() override;

    // Loads the stored options into the pages and runs the sheet through the
    // dialog runner: 1 when closed with OK, else 2. Nothing is written.
    int Run();
    // The pages into the options record, written; both paths into the
    // registry. A changed path is said and ends the program, so that the
    // next start opens the new files.
    void Save();

    // OK: refused while the General page holds a width that is not a number.
    void accept() override;

private:
    void OnTabChanged(int index);

    COptionsTable* m_pOptions;
    QTabWidget* m_tabs;
    COptionsPage* m_general;
    CFooterPage* m_footer;
    CTextOptionsPage* m_textPages[3];
    int m_nShownTab = 0;
};
