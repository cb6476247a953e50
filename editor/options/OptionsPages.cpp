/*
 * Builds the pages of the options sheet and carries values between the options record and the
 * widgets. OnInitDialog fills a page and SaveInto copies it back into the record in memory; in
 * between the widgets hold the values, except the default step page, which the general page keeps
 * in m_nDefaultStepPage. The general page also needs OnSetActive to show that choice, and a
 * successful Validate before SaveInto. Its two database paths are not part of the record and leave
 * through their getters.
 */
#include "editor/options/OptionsPages.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/Conversions.h"
#include "common/LineEnds.h"
#include "common/ui/ComboDropDown.h"
#include "common/ui/Messages.h"
#include "datastore/OptionsTable.h"
#include "platform/ui/FileChooser.h"

namespace {

// The position of an entry is the number stored in DefStepTab, and it matches the StepPage values
// of the step list. Reordering the entries would change what stored settings mean.
const wchar_t* const kStepPages[] = {L"Materials", L"Comments", L"Picture", L"Info"};
// How much taller than the box the default step page's drop-down is.
constexpr int kStepPageDropDownExtra = 200;

// Names the control by its id in decimal and returns it with its own type, so creating, naming and
// assigning fit in one expression.
template <typename Control>
Control* Named(Control* control, int id)
{
    control->setObjectName(QString::number(id));
    return control;
}

// A control the page carries but never shows: it loads a value and saves
// it back as loaded.
template <typename Control>
Control* Hidden(Control* control)
{
    control->setEnabled(false);
    control->hide();
    return control;
}

QCheckBox* CheckBox(const char* text, int id, QWidget* page)
{
    return Named(new QCheckBox(QString::fromLatin1(text), page), id);
}

QPlainTextEdit* MultiLineEdit(int id, QWidget* page)
{
    auto* edit = Named(new QPlainTextEdit(page), id);
    edit->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    return edit;
}

void SetCheck(QCheckBox& box, int value)
{
    box.setChecked(value != 0);
}
// A checked box is saved as -1, the value Access uses for Yes. SetCheck takes any nonzero value as
// checked, so a stored 1 loads as checked and is saved as -1.
int CheckValue(const QCheckBox& box)
{
    return box.isChecked() ? -1 : 0;
}

// The framework's text of a double: the shortest of up to 15 digits.
QString DoubleText(double value)
{
    // Fifteen digits hide binary rounding: 0.30000000000000004 shows as "0.3", and 2.0 as "2". The
    // decimal sign is a point in every locale, which is also what ColumnWidth reads back.
    return QString::number(value, 'g', 15);
}

// The path goes in with its present value; callers use what comes back only when the result is
// true.
bool ChooseOpenFile(const wchar_t* defaultExt, const wchar_t* filter, CString& path)
{
    FileChooserRequest request;
    request.defaultExt = defaultExt;
    request.filter = filter;
    request.mustExist = true;
    return ChooseFile(request, path);
}

}  // namespace

