/*
 * Shows a step's offered materials as check boxes and rebuilds the chosen list from them.
 * LoadMaterials and LoadStep supply the lists, BuildBoxes makes the boxes when the page is next
 * exchanged, and a tap or the picker ends in DoDataExchange(true), which writes m_strChosen for
 * SaveStep. One index ties everything together: item i of m_strChoices, m_materialIDs[i] and
 * m_boxes[i] are the same material. Material comments go straight into the sheet's working
 * comments, and the IDs of tapped boxes straight into the inspection row.
 */
#include "editor/step/MaterialsPage.h"

#include <QFontMetrics>
#include <QPushButton>
#include <QScrollArea>

#include "common/Conversions.h"
#include "common/TextLists.h"
#include "common/ui/Messages.h"
#include "common/ui/Placeholders.h"
#include "datastore/CommentsTable.h"
#include "datastore/InspectionTable.h"
#include "datastore/MaterialTemplateTable.h"
#include "datastore/OptionsTable.h"
#include "datastore/PickersTable.h"
#include "datastore/StepTable.h"
#include "editor/dialogs/CommentPickerDlg.h"
#include "editor/dialogs/MaterialPickerDlg.h"
#include "editor/step/MaterialChoices.h"
#include "editor/step/StepPropertySheet.h"
#include "platform/ui/MessageBox.h"

namespace {

// Box layout in pixels: columns of nine boxes, and a box more for each row's
// height the page has above its template.
constexpr int kLeft = 10;
constexpr int kTop = 5;
constexpr int kBoxHeight = 17;
constexpr int kRowStep = 19;
constexpr int kColumnGap = 10;
constexpr int kBoxesPerColumn = 9;
constexpr int kTextExtra = 25;

bool StartsWithOther(const CString& text)
{
    return text.Left(6) == L"Other:" || text.Left(6) == L"other:";
}
bool EndsWithAddedMark(const CString& text)
{
    return text.Right(2) == L":+";
}

const wchar_t kOtherCaption[] = L"Other Material";
const wchar_t kOtherPrompt[] = L"Enter the new material for: \r\n";

// The first name between two "^" of the text whose picker has choices.
CString PickerNamedIn(const CString& text)
{
    // The "^" that closes one name also opens the next: "a^b^c^" tries "b", then "c". Each try is
    // a query of the pickers table, and an unpaired last "^" ends the search.
    for (int i = text.Find(L'^'); i >= 0;) {
        const int j = text.Find(L'^', i + 1);
        if (j < 0)
            break;
        const CString name = text.Mid(i + 1, j - i - 1);
        CPickersTable pickers;
        pickers.SelectByName(name);
        if (pickers.GetRecordCount() > 0)
            return name;
        i = j;
    }
    return CString();
}

}  // namespace

CMaterialsPage::CMaterialsPage(CStepPropertySheet& sheet) : CStepPage(sheet, IDD, L"Materials")
{
    m_boxFont = QFont(QStringLiteral("Arial"));
    m_boxFont.setPointSizeF(8.5);
    // More columns than the page is wide scroll sideways.
    m_pArea = Place(new QScrollArea, -1, QRect(0, 0, 153, 117), TakesRoom);
    // Place named the area after its id, -1; a control without an id goes nameless instead.
    m_pArea->setObjectName(QString());
    // Taken before the page is resized: LayoutBoxes measures the added height against it.
    m_nAreaTemplateHeight = m_pArea->height();
    m_pArea->setFrameShape(QFrame::NoFrame);
    m_pBoxes = new QWidget;
    m_pArea->setWidget(m_pBoxes);
    connect(AddButton(IDC_PICK_MATERIALS, "++", QRect(1, 119, 13, 13), MovesDown), &QPushButton::clicked, this,
            &CMaterialsPage::OnPickMaterials);
    AddRatingAndStepButtons(QRect(16, 119, 84, 12));
}

CMaterialsPage::~CMaterialsPage() = default;

