/*
 * Fills a list with the distinct picker names when the dialog opens and copies the name the user
 * selects into m_strSelectedPicker at once, without waiting for OK.
 */
#include "editor/dialogs/SelectPickerDlg.h"

#include <QListWidget>

#include "datastore/PickersTable.h"

namespace {

const CHandheldDialog::Template kTemplate{
    CSelectPickerDlg::IDD, L"Select a Picker", QSize(146, 158), "MS Sans Serif", 8, false};

}  // namespace

CSelectPickerDlg::CSelectPickerDlg(QWidget* parent) : CHandheldDialog(kTemplate, parent)
{
    m_list = AddControl(new QListWidget(this), IDC_PICKER_LIST, QRect(6, 7, 133, 144));
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setSortingEnabled(false);
    m_list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    connect(m_list, &QListWidget::itemSelectionChanged, this, &CSelectPickerDlg::OnSelchangeList);
    AddOkButton();
}

bool CSelectPickerDlg::OnInitDialog()
{
    CHandheldDialog::OnInitDialog();
    m_list->clear();
    CPickersTable pickers;
    pickers.Open();
    CString previous;
    const int rows = pickers.GetRecordCount();
    // Each name is compared with the last one added, so rows of one picker must follow each other
    // to be listed once. The first row is added without a comparison, even if its name is empty.
    for (int row = 0; row < rows; ++row) {
        pickers.GetRow(row);
        // Names are one list whatever their letter case, as the table finds them.
        if (row > 0 && pickers.PickerName.CompareNoCase(previous) == 0)
            continue;
        m_list->addItem(pickers.PickerName.ToQString());
        previous = pickers.PickerName;
    }
    m_list->setCurrentRow(-1);
    return true;
}

void CSelectPickerDlg::OnSelchangeList()
{
    QListWidgetItem* item = m_list->currentItem();
    // The signal also comes when a selection is cleared; the last chosen name is then kept.
    if (item && item->isSelected())
        m_strSelectedPicker = CString::FromQString(item->text());
}
