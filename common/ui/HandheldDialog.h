// Base of the program's small modal dialogs that come from a dialog
// template: a caption, a font, a size in dialog units and controls placed
// at their template rectangles, each named by its resource id.
#pragma once

#include <vector>

#include <QDialog>
#include <QPointer>
#include <QRect>
#include <QSize>

#include "platform/text/CString.h"
#include "platform/ui/MessageBox.h"  // IDCANCEL

class QLabel;
class QPushButton;

class CHandheldDialog : public QDialog {
    Q_OBJECT
public:
    // Data exchange to the controls (OnInitDialog), then the dialog modally
    // through the dialog runner: IDOK or IDCANCEL.
    int DoModal();

    // The dialog's commands: IDOK runs OnOK, and so does command 65500 where
    // the dialog takes it; IDCANCEL, 1000 and 1002 run OnCancel. False for
    // any other id.
    bool OnCommand(int id);

    // Qt's accept (Enter, the OK button) and reject (Escape, the close
    // button) take the same way as the commands.
    void accept() override;
    void reject() override;

    // What a dialog template gives.
    struct Template {
        int id;  // the dialog's resource id, its objectName
        const wchar_t* caption;
        QSize size;  // in dialog units
        // The template's font; every dialog shows in the one dialog font
        // (DialogFont), so that all read alike.
        const char* fontFamily;
        int fontPoints;
        bool acceptsDialogOk;  // whether command 65500 closes it as OK
    };

protected:
    CHandheldDialog(const Template& dialogTemplate, QWidget* parent);

    // Names the control by its id, gives it this dialog as parent and places
    // it at its template rectangle (dialog units).
    template <typename Control>
    Control* AddControl(Control* control, int id, const QRect& dialogUnits)
    {
        PlaceControl(*control, id, dialogUnits);
        return control;
    }
    // A label of plain text (never taken for rich text).
    QLabel* AddLabel(const QString& text, int id, const QRect& dialogUnits);
    // A push button that sends its id as a command when clicked.
    QPushButton* AddCommandButton(int id, const QString& text, const QRect& dialogUnits);
    // The visible OK button of a dialog the handheld accepted with the
    // caption's OK; it sits in a strip below the template area.
    void AddOkButton();
    // OK and Cancel in that strip, for a dialog that had both buttons; Cancel
    // takes the template's own id where the dialog gave it one.
    void AddOkCancelButtons(int cancelId = IDCANCEL);

    // Sets the caption; derived dialogs move their members to the controls.
    virtual bool OnInitDialog();
    // Closes as OK; derived dialogs take their members from the controls
    // first and may refuse to close.
    virtual void OnOK();
    virtual void OnCancel();
    // Any other command of the dialog's own buttons.
    virtual bool OnDialogCommand(int id);

    // Closes the dialog with IDOK or IDCANCEL.
    void EndDialog(int result);

public:
    // The width a dialog needs for its caption in the title bar: the text in
    // the title font and the bar's icon and buttons.
    static int CaptionWidth(const QString& caption);
    // The width a label placed at rect needs to show all its text: a single
    // line in full, or a wrapped text in the rectangle's height.
    static int LabelWidth(const QLabel& label, const QRect& rect);

protected:
    CString m_strCaption;

private:
    void PlaceControl(QWidget& control, int id, const QRect& dialogUnits);
    // OK, and Cancel at its left unless cancelId is 0.
    void AddButtonStrip(int cancelId);
    // The template's size, grown where a control reaches its edge or past it,
    // and widened for the caption and the labels' texts: the controls at the
    // template's right side grow with it and the buttons there move along.
    void FitSize();

    struct Placed {
        QPointer<QWidget> control;
        QRect rect;  // its template rectangle in pixels
    };
    std::vector<Placed> m_placed;
    QSize m_templateSize;
    bool m_bAcceptsDialogOk;
    bool m_bHasOkStrip = false;
};
