// The one-page Florida wood-destroying organisms inspection report: the
// licensee and property from the inspection's setup fields, the structures
// from the first category's steps, the findings, the further recipients from
// the second category's steps. The page prints once per copy.
#pragma once

#include "forms/TermiteForm.h"

class CFormPen;

class CFloridaWdoReport : public CTermiteForm {
public:
    explicit CFloridaWdoReport(PrintOptions& options);

protected:
    FormJob Job() const override;
    void PrintFormPage(CPrintPage& page, int pageNumber) override;

private:
    double PrintTitle(CFormPen& pen, double y);
    double PrintLicenseeSection(CFormPen& pen, double y);
    double PrintStructuresSection(CFormPen& pen, double y);
    double PrintScopeSection(CFormPen& pen, double y);
    double PrintFindingsSection(CFormPen& pen, double y);
    double PrintClosingSection(CFormPen& pen, double y);

    // "No" at x and "Yes" 0.5 right of it, the one equal to step k's rating
    // marked; the y below the words.
    double PrintYesNo(CFormPen& pen, double y, double x, int k);
    // Step k's text at x on a rule of width 2 from ruleStart, the rule below
    // the lowest of the value and the line's other texts (lineBottom); its y.
    double PrintValue(CFormPen& pen, double y, double x, double ruleStart, int k, double lineBottom,
                      const wchar_t* item);
    // Two step texts side by side over their rules and captions; the y of the rules.
    double PrintPair(CFormPen& pen, double y, int left, int right, const wchar_t* leftCaption, double leftCaptionX,
                     const wchar_t* rightCaption, double rightCaptionX);
};
