// The "Report" page of the print sheet: which report, which pages, the
// numbering, the copies, the report name, two layout switches and the rating
// filter of the summary.
#pragma once

#include <QWidget>

#include "platform/text/CString.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QRadioButton;
class PrintOptions;

class CReportPropertyPage : public QWidget {
    Q_OBJECT
public:
    enum ControlId {
        IDC_PRINT_INSPECTION = 1301,
        IDC_PRINT_SUMMARY = 1302,
        IDC_PRINT_MAJOR_SYSTEMS = 1303,
        IDC_CONTINUOUS = 1304,
        IDC_PRINT_BORDERS = 1305,
        IDC_ALL_PAGES = 1306,
        IDC_PAGE_RANGE = 1307,
        IDC_FROM_PAGE = 1308,
        IDC_TO_PAGE = 1309,
        IDC_START_PAGE_NUMBER = 1310,
        IDC_COPIES = 1311,
        IDC_REPORT_NAME = 1312,
        IDC_RATING_FILTER = 1313,
    };

    explicit CReportPropertyPage(PrintOptions& options, QWidget* parent = nullptr);

    // From the options into the page and its controls; "All" is chosen.
    void LoadFromOptions();
    // The first time the page is shown: the rating list is filled.
    void OnSetActive();
    // From the controls into the options.
    void SaveToOptions();
    bool WasShown() const { return m_bShown; }

    int m_nReportKind = -1;
    bool m_bContinuous = false;
    bool m_bPrintBorders = false;
    int m_nFromPage = 0;
    int m_nToPage = 0;
    int m_nStartPageNumber = 0;
    int m_nCopies = 0;
    CString m_strReportName;
    int m_nPageSelection = 0;  // 0 All, 1 Range
    CString m_strRatingFilter;

private:
    QLineEdit* AddNumberBox(int id);

    PrintOptions& m_options;
    bool m_bShown = false;
    QRadioButton* m_kinds[3] = {};
    QCheckBox* m_continuous = nullptr;
    QCheckBox* m_printBorders = nullptr;
    QRadioButton* m_all = nullptr;
    QRadioButton* m_range = nullptr;
    QLineEdit* m_from = nullptr;
    QLineEdit* m_to = nullptr;
    QLineEdit* m_startPage = nullptr;
    QLineEdit* m_copies = nullptr;
    QLineEdit* m_reportName = nullptr;
    QComboBox* m_ratings = nullptr;
};
