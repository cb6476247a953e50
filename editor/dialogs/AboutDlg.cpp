/*
 * Shows a fixed picture and three texts in a modal box. The texts are composed in the
 * constructor's initialisers and copied into the labels there, so changing a member later does not
 * change what is shown.
 */
#include "editor/dialogs/AboutDlg.h"

#include <QLabel>

#include "common/ui/AppWindow.h"
#include "resources/Icons.h"

namespace {

const CHandheldDialog::Template kTemplate{CAboutDlg::IDD, L"About Tarnwick", QSize(125, 72), "Arial", 9, true};
const wchar_t kEditionName[] = L"Kestrune";
const wchar_t kVersionNumber[] = L"5.1";

QLabel* TextLabel(const CString& text, QWidget* parent)
{
    // Plain text keeps Qt from reading a text that looks like markup as rich text.
    auto* label = new QLabel(text.ToQString(), parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    return label;
}

}  // namespace

// The edition name is wrapped in a CString first because two wide character arrays cannot be
// joined with +.
CAboutDlg::CAboutDlg(QWidget* parent)
    : CHandheldDialog(kTemplate, parent), m_strVersion(CString(kEditionName) + L" Version " + kVersionNumber),
      m_strLastUpdate(L"Last Update: 10/30/2006"), m_strMaker(L"Built for desktop computers by the Moravel developers.")
{
    auto* picture = AddControl(new QLabel(this), IDC_BITMAP, QRect(4, 6, 20, 20));
    picture->setPixmap(ApplicationIcon().pixmap(32, 32));
    AddControl(TextLabel(m_strVersion, this), IDC_VERSION, QRect(30, 6, 91, 10));
    AddControl(TextLabel(m_strLastUpdate, this), IDC_LAST_UPDATE, QRect(30, 20, 91, 10));
    AddControl(TextLabel(m_strMaker, this), IDC_MAKER, QRect(30, 34, 91, 30));
    AddOkButton();
}

void RunAboutBox()
{
    CAboutDlg dialog(GetAppMainWindow());
    dialog.DoModal();
}