bool CMaterialsPage::LoadMaterials(int stepTemplateID)
{
    m_nStepTemplateID = stepTemplateID;
    m_materialIDs.clear();
    m_strChoices.Empty();
    CMaterialTemplateTable materials;
    materials.SelectByStep(stepTemplateID);
    for (int i = 0, count = materials.GetRecordCount(); i < count; ++i) {
        materials.GetRow(i);
        // "Brick" with a comment and "Slate" without give "Brick+;Slate;". The ID is pushed in the
        // same pass, which keeps both lists in one order.
        m_strChoices += materials.MaterialName + (materials.CommentsExist ? L"+;" : L";");
        m_materialIDs.push_back(materials.ID);
    }
    return !m_strChoices.IsEmpty();
}

void CMaterialsPage::LoadStep(const CStepTable& step)
{
    m_strChosen = step.Materials;
    // Forces new boxes even when the next step has the same template, since its checks and added
    // texts may differ. Without this BuildBoxes would return early and show the former step's
    // boxes.
    m_nBuiltTemplateID = -1;
}

void CMaterialsPage::SaveStep(CStepTable& step) const
{
    // Reads the lists, not the boxes, so a change to a box has to pass through
    // DoDataExchange(true) first.
    step.MaterialChoices = m_strChoices;
    step.Materials = m_strChosen;
}

void CMaterialsPage::OnSetActive()
{
    CStepPage::OnSetActive();
    DoDataExchange(false);
}

void CMaterialsPage::FitBoxToText(CMaterialCheckBox& box, const CString& text)
{
    box.setText(text.ToQString());
    // Measured in m_boxFont, the font BuildBoxes gives each box; kTextExtra leaves room beside the
    // text for the check mark.
    const int width = QFontMetrics(m_boxFont).horizontalAdvance(box.text()) + kTextExtra;
    box.resize(width, kBoxHeight);
}

void CMaterialsPage::SetBoxText(CMaterialCheckBox& box, const CString& text)
{
    FitBoxToText(box, text);
    // A wider or narrower box can change its column's width, which shifts the columns to its
    // right.
    LayoutBoxes();
}

void CMaterialsPage::LayoutBoxes()
{
    if (!m_pArea)
        return;
    const int added = std::max(0, m_pArea->height() - m_nAreaTemplateHeight);
    // Only whole rows count: 40 added pixels give 40 / 19 = 2 more boxes, so 11 to a column.
    const int perColumn = kBoxesPerColumn + added / kRowStep;
    int x = kLeft, y = kTop, columnWidth = 0;
    for (size_t i = 0; i < m_boxes.size(); ++i) {
        m_boxes[i]->move(x, y);
        columnWidth = std::max(columnWidth, m_boxes[i]->width());
        if ((static_cast<int>(i) + 1) % perColumn == 0) {
            // The next column starts beyond the widest box of this one: widths 80 and 120 from x =
            // 10 put it at 10 + 120 + 10 = 140.
            x += columnWidth + kColumnGap;
            y = kTop;
            columnWidth = 0;
        } else {
            y += kRowStep;
        }
    }
    // The holder has no layout, so Qt fits it around its children; its size is what the area
    // scrolls over.
    m_pBoxes->adjustSize();
}

void CMaterialsPage::resizeEvent(QResizeEvent* event)
{
    // The base class resizes the area first; LayoutBoxes then reads its new height.
    CStepPage::resizeEvent(event);
    LayoutBoxes();
}