COptionsPage::COptionsPage(QWidget* parent) : QWidget(parent)
{
    setObjectName(QString::number(IDD));
    setWindowTitle(QStringLiteral("General"));
    auto* form = new QFormLayout();
    m_fontSize = Named(new QComboBox(this), IDC_FONT_SIZE);
    form->addRow(QStringLiteral("Report Font Size:"), m_fontSize);
    m_stepSpacing = Named(new QComboBox(this), IDC_STEP_SPACING);
    form->addRow(QStringLiteral("Report Step Spacing:"), m_stepSpacing);
    m_delimiter = Named(new QLineEdit(this), IDC_MATERIALS_DELIMITER);
    form->addRow(QStringLiteral("Materials Delimiter"), m_delimiter);

    auto* widths = new QGroupBox(QStringLiteral("Column Widths (in inches)"), this);
    auto* widthRow = new QHBoxLayout(widths);
    for (int i = 0; i < kColumnCount; ++i) {
        widthRow->addWidget(new QLabel(QStringLiteral("Col%1").arg(i + 1), widths));
        // The ids of the width fields are consecutive, so column 3 (i = 2) gets 1083. Any change
        // to the ids has to keep that run unbroken.
        m_widths[i] = Named(new QLineEdit(widths), IDC_COLUMN_WIDTH1 + i);
        widthRow->addWidget(m_widths[i]);
    }

    // These fields are in no layout and only store the paths: the browse buttons write them and
    // the getters read them.
    m_inspectionPath = Hidden(Named(new QLineEdit(this), IDC_INSPECTION_PATH));
    m_templatePath = Hidden(Named(new QLineEdit(this), IDC_TEMPLATE_PATH));
    auto* browseInspection = Named(new QPushButton(QStringLiteral("Browse..."), this), IDC_BROWSE_INSPECTION);
    connect(browseInspection, &QPushButton::clicked, this, &COptionsPage::OnBrowseInspection);
    auto* browseTemplate = Named(new QPushButton(QStringLiteral("Browse..."), this), IDC_BROWSE_TEMPLATE);
    connect(browseTemplate, &QPushButton::clicked, this, &COptionsPage::OnBrowseTemplate);
    auto* paths = new QFormLayout();
    paths->addRow(QStringLiteral("Inspection Data"), browseInspection);
    paths->addRow(QStringLiteral("Template Data"), browseTemplate);

    m_defaultStepPage = Named(new QComboBox(this), IDC_DEFAULT_STEP_PAGE);
    // The activated signal comes only from a choice by the user, not from setCurrentIndex. An
    // invalid stored number therefore survives when OnSetActive clears the selection, instead of
    // being replaced by -1.
    connect(m_defaultStepPage, &QComboBox::activated, this, [this](int index) { m_nDefaultStepPage = index; });
    paths->addRow(QStringLiteral("Default Step Page"), m_defaultStepPage);

    m_printNotPresent = Hidden(CheckBox("Print not present page", IDC_PRINT_NOT_PRESENT, this));
    m_alertIncomplete = Hidden(CheckBox("Alert when a category is incomplete", IDC_ALERT_INCOMPLETE, this));
    m_printCompanyInfo = Hidden(CheckBox("Print company info on reports", IDC_PRINT_COMPANY_INFO, this));

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(widths);
    layout->addLayout(paths);
    layout->addStretch(1);
}

void COptionsPage::OnInitDialog(const COptionsTable& options, const CString& templatePath,
                                const CString& inspectionPath)
{
    // Each list is cleared before it is filled, so a second call does not double its entries. The
    // record holds the size itself and not an index, hence the search by text: 12 selects entry 1.
    m_fontSize->clear();
    m_fontSize->addItems({QStringLiteral("10"), QStringLiteral("12")});
    m_fontSize->setCurrentIndex(m_fontSize->findText(QString::number(options.ReportFontSize)));
    m_stepSpacing->clear();
    m_stepSpacing->addItems({QStringLiteral("1"), QStringLiteral("2")});
    m_stepSpacing->setCurrentIndex(m_stepSpacing->findText(QString::number(options.StepSpacing)));
    m_delimiter->setText(options.MaterialsDelimiter.ToQString());
    const double stored[kColumnCount] = {options.ColumnWidth1, options.ColumnWidth2, options.ColumnWidth3,
                                         options.ColumnWidth4, options.ColumnWidth5};
    for (int i = 0; i < kColumnCount; ++i)
        m_widths[i]->setText(DoubleText(stored[i]));
    m_defaultStepPage->clear();
    for (const wchar_t* page : kStepPages)
        m_defaultStepPage->addItem(QString::fromWCharArray(page));
    SetDropDownListHeight(*m_defaultStepPage, kStepPageDropDownExtra);
    // Only the number is kept here. Until OnSetActive runs, the box shows its first entry whatever
    // was stored, so the box must not be taken as the value.
    m_nDefaultStepPage = options.DefStepTab;
    SetCheck(*m_printCompanyInfo, options.PrintCompanyInfo);
    SetCheck(*m_printNotPresent, options.PrintNotPresentPage);
    SetCheck(*m_alertIncomplete, options.AlertIncompleteCategory);
    m_templatePath->setText(templatePath.ToQString());
    m_inspectionPath->setText(inspectionPath.ToQString());
}

