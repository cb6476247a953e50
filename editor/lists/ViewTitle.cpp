#include "editor/lists/ViewTitle.h"

#include <QLabel>

#include "common/LineEnds.h"
#include "datastore/InspectionTable.h"

void UseFormFont(QWidget& view)
{
    QFont formFont(QStringLiteral("Arial"));
    formFont.setPointSize(10);
    view.setFont(formFont);
}

QLabel* MakeViewTitle(const wchar_t* text, int id, QWidget* view)
{
    auto* title = new QLabel(QString::fromWCharArray(text), view);
    title->setObjectName(QString::number(id));
    title->setTextFormat(Qt::PlainText);
    title->setAlignment(Qt::AlignCenter);
    QFont bold = view->font();
    bold.setPointSize(12);
    bold.setBold(true);
    title->setFont(bold);
    return title;
}

QLabel* MakeAddressLine(int id, QWidget* view)
{
    auto* address = new QLabel(view);
    address->setObjectName(QString::number(id));
    address->setTextFormat(Qt::PlainText);
    address->setAlignment(Qt::AlignCenter);
    // A long address wraps in a narrow window instead of losing both ends.
    address->setWordWrap(true);
    return address;
}

void ShowAddressLine(QLabel& label, const CInspectionTable& inspection)
{
    // A stored address of several lines shows them as lines.
    label.setText(StoredToEditorText(inspection.DwellingAddress + L", " + inspection.DwellingCSZ));
}
