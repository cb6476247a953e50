// The print sheet: the "Report" and "Categories" pages over the print
// command's options. OK makes the pages that were shown save their settings;
// Cancel leaves the options as they were.
#pragma once

#include <QDialog>

#include "platform/text/Collections.h"

class CCategoryTable;
class CReportPropertyPage;
class CSelectCategoriesPage;
class PrintOptions;
class QTabWidget;

class CPrintPropertyDlg : public QDialog {
    Q_OBJECT
public:
    enum ControlId { IDC_PAGES = 1330 };

    // categories: the inspection's categories, already selected; their
    // titles are all the names, and at first all are chosen.
    CPrintPropertyDlg(const CString& caption, QWidget* parent, int selectedPage, CCategoryTable* categories,
                      PrintOptions* options);
    ~CPrintPropertyDlg() override;

    // IDOK when accepted.
    int DoModal();
    const CStringArray& GetCategoryNames();
    const CStringArray& GetSelectedCategories() const { return m_chosenNames; }

    CReportPropertyPage* ReportPage() const { return m_pReportPage; }
    CSelectCategoriesPage* CategoriesPage() const { return m_pCategoriesPage; }

protected:
    void showEvent(QShowEvent* event) override;
    void accept() override;

private:
    void ActivatePage(int index);

    PrintOptions* m_pOptions;
    CCategoryTable* m_pCategories;
    CStringArray m_allNames;
    CStringArray m_chosenNames;
    QTabWidget* m_pages;
    CReportPropertyPage* m_pReportPage;
    CSelectCategoriesPage* m_pCategoriesPage;
    int m_nSelectedPage;
};