void COptionsPage::OnSetActive()
{
    const int count = m_defaultStepPage->count();
    // With four entries, 0 to 3 are selected, a negative number clears the selection silently, and
    // 4 or more clears it and raises the message. The stored number itself is not corrected, so
    // the message returns at each activation until the user picks a page.
    if (m_nDefaultStepPage <= count - 1) {
        m_defaultStepPage->setCurrentIndex(m_nDefaultStepPage < 0 ? -1 : m_nDefaultStepPage);
        return;
    }
    m_defaultStepPage->setCurrentIndex(-1);
    Alert(FormatString(L"ERROR\r\n\r\nThe preferences setting for default Step Page was invalid.\r\n"
                       L"Please write down or take a screen shot of this message.\r\n\r\n"
                       L"m_Options_DefaultStepPageIndex = %d\r\ncombo->GetCount() = %d",
                       m_nDefaultStepPage, count));
}

bool COptionsPage::ColumnWidth(int i, double& width) const
{
    bool isNumber = false;
    width = m_widths[i]->text().trimmed().toDouble(&isNumber);
    return isNumber;
}

bool COptionsPage::Validate()
{
    for (int i = 0; i < kColumnCount; ++i) {
        // Parsed into a scratch value, so that checking leaves the record alone.
        double width = 0.0;
        if (ColumnWidth(i, width))
            continue;
        Alert(L"Please enter a number.");
        // The check stops at the first bad column from the left, and its text is selected so that
        // typing replaces it.
        m_widths[i]->setFocus();
        m_widths[i]->selectAll();
        return false;
    }
    return true;
}

// PrintCompanyInfo is loaded on this page but not written here: the footer page has the visible
// box for it and saves it, so the order in which the two pages are saved does not matter.
void COptionsPage::SaveInto(COptionsTable& options) const
{
    options.PrintNotPresentPage = CheckValue(*m_printNotPresent);
    options.AlertIncompleteCategory = CheckValue(*m_alertIncomplete);
    options.MaterialsDelimiter = CString::FromQString(m_delimiter->text());
    // Same column order as the array in OnInitDialog; the two have to be changed together, or
    // widths would move to other columns.
    double* widths[kColumnCount] = {&options.ColumnWidth1, &options.ColumnWidth2, &options.ColumnWidth3,
                                    &options.ColumnWidth4, &options.ColumnWidth5};
    for (int i = 0; i < kColumnCount; ++i)
        ColumnWidth(i, *widths[i]);
    options.ReportFontSize = StringToLong(CString::FromQString(m_fontSize->currentText()));
    options.StepSpacing = StringToLong(CString::FromQString(m_stepSpacing->currentText()));
    // Taken from the member and not from the box, whose selection may be empty or not yet set.
    options.DefStepTab = m_nDefaultStepPage;
}

CString COptionsPage::GetTemplatePath() const
{
    return CString::FromQString(m_templatePath->text());
}
CString COptionsPage::GetInspectionPath() const
{
    return CString::FromQString(m_inspectionPath->text());
}

void COptionsPage::OnBrowseTemplate()
{
    // Nothing but the field changes, and only after a choice; a cancelled dialog keeps the old
    // path.
    CString path = GetTemplatePath();
    if (ChooseOpenFile(L"cdb", L"Pocket Access Files (*.cdb)|*.cdb|", path))
        m_templatePath->setText(path.ToQString());
}

void COptionsPage::OnBrowseInspection()
{
    CString path = GetInspectionPath();
    if (ChooseOpenFile(L"cdb", L"Pocket Access Files (*.cdb)|*.cdb|", path))
        m_inspectionPath->setText(path.ToQString());
}

