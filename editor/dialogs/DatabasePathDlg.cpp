/*
 * Asks for the paths of the inspection and template databases. The two path members hold the state
 * and the edit boxes show it: OnInitDialog copies the members into the boxes, and OK or either
 * Browse button copies the boxes back. GetPaths reads only the members, so text typed since the
 * last copy is not in its answer.
 */
#include "editor/dialogs/DatabasePathDlg.h"

#include <QLabel>
#include <QLineEdit>

#include "platform/ui/FileChooser.h"

namespace {

const CHandheldDialog::Template kTemplate{
    CDatabasePathDlg::IDD, L"Error finding structure", QSize(129, 131), "Arial", 9, true};

}  // namespace

CDatabasePathDlg::CDatabasePathDlg(QWidget* parent) : CHandheldDialog(kTemplate, parent)
{
    // The labels share the id -1, so they cannot be told apart by id.
    QLabel* text = AddLabel(QStringLiteral("The database files for Moravel were not found in the paths specified "
                                           "below.  Please enter the correct path or copy the database files to "
                                           "the paths below."),
                            -1, QRect(4, 4, 121, 42));
    text->setWordWrap(true);
    text->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    AddLabel(QStringLiteral("Inspection Data"), -1, QRect(4, 48, 80, 8));
    m_inspectionPath = AddControl(new QLineEdit(this), IDC_INSPECTION_PATH, QRect(4, 58, 121, 12));
    AddCommandButton(IDC_BROWSE_INSPECTION, QStringLiteral("Browse..."), QRect(85, 72, 40, 12));

    AddLabel(QStringLiteral("Template Data"), -1, QRect(4, 88, 80, 8));
    m_templatePath = AddControl(new QLineEdit(this), IDC_TEMPLATE_PATH, QRect(4, 98, 121, 12));
    AddCommandButton(IDC_BROWSE_TEMPLATE, QStringLiteral("Browse..."), QRect(85, 112, 40, 12));

    AddCommandButton(IDC_CANCEL_BUTTON, QStringLiteral("Cancel"), QRect(4, 116, 40, 12));
    AddOkButton();
}

// Changes the members only, so it has to be called before OnInitDialog for the paths to appear in
// the boxes.
void CDatabasePathDlg::SetPaths(CString templatePath, CString inspectionPath)
{
    m_strTemplatePath = std::move(templatePath);
    m_strInspectionPath = std::move(inspectionPath);
}

void CDatabasePathDlg::GetPaths(CString& templatePath, CString& inspectionPath) const
{
    templatePath = m_strTemplatePath;
    inspectionPath = m_strInspectionPath;
}

bool CDatabasePathDlg::OnInitDialog()
{
    CHandheldDialog::OnInitDialog();
    ToControls();
    return true;
}

// The boxes are read before the base class handles OK, so GetPaths gives the typed text
// afterwards.
void CDatabasePathDlg::OnOK()
{
    FromControls();
    CHandheldDialog::OnOK();
}

bool CDatabasePathDlg::OnDialogCommand(int id)
{
    if (id == IDC_BROWSE_INSPECTION) {
        OnBrowseInspection();
        return true;
    }
    if (id == IDC_BROWSE_TEMPLATE) {
        OnBrowseTemplate();
        return true;
    }
    return false;
}

// Overwrites both boxes, so anything typed is lost unless FromControls has run first.
void CDatabasePathDlg::ToControls()
{
    m_inspectionPath->setText(m_strInspectionPath.ToQString());
    m_templatePath->setText(m_strTemplatePath.ToQString());
}

void CDatabasePathDlg::FromControls()
{
    m_strInspectionPath = CString::FromQString(m_inspectionPath->text());
    m_strTemplatePath = CString::FromQString(m_templatePath->text());
}

// The Browse handlers pass the path member itself, so a chosen file lands there directly and
// ToControls only has to show it.
bool CDatabasePathDlg::BrowseDatabase(CString& path)
{
    FileChooserRequest request;
    request.defaultExt = L"cdb";
    request.filter = L"Pocket Access Files (*.cdb)|*.cdb|";
    request.mustExist = true;
    return ChooseFile(request, path);  // a file outside the device folder is refused there
}

// What is typed in the other box is kept: the members are taken from the
// controls before the chosen path is shown.
void CDatabasePathDlg::OnBrowseInspection()
{
    FromControls();
    // When no file is chosen the boxes stay as they are. The members already hold the typed text
    // by then, so they can change without an OK.
    if (BrowseDatabase(m_strInspectionPath))
        ToControls();
}

void CDatabasePathDlg::OnBrowseTemplate()
{
    FromControls();
    if (BrowseDatabase(m_strTemplatePath))
        ToControls();
}
