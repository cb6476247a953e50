/*
 * Shows a category's Field rows as labelled entries and writes edits back to them. OnActivateView
 * notices a change of category and calls OnInitialUpdate, which removes the old controls, lets
 * BuildForm read or create the rows and make the widgets, and lets LayoutCanvas place them at the
 * current width. A field's index ties the parts together: it is the row in m_pField, the position
 * in m_places, and the slots 2 * i and 2 * i + 1 in m_controls. The edit handlers rely on m_pField
 * still holding the rows BuildForm selected.
 */
#include "editor/form/CategoryForm.h"

#include <algorithm>

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "common/ui/PickerCombo.h"
#include "common/ui/RollbackNotice.h"
#include "common/ui/TypedTextCombo.h"
#include "datastore/CategoryTable.h"
#include "datastore/FieldTable.h"
#include "datastore/FieldTemplateTable.h"
#include "datastore/PickersTable.h"
#include "editor/dialogs/EditListDlg.h"
#include "editor/form/FieldLayout.h"
#include "editor/frame/MainFrame.h"
#include "editor/frame/MoravelDoc.h"
#include "editor/lists/ViewTitle.h"
#include "platform/ui/MessageBox.h"

namespace {

// The form's least area: the two columns (the second starts at x 335) and
// the page buttons below the fields. A wider form widens both columns alike;
// an address taller than a line moves everything below it down.
constexpr int kCanvasWidth = 640;
constexpr int kCanvasHeight = 400;
// Must match the second column's x in FieldLayout.cpp, because LayoutCanvas tells the columns
// apart by it.
constexpr int kSecondColumnX = 335;
constexpr int kTitleTop = 4;
constexpr int kTitleHeight = 24;
constexpr int kAddressTop = 30;
constexpr int kAddressHeight = 20;
constexpr int kLabelWidth = 290;
constexpr int kLabelHeight = 20;
// Measured from the top of the label. With the entry's height a field takes 46 pixels, which fits
// the 50 that LayoutFields gives it.
constexpr int kEntryTop = 23;
constexpr int kEntryWidth = 280;
constexpr int kEntryHeight = 23;
constexpr int kButtonTop = 365;

QPushButton* Button(const char* text, int id, const QRect& rect, QWidget* parent)
{
    auto* button = new QPushButton(QString::fromLatin1(text), parent);
    button->setObjectName(QString::number(id));
    button->setGeometry(rect);
    return button;
}

}  // namespace

CCategoryForm::CCategoryForm(QWidget* parent) : CMoravelViewBase(parent), m_pField(std::make_unique<CFieldTable>())
{
    setObjectName(QString::number(IDD));
    UseFormFont(*this);
    m_pCanvas = new QWidget();
    m_pCanvas->setMinimumSize(kCanvasWidth, kCanvasHeight);
    // The scroll area resizes the canvas, not this view's own code, so the filter is how the form
    // learns of a new width.
    m_pCanvas->installEventFilter(this);
    m_pTitle = MakeViewTitle(L"", IDC_TITLE, m_pCanvas);
    m_pAddress = MakeAddressLine(IDC_ADDRESS, m_pCanvas);

    m_pPrev = Button("<< Prev", IDC_PREV_PAGE, QRect(25, kButtonTop, 90, 26), m_pCanvas);
    connect(m_pPrev, &QPushButton::clicked, this, &CCategoryForm::OnPrevPage);
    m_pNext = Button("Next >>", IDC_NEXT_PAGE, QRect(215, kButtonTop, 90, 26), m_pCanvas);
    connect(m_pNext, &QPushButton::clicked, this, &CCategoryForm::OnNextPage);
    m_pBack = Button("To Categories", IDC_TO_CATEGORIES, QRect(120, kButtonTop, 90, 26), m_pCanvas);
    connect(m_pBack, &QPushButton::clicked, this, &CCategoryForm::OnToCategories);
    m_pPrev->hide();
    m_pNext->hide();
    // The unshifted positions are kept so that LayoutCanvas can work from them; adding to the
    // current x would move the buttons further at each resize.
    for (QPushButton* button : {m_pPrev, m_pBack, m_pNext})
        m_buttonLeft[button] = button->x();

    m_pScroll = new QScrollArea(this);
    // The scroll area takes ownership of the canvas, which was created without a parent.
    m_pScroll->setWidget(m_pCanvas);
    m_pScroll->setWidgetResizable(true);  // the form takes the window; scrolls below its least size
    m_pScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pScroll);
}

