// The settings of the whole program: the single row of table Options in the
// template database. GetOptions hands out one shared object for the run.
#pragma once

#include <memory>

#include "datastore/ReportIcon.h"
#include "datastore/TableRecordset.h"

class COptionsTable : public CTableRecordset {
public:
    // Checks the table's structure, opens it and loads row 0; a table without
    // a row first gets one default row with an empty DataVersion.
    COptionsTable();

    // GetRow, then the corrections of font size, step spacing and column
    // widths (in the members only).
    void LoadRow(int row);
    // The logo decoded from ReportIcon, or nothing.
    std::unique_ptr<CReportBitmap> GetReportIconBitmap();

    int PrintCompanyInfo = 0;
    int PrintNotPresentPage = 0;
    int AlertIncompleteCategory = 0;
    int UseCustomFooter = 0;
    CString FooterText;
    CString LegalText;
    CString DefinitionOfTerms;
    CString MaterialsDelimiter;
    CString DataVersion;  // "5.0" for this structure
    CString SummaryDisclaimer;
    double ColumnWidth1 = 0.0;  // inches
    double ColumnWidth2 = 0.0;
    double ColumnWidth3 = 0.0;
    double ColumnWidth4 = 0.0;
    double ColumnWidth5 = 0.0;
    int OptionsID = 0;
    CByteArray ReportIcon;
    int ReportFontSize = 0;  // 10 or 12
    CString UserName;
    CString Pswrd;
    CString IPAddress;
    int Port = 0;
    int StepSpacing = 0;  // 1 or 2
    int PrintTOC = 0;
    CString DefaultPath;
    CString CustomLabel1;  // dwelling address
    CString CustomLabel2;  // client address
    CString CustomLabel3;  // client's agent
    CString CustomLabel4;  // document type
    CString CustomLabel5;  // real estate company
    CString CustomLabel6;  // document number
    CString CustomLabel7;  // client name
    CString CustomLabel8;  // date
    int NextPictNumber = 0;
    int HideRatings = 0;
    int SectionBreakBetweenCategories = 0;
    int BlankLineBetweenComments = 0;
    int ShowStepNumbers = 0;
    int DefStepTab = 0;
    CString ReportFontName;
    CString DefaultPictCardPath;

private:
    void CorrectColumnWidths();
};

// The program-wide options object, made on first use.
COptionsTable* GetOptions();
// Deletes the program-wide object, so the next GetOptions reads the row
// afresh (after the data files were replaced, and between tests).
void DiscardOptions();
