/*
 * Creates the category list without rows and fills it on the first activation only, so that coming
 * back does not rebuild it. Both name arrays are held by reference and must outlive the page.
 */
#include "printing/SelectCategoriesPage.h"

#include <QVBoxLayout>

#include "common/ui/ControlNames.h"
#include "printing/CategoryCheckListCtrl.h"

CSelectCategoriesPage::CSelectCategoriesPage(const CStringArray& allNames, CStringArray& chosenNames, QWidget* parent)
    : QWidget(parent), m_allNames(allNames), m_chosenNames(chosenNames),
      m_list(Named(new CCategoryCheckListCtrl(this), IDC_CATEGORY_LIST))
{
    setWindowTitle(QStringLiteral("Categories"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_list);
}

void CSelectCategoriesPage::OnSetActive()
{
    if (m_bShown)
        return;
    m_bShown = true;
    m_list->Fill(m_allNames, m_chosenNames);
}