// Defined here because the header only declares CFieldTable, and unique_ptr needs the full type to
// delete it.
CCategoryForm::~CCategoryForm() = default;

bool CCategoryForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_pCanvas && event->type() == QEvent::Resize)
        LayoutCanvas();
    return CMoravelViewBase::eventFilter(watched, event);
}

void CCategoryForm::LayoutCanvas()
{
    const int width = std::max(m_pCanvas->width(), kCanvasWidth);
    // A canvas 740 wide gives 50: the second column moves from 335 to 385, labels grow from 290 to
    // 340 and entries from 280 to 330.
    const int added = (width - kCanvasWidth) / 2;  // each column's share
    m_pTitle->setGeometry(0, kTitleTop, width, kTitleHeight);
    const int addressHeight = std::max(kAddressHeight, m_pAddress->heightForWidth(width));
    m_pAddress->setGeometry(0, kAddressTop, width, addressHeight);
    // An address 34 high gives 14, so the fields and buttons move down by 14 and the least canvas
    // height becomes 414.
    const int down = addressHeight - kAddressHeight;
    for (size_t i = 0; i < m_places.size(); ++i) {
        const FieldPlace& place = m_places[i];
        const int x = place.x + (place.x >= kSecondColumnX ? added : 0);
        const int y = place.y + down;
        if (QWidget* label = m_controls[2 * i])
            label->setGeometry(x, y, kLabelWidth + added, kLabelHeight);
        // The slot is null for a field whose type is neither 0 nor 1; such a field has just its
        // label.
        if (QWidget* entry = m_controls[2 * i + 1])
            entry->setGeometry(x, y + kEntryTop, kEntryWidth + added, kEntryHeight);
    }
    // The page buttons stay centred under the first column.
    for (QPushButton* button : {m_pPrev, m_pBack, m_pNext})
        button->move(m_buttonLeft.at(button) + added / 2, kButtonTop + down);
    m_pCanvas->setMinimumHeight(kCanvasHeight + down);
}

void CCategoryForm::OnActivateView(bool bActivate)
{
    CMoravelDoc* pDoc = GetDocument();
    if (!bActivate || !pDoc)
        return;
    if (m_bFirstActivation) {
        m_bFirstActivation = false;
        m_controls.clear();
        m_pages.clear();
    }
    // The controls are rebuilt only for another category, but the title is set at each activation,
    // so a changed title shows without a rebuild.
    if (pDoc->m_pCategory->CategoryID != m_nCategoryID) {
        m_nCategoryID = pDoc->m_pCategory->CategoryID;
        OnInitialUpdate();
    }
    m_pTitle->setText(pDoc->m_pCategory->CategoryTitle.ToQString());
}

void CCategoryForm::OnInitialUpdate()
{
    const CInspectionTable& inspection = *GetDocument()->m_pInspection;
    ShowAddressLine(*m_pAddress, inspection);
    DestroyFieldControls();
    BuildForm();
    LayoutCanvas();
}

// Resetting the page to -1 matters as much as deleting the widgets: with 0 left there, ShowPage(0)
// would take the new first page as already shown and leave it hidden. Calling this twice in a row
// does no harm, as the lists are then empty.
void CCategoryForm::DestroyFieldControls()
{
    for (QWidget* control : m_controls)
        delete control;
    m_controls.clear();
    m_places.clear();
    m_pages.clear();
    m_nCurrentPage = -1;
}