void CMaterialsPage::BuildBoxes()
{
    // Boxes already built for this template stay as they are, with their checks and texts, when
    // the user returns to the page.
    if (m_nBuiltTemplateID == m_nStepTemplateID)
        return;
    m_nBuiltTemplateID = m_nStepTemplateID;
    // The boxes are deleted at once, so this must not be reached from a box's own clicked signal.
    // OnMaterialCheck keeps to that by exchanging only with save.
    for (CMaterialCheckBox* box : m_boxes)
        delete box;
    m_boxes.clear();
    CStringArray items;
    SplitString(m_strChoices, items, L";");
    const int count = std::max(items.GetSize() - 1, 0);  // every item is closed by ";"
    for (int i = 0; i < count; ++i) {
        const MaterialBox state = BoxForChoice(items[i], m_strChosen);
        auto* box = new CMaterialCheckBox(m_pBoxes);
        box->setObjectName(QString::number(kFirstBoxId + i));
        box->setFont(m_boxFont);
        FitBoxToText(*box, state.text);  // laid out with the others below
        box->setChecked(state.checked);
        box->show();
        // `clicked` comes from the user alone; setChecked does not emit it. Loading or picking
        // therefore opens no tap dialog and leaves MaterialVoids alone. The captured index holds
        // until the boxes are rebuilt.
        connect(box, &QCheckBox::clicked, this, [this, i] { OnMaterialCheck(i); });
        m_boxes.push_back(box);
    }
    LayoutBoxes();
}

void CMaterialsPage::DoDataExchange(bool save)
{
    if (!save) {
        BuildBoxes();
        FillRatingCombo();
        return;
    }
    // The former list tells newly checked materials from those already chosen, whose comments must
    // not be added a second time. The new list follows the order of the boxes.
    const CString old = m_strChosen;
    m_strChosen.Empty();
    for (int i = 0; i < BoxCount(); ++i) {
        if (!m_boxes[i]->isChecked())
            continue;
        const CString entry = ChosenEntryOf(CString::FromQString(m_boxes[i]->text()));
        // Tested on the box's text because ChosenEntryOf has already taken the final "+" off the
        // entry.
        const bool plus = m_boxes[i]->text().endsWith(u'+');
        const bool newlyChecked = FindEntryStartingWith(old, entry) < 0;
        // An entry ending in ":;" comes from a ":+" name still without its added text, and brings
        // no comment.
        if (plus && newlyChecked && entry.Right(2) != L":;")
            AppendMaterialComment(i);
        m_strChosen += entry;
    }
}

CString CMaterialsPage::MaterialComment(int index) const
{
    CCommentsTable comments;
    // The index must be that of a loaded material: at() throws for any other.
    comments.SelectLinked(m_materialIDs.at(index), CCommentsTable::LINK_MATERIAL);
    if (comments.GetRecordCount() == 0)
        return CString();
    comments.GetRow(0);
    return comments.Comments;
}

void CMaterialsPage::AppendMaterialComment(int index)
{
    // A material without a linked comment adds nothing, not even a separator.
    const CString comment = MaterialComment(index);
    if (comment.IsEmpty())
        return;
    const CString filled = ReplacePlaceholders(comment, this, InlineLists::NotOffered);
    CString& comments = m_sheet.m_strComments;
    // With the blank line option off, "Dry." and "Wet" become "Dry.  Wet".
    if (!comments.IsEmpty() && comments.Right(1) == L".")
        comments += L"  ";
    if (GetOptions()->BlankLineBetweenComments && !comments.IsEmpty())
        comments += L"\r\n\r\n";
    comments += filled;
}

bool CMaterialsPage::AskAddedText(int index, CString& added)
{
    CMaterialPickerDlg dlg(this);
    dlg.m_strPickerName = PickerNamedIn(MaterialComment(index));
    dlg.SetPrompt(kOtherPrompt + m_sheet.CurrentStep().StepTitle + L"-" + CString::FromQString(m_boxes[index]->text()),
                  kOtherCaption);
    // An empty text counts as a cancel, and `added` is then left untouched.
    if (dlg.DoModal() != IDOK || dlg.m_strText.IsEmpty())
        return false;
    added = dlg.m_strText;
    return true;
}