CFooterPage::CFooterPage(QWidget* parent) : QWidget(parent)
{
    setObjectName(QString::number(IDD));
    setWindowTitle(QStringLiteral("Header/Footer"));
    m_footer = MultiLineEdit(IDC_FOOTER_TEXT, this);
    // Loaded and saved like the other flags but left out of the layout below, so the stored
    // setting passes through unchanged in meaning.
    m_useCustomFooter = Hidden(CheckBox("Use Custom Footer", IDC_USE_CUSTOM_FOOTER, this));
    m_printCompanyInfo = CheckBox("Print company info on reports", IDC_PRINT_COMPANY_INFO, this);
    m_blankLine = CheckBox("Blank line between comments", IDC_BLANK_LINE, this);
    m_sectionBreak = CheckBox("Section break between Categories", IDC_SECTION_BREAK, this);
    m_hideRatings = CheckBox("Hide Ratings on Report", IDC_HIDE_RATINGS, this);
    m_showStepNumbers = CheckBox("Show Step numbers on Step List", IDC_SHOW_STEP_NUMBERS, this);
    m_pictureCardPath = Named(new QLineEdit(this), IDC_PICTURE_CARD_PATH);
    auto* browse = Named(new QPushButton(QStringLiteral("Browse"), this), IDC_BROWSE);
    connect(browse, &QPushButton::clicked, this, &CFooterPage::OnBrowse);

    auto* path = new QHBoxLayout();
    path->addWidget(m_pictureCardPath, 1);
    path->addWidget(browse);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_footer, 1);
    for (QCheckBox* box : {m_printCompanyInfo, m_blankLine, m_sectionBreak, m_hideRatings, m_showStepNumbers})
        layout->addWidget(box);
    layout->addWidget(new QLabel(QStringLiteral("Default Picture Card Path"), this));
    layout->addLayout(path);
}

void CFooterPage::OnInitDialog(const COptionsTable& options)
{
    // Stored text and editor text differ, so a text loaded through StoredToEditorText has to be
    // saved through EditorToStoredText, as SaveInto does.
    m_footer->setPlainText(StoredToEditorText(options.FooterText));
    SetCheck(*m_useCustomFooter, options.UseCustomFooter);
    SetCheck(*m_printCompanyInfo, options.PrintCompanyInfo);
    SetCheck(*m_blankLine, options.BlankLineBetweenComments);
    SetCheck(*m_sectionBreak, options.SectionBreakBetweenCategories);
    SetCheck(*m_hideRatings, options.HideRatings);
    SetCheck(*m_showStepNumbers, options.ShowStepNumbers);
    m_pictureCardPath->setText(options.DefaultPictCardPath.ToQString());
}

void CFooterPage::SaveInto(COptionsTable& options) const
{
    options.PrintCompanyInfo = CheckValue(*m_printCompanyInfo);
    options.UseCustomFooter = CheckValue(*m_useCustomFooter);
    options.FooterText = EditorToStoredText(m_footer->toPlainText());
    options.DefaultPictCardPath = CString::FromQString(m_pictureCardPath->text());
    options.ShowStepNumbers = CheckValue(*m_showStepNumbers);
    options.HideRatings = CheckValue(*m_hideRatings);
    options.BlankLineBetweenComments = CheckValue(*m_blankLine);
    options.SectionBreakBetweenCategories = CheckValue(*m_sectionBreak);
}

void CFooterPage::OnBrowse()
{
    // Starts empty, because the field holds a folder and not a file.
    CString file;
    if (!ChooseOpenFile(L"jpg", L"Picture Files (*.jpg)|*.jpg|", file))
        return;
    // Every reader takes the path as a folder: the chosen file's own.
    const int separator = file.ReverseFind(L'\\');
    // The separator is kept: in "\Cards\front.jpg" the last one is at 6, so the first 7
    // characters, "\Cards\", remain. Without a separator the search gives -1 and the field becomes
    // empty.
    m_pictureCardPath->setText(file.Left(separator + 1).ToQString());
}

// One class serves several texts: the member pointer chooses the column of the record that this
// page loads and saves. The edit box has the same id on each such page, so it has to be looked up
// within its page; templateId tells the pages apart.
CTextOptionsPage::CTextOptionsPage(int templateId, CString COptionsTable::*text, QWidget* parent)
    : QWidget(parent), m_text(text)
{
    setObjectName(QString::number(templateId));
    m_edit = MultiLineEdit(IDC_TEXT, this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_edit);
}

void CTextOptionsPage::OnInitDialog(const COptionsTable& options)
{
    m_edit->setPlainText(StoredToEditorText(options.*m_text));
}

void CTextOptionsPage::SaveInto(COptionsTable& options) const
{
    options.*m_text = EditorToStoredText(m_edit->toPlainText());
}