// Needs m_nCategoryID to be set already, since the new rows are tied to the category by it; the
// templates are found by CategoryTemplateID instead. The caller must select the category's rows
// again afterwards.
void CCategoryForm::CopyFieldTemplates()
{
    m_pField->Open();
    CFieldTemplateTable templates;
    templates.SelectByCategory(GetDocument()->m_pCategory->CategoryTemplateID);
    // All the fields or, when one cannot be added, none of them.
    ChangeAllOrNothing(INSPECTION_DATABASE, L"The fields of the form could not be made.", [&] {
        for (int i = 0, count = templates.GetRecordCount(); i < count; ++i) {
            templates.GetRow(i);
            m_pField->AddNew();
            m_pField->CategoryID = m_nCategoryID;
            m_pField->SequenceNumber = templates.Sequence;
            m_pField->FieldType = templates.Type;
            m_pField->FieldLabel = templates.Label;
            if (!m_pField->Update())
                return false;
        }
        return true;
    });
}

void CCategoryForm::BuildForm()
{
    DestroyFieldControls();
    m_pField->SelectByCategory(m_nCategoryID);
    // If copying fails, the count stays 0 and the form is built with one empty page.
    if (m_pField->GetRecordCount() == 0) {
        CopyFieldTemplates();
        m_pField->SelectByCategory(m_nCategoryID);
    }
    const int n = m_pField->GetRecordCount();
    const FieldLayout layout = LayoutFields(n);
    // All slots start null, so an entry that is not created can be told from one that is.
    m_controls.assign(2 * n, nullptr);
    QFont bold = font();
    bold.setBold(true);
    for (int i = 0; i < n; ++i) {
        m_pField->GetRow(i);
        const FieldPlace& place = layout.places[i];
        auto* label = new QLabel(m_pField->FieldLabel.ToQString(), m_pCanvas);
        label->setTextFormat(Qt::PlainText);
        label->setFont(bold);
        label->setGeometry(place.x, place.y, kLabelWidth, kLabelHeight);
        // Controls start hidden; ShowPage reveals those of its own page.
        label->hide();
        m_controls[2 * i] = label;
        const QRect entry(place.x, place.y + kEntryTop, kEntryWidth, kEntryHeight);
        if (m_pField->FieldType == 0) {
            auto* edit = new QLineEdit(m_pCanvas);
            ShowStoredText(*edit, m_pField->AssignedValue);
            edit->setObjectName(QString::number(IDC_FIRST_EDIT + i));
            edit->setFont(bold);
            edit->setGeometry(entry);
            edit->hide();
            // Typing raises textEdited but setText does not, so showing the stored value causes no
            // write.
            connect(edit, &QLineEdit::textEdited, this, [this, i] { OnChangeFieldEdit(i); });
            m_controls[2 * i + 1] = edit;
        } else if (m_pField->FieldType == 1) {
            m_controls[2 * i + 1] = CreateFieldCombo(entry, i);
        }
    }
    // ShowPage depends on m_pages and m_controls, so it comes last.
    m_places = layout.places;
    m_pages = layout.pageEnds;
    ShowPage(0);
}

// Reads the label and value from the current row of m_pField, so the caller must have called
// GetRow for this field. The stored value is shown after the fill and need not be among the
// choices.
QComboBox* CCategoryForm::CreateFieldCombo(const QRect& rect, int field)
{
    auto* combo = new QComboBox(m_pCanvas);
    combo->setObjectName(QString::number(IDC_FIRST_COMBO + field));
    MakeTypedTextCombo(*combo);
    QFont bold = font();
    bold.setBold(true);
    combo->setFont(bold);
    combo->setGeometry(rect);
    combo->hide();
    FillFieldCombo(*combo, m_pField->FieldLabel);
    ShowStoredText(*combo->lineEdit(), m_pField->AssignedValue);
    // Typing goes through the line edit; a chosen item through activated, so
    // choosing "Edit List..." is never taken for typed text.
    connect(combo->lineEdit(), &QLineEdit::textEdited, this, [this, field] { OnEditchangeFieldCombo(field); });
    connect(combo, &QComboBox::activated, this, [this, field](int index) { OnSelchangeFieldCombo(field, index); });
    return combo;
}