void CMaterialsPage::OnMaterialCheck(int index)
{
    if (index < 0 || index >= BoxCount())
        return;
    m_sheet.m_bPicklistLoaded = false;  // the Comments page reads its picklist again
    CMaterialCheckBox& box = *m_boxes[index];
    const CString text = CString::FromQString(box.text());
    const bool checked = box.isChecked();
    // Unchecking takes the added text away but keeps the mark: "Felt:+30 lb" goes back to
    // "Felt:+", so the next check asks again.
    if (!checked && text.Find(L":+") >= 0)
        SetBoxText(box, text.Left(text.Find(L":+") + 2));
    if (checked && StartsWithOther(text)) {
        CMaterialPickerDlg dlg(this);
        dlg.SetPrompt(kOtherPrompt + m_sheet.CurrentStep().StepTitle, kOtherCaption);
        // The typed text replaces the whole box text, so checking "Other:Slate" again and typing
        // "Tin" gives "Other:Tin". After a cancel the old text stays.
        if (dlg.DoModal() == IDOK)
            SetBoxText(box, L"Other:" + dlg.m_strText);
    }
    if (checked && EndsWithAddedMark(text)) {
        CString added;
        if (!AskAddedText(index, added))
            return;  // stays checked, nothing saved
        SetBoxText(box, text + added);
    }
    // This reaches the inspection row at once, while the chosen list waits in the page for
    // SaveStep.
    uUpdateMaterialVoidsField(checked, index);
    DoDataExchange(true);
}

void CMaterialsPage::uUpdateMaterialVoidsField(bool checked, int index)
{
    // The box's own position names its material, whatever text it shows.
    int materialID = -9999;
    if (index >= 0 && index < static_cast<int>(m_materialIDs.size()))
        materialID = m_materialIDs[index];
    else
        Alert(L"[ERROR] = CMaterialsPage::uUpdateMaterialVoidsField");
    CInspectionTable inspection;
    inspection.SelectByID(m_sheet.m_nInspectionID);
    if (inspection.GetRecordCount() == 0)
        return;
    inspection.GetRow(0);
    CStringArray ids;
    SplitString(inspection.MaterialVoids, ids, L";");
    const CString id = IntToString(materialID);
    const int found = FindInStringArray(ids, id);
    // Only a real change is written: an ID already listed when checked, or absent when unchecked,
    // returns before Update.
    if (checked && found < 0)
        ids.Add(id);
    else if (!checked && found >= 0)
        ids.RemoveAt(found);
    else
        return;
    inspection.MaterialVoids = JoinStringArray(ids, L";");
    inspection.Update();
}

void CMaterialsPage::OnPickMaterials()
{
    CStringArray items;
    SplitString(m_strChoices, items, L";");
    // The last ";" leaves an empty item behind it, which would show as a blank row in the picker.
    if (items.GetSize() > 0 && items[items.GetSize() - 1].IsEmpty())
        items.RemoveAt(items.GetSize() - 1);
    CCommentPickerDlg picker(this);
    picker.SetComments(items);
    picker.m_bDelete = false;
    picker.m_bHideDelete = true;
    if (picker.DoModal() != IDOK)
        return;
    CStringArray picked, marks;
    picker.GetOrderedSelection(picked, marks);
    // The picker's answer replaces the earlier checks: a box not picked again ends up unchecked.
    for (CMaterialCheckBox* box : m_boxes)
        box->setChecked(false);
    for (int p = 0; p < picked.GetSize(); ++p) {
        const int index = FindInStringArray(items, picked[p]);
        if (index < 0 || index >= BoxCount())
            continue;
        // Back to the offered text first, which drops any earlier added text and lets the prompt
        // show the plain name. When the prompt is cancelled the box is still checked, with that
        // plain name.
        SetBoxText(*m_boxes[index], items[index]);
        CString added;
        if (EndsWithAddedMark(items[index]) && AskAddedText(index, added))
            SetBoxText(*m_boxes[index], items[index] + added);
        m_boxes[index]->setChecked(true);
    }
    // Materials that were chosen before the picker opened are found in the former list and do not
    // add their comments again.
    DoDataExchange(true);
}
