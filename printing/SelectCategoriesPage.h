// The "Categories" page of the print sheet: which of the inspection's
// categories print.
#pragma once

#include <QWidget>

#include "platform/text/Collections.h"

class CCategoryCheckListCtrl;

class CSelectCategoriesPage : public QWidget {
    Q_OBJECT
public:
    enum ControlId { IDC_CATEGORY_LIST = 1320 };

    CSelectCategoriesPage(const CStringArray& allNames, CStringArray& chosenNames, QWidget* parent = nullptr);

    // The first time the page is shown: the list gets its rows.
    void OnSetActive();
    CCategoryCheckListCtrl* List() const { return m_list; }

private:
    const CStringArray& m_allNames;
    CStringArray& m_chosenNames;
    CCategoryCheckListCtrl* m_list;
    bool m_bShown = false;
};