void CCategoryForm::FillFieldCombo(QComboBox& combo, const CString& picker)
{
    // Clearing the combo and setting index -1 empty its edit line, so the text is saved first and
    // put back last.
    const QString shown = combo.currentText();
    combo.clear();
    CPickersTable pickers;
    pickers.SelectByName(picker);
    for (int i = 0, count = pickers.GetRecordCount(); i < count; ++i) {
        pickers.GetRow(i);
        combo.addItem(pickers.PickerChoice.ToQString());
    }
    combo.addItem(QString::fromWCharArray(kEditList));
    combo.setCurrentIndex(-1);
    combo.setEditText(shown);
}

void CCategoryForm::ShowPageControls(int page, bool show)
{
    // The numbers in m_pages are slot ends, two slots per field. Fifteen fields give 24 and 30, so
    // page 1 covers slots 24 to 29.
    const unsigned begin = page == 0 ? 0 : m_pages[page - 1];
    for (unsigned i = begin; i < m_pages[page] && i < m_controls.size(); ++i)
        if (m_controls[i])
            m_controls[i]->setVisible(show);
}

void CCategoryForm::ShowPage(int page)
{
    // Compared as signed numbers, so with no pages any request is refused here before m_pages is
    // indexed.
    if (page == m_nCurrentPage || page > GetPageCount() - 1 || page < 0)
        return;
    if (m_nCurrentPage >= 0)
        ShowPageControls(m_nCurrentPage, false);
    m_nCurrentPage = page;
    ShowPageControls(page, true);
    m_pPrev->setVisible(page > 0);
    m_pNext->setVisible(page < GetPageCount() - 1);
}

void CCategoryForm::OnPrevPage()
{
    if (m_nCurrentPage > 0)
        ShowPage(m_nCurrentPage - 1);
}

void CCategoryForm::OnNextPage()
{
    if (m_nCurrentPage < GetPageCount() - 1)
        ShowPage(m_nCurrentPage + 1);
}

void CCategoryForm::OnToCategories()
{
    if (CMainFrame* pFrame = GetParentFrame())
        pFrame->OnViewCategoryList();
}

void CCategoryForm::WriteField(int field, const QString& text)
{
    if (field < 0 || field >= m_pField->GetRecordCount())
        return;
    // All entries share one current row in m_pField, so the field's own row must be loaded before
    // its value is changed.
    m_pField->GetRow(field);
    m_pField->AssignedValue = CString::FromQString(text);
    m_pField->Update();
}

void CCategoryForm::OnChangeFieldEdit(int field)
{
    // The cast gives null when the field's entry is a combo or is absent, and nothing is written.
    if (auto* edit = qobject_cast<QLineEdit*>(m_controls[2 * field + 1]))
        WriteField(field, edit->text());
}

void CCategoryForm::OnEditchangeFieldCombo(int field)
{
    if (auto* combo = qobject_cast<QComboBox*>(m_controls[2 * field + 1]))
        WriteField(field, combo->currentText());
}

void CCategoryForm::OnSelchangeFieldCombo(int field, int index)
{
    auto* combo = qobject_cast<QComboBox*>(m_controls[2 * field + 1]);
    if (!combo || index < 0)
        return;
    m_pField->GetRow(field);
    const QString item = combo->itemText(index);
    if (item != QString::fromWCharArray(kEditList)) {
        m_pField->AssignedValue = CString::FromQString(item);
        m_pField->Update();
        return;
    }
    // The field's label doubles as the picker's name, as in CreateFieldCombo. This path writes no
    // value to the Field row, and the combo is refilled only after OK.
    const CString picker = m_pField->FieldLabel;
    CEditListDlg dlg(this);
    dlg.SetPicker(picker);
    if (dlg.DoModal() == IDOK)
        FillFieldCombo(*combo, picker);
}
