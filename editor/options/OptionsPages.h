// The five pages of the Options sheet. Each page takes its values from the
// options record when the sheet opens and gives them back when it is saved,
// so a page the user never opens saves the stored values unchanged.
#pragma once

#include <QWidget>

#include "platform/text/CString.h"

class COptionsTable;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;

// "General": report font size and step spacing, materials delimiter, the
// five column widths, the two database paths and the default step page.
class COptionsPage : public QWidget {
    Q_OBJECT
public:
    enum { IDD = 158 };
    enum ControlId {
        IDC_FONT_SIZE = 1089,
        IDC_STEP_SPACING = 1090,
        IDC_MATERIALS_DELIMITER = 1078,
        IDC_COLUMN_WIDTH1 = 1081,  // to 1085
        IDC_BROWSE_INSPECTION = 1080,
        IDC_BROWSE_TEMPLATE = 1045,
        IDC_INSPECTION_PATH = 1079,
        IDC_TEMPLATE_PATH = 1028,
        IDC_DEFAULT_STEP_PAGE = 1115,
        IDC_PRINT_NOT_PRESENT = 1042,
        IDC_ALERT_INCOMPLETE = 1043,
        IDC_PRINT_COMPANY_INFO = 1041,
    };
    static constexpr int kColumnCount = 5;

    explicit COptionsPage(QWidget* parent = nullptr);

    // Fills the controls from the record and the two paths.
    void OnInitDialog(const COptionsTable& options, const CString& templatePath, const CString& inspectionPath);
    // Selects the default step page, or says that the stored one is invalid.
    void OnSetActive();
    // False, with the framework's message, while a column width is not a
    // number; the page then keeps the focus there.
    bool Validate();
    // The page's values into the record (call Validate first).
    void SaveInto(COptionsTable& options) const;

    CString GetTemplatePath() const;
    CString GetInspectionPath() const;
    void OnBrowseTemplate();
    void OnBrowseInspection();

private:
    bool ColumnWidth(int i, double& width) const;

    QComboBox* m_fontSize;
    QComboBox* m_stepSpacing;
    QLineEdit* m_delimiter;
    QLineEdit* m_widths[kColumnCount];
    QLineEdit* m_inspectionPath;
    QLineEdit* m_templatePath;
    QComboBox* m_defaultStepPage;
    QCheckBox* m_printNotPresent;
    QCheckBox* m_alertIncomplete;
    QCheckBox* m_printCompanyInfo;
    int m_nDefaultStepPage = 0;
};

// "Header/Footer": the footer text, the report flags and the folder of the
// default picture card.
class CFooterPage : public QWidget {
    Q_OBJECT
public:
    enum { IDD = 157 };
    enum ControlId {
        IDC_FOOTER_TEXT = 1038,
        IDC_USE_CUSTOM_FOOTER = 1040,
        IDC_PRINT_COMPANY_INFO = 1041,
        IDC_BLANK_LINE = 1113,
        IDC_SECTION_BREAK = 1114,
        IDC_HIDE_RATINGS = 1123,
        IDC_SHOW_STEP_NUMBERS = 1116,
        IDC_PICTURE_CARD_PATH = 1122,
        IDC_BROWSE = 1044,
    };

    explicit CFooterPage(QWidget* parent = nullptr);

    void OnInitDialog(const COptionsTable& options);
    void SaveInto(COptionsTable& options) const;
    // The folder of the chosen picture, with its trailing separator.
    void OnBrowse();

private:
    QPlainTextEdit* m_footer;
    QCheckBox* m_useCustomFooter;
    QCheckBox* m_printCompanyInfo;
    QCheckBox* m_blankLine;
    QCheckBox* m_sectionBreak;
    QCheckBox* m_hideRatings;
    QCheckBox* m_showStepNumbers;
    QLineEdit* m_pictureCardPath;
};

// "Legal Text", "Def of Terms" and "Summary Disclaimer": one text each.
class CTextOptionsPage : public QWidget {
    Q_OBJECT
public:
    enum ControlId { IDC_TEXT = 1038 };

    CTextOptionsPage(int templateId, CString COptionsTable::*text, QWidget* parent = nullptr);

    void OnInitDialog(const COptionsTable& options);
    void SaveInto(COptionsTable& options) const;

private:
    CString COptionsTable::*m_text;
    QPlainTextEdit* m_edit;
};
