#include "printing/SelectCategoriesPage.h"

#include <QVBoxLayout>

#include "printing/CategoryCheckListCtrl.h"

CSelectCategoriesPage::CSelectCategoriesPage(const CStringArray& allNames, CStringArray& chosenNames,
                                             QWidget* parent)
    : QWidget(parent), m_allNames(allNames), m_chosenNames(chosenNames), m_list(new CCategoryCheckListCtrl(this))
{
    setWindowTitle(QStringLiteral("Categories"));
    m_list->setObjectName(QString::number(IDC_CATEGORY_LIST));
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
