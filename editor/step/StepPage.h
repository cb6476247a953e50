// What every page of the step sheet shares: the step's rating in combo 1073
// on the sheet's working rating, "<<" (1032) and ">>" (1034) moving to the
// neighbouring steps of the sheet, and OK or cancel ending the sheet.
// Controls sit at their template rectangles (dialog units); a page larger
// than its template gives the added room to the control the user types or
// reads in, and the controls below or right of it move along.
#pragma once

#include <vector>

#include <QPointer>
#include <QRect>
#include <QWidget>

#include "platform/text/CString.h"

class CStepPropertySheet;
class CStepTable;
class QComboBox;
class QPushButton;

class CStepPage : public QWidget {
    Q_OBJECT
public:
    enum CommonId { IDC_RATING = 1073, IDC_PREV_STEP = 1032, IDC_NEXT_STEP = 1034 };

    CStepPage(CStepPropertySheet& sheet, int dialogId, const wchar_t* tabText);

    const CString& TabText() const { return m_strTabText; }

    // The page is shown (also after the sheet moved to another step while it
    // was in front): its controls from the sheet's current step.
    virtual void OnSetActive();
    // Data exchange: with save, the controls into the page and the sheet's
    // working copies; else the other way.
    virtual void DoDataExchange(bool save);

    // The current step's own columns this page edits, as the sheet loads
    // and writes the step.
    virtual void LoadStep(const CStepTable& step);
    virtual void SaveStep(CStepTable& step) const;

    // The sheet's OK and cancel, from whichever page is in front.
    virtual void OnOK();
    virtual void OnCancel();

    // Combo 1073 from the sheet's rating choices, selecting the last one
    // equal (case-sensitive) to the working rating, none when none is.
    void FillRatingCombo();
    // "<clear>" empties the rating and the selection; "<no ratings>" changes
    // nothing; any other choice becomes the working rating.
    void OnSelchangeRatingCombo(int index);
    void OnPrevStep();
    void OnNextStep();
    // The controls into the sheet, then the sheet moves to the row.
    virtual void GoToStep(int row);

protected:
    // How a control follows a page larger than its template.
    enum Follow {
        Stays = 0,
        GrowsWide = 1,   // takes the added width
        GrowsTall = 2,   // takes the added height
        MovesRight = 4,  // moves by the added width
        MovesDown = 8,   // moves by the added height
        TakesRoom = GrowsWide | GrowsTall,
    };

    // Places a control of this page at its template rectangle.
    template <typename Control>
    Control* Place(Control* control, int id, const QRect& dialogUnits, int follow = Stays)
    {
        PlaceControl(*control, id, dialogUnits, follow);
        return control;
    }
    QPushButton* AddButton(int id, const char* text, const QRect& dialogUnits, int follow = Stays);
    // The rating combo and the two step buttons at their rectangles.
    void AddRatingAndStepButtons(const QRect& ratingUnits);
    // ">>" enabled unless the row is the last, "<<" unless it is the first.
    void EnableStepButtons(int row);
    // The rating changed on this page.
    virtual void OnRatingChanged() {}

    void resizeEvent(QResizeEvent* event) override;

    CStepPropertySheet& m_sheet;
    int m_nRow = 0;  // the page's own row counter
    QComboBox* m_pRating = nullptr;
    QPushButton* m_pPrev = nullptr;
    QPushButton* m_pNext = nullptr;

private:
    void PlaceControl(QWidget& control, int id, const QRect& dialogUnits, int follow);

    struct Placed {
        QPointer<QWidget> control;
        QRect rect;  // its template rectangle in pixels
        int follow;
    };
    std::vector<Placed> m_placed;
    QSize m_templateSize;
    CString m_strTabText;
};
