/*
 * Draws the one-page Florida termite inspection report as a stack of boxed sections. Each section
 * takes the y where the one before ended, fills its labels with inspection, owner and step data,
 * and returns its own bottom. Structures read section 0 of the inspection, while findings and
 * closing read section 1, each opening it first. A pen places the texts; its "After" calls let a
 * long text push what follows along the line. Boxes and rules are drawn after the texts they
 * depend on, since wrapped comments decide how far down they go.
 */
#include "forms/FloridaWdoReport.h"

#include <algorithm>

#include "datastore/InspectionTable.h"
#include "forms/FloridaWdoTexts.h"
#include "forms/FormPen.h"

namespace {

constexpr int kPlain = 0x20;
constexpr int kBold = 0x21;
constexpr int kBoldUnderlined = 0x25;
constexpr int kCentred = 0x80;
constexpr int kBoldCentred = 0x81;

// Right edge of the section boxes; values and rules end at kRight, 0.15 further in.
constexpr double kFormRight = 7.9;
constexpr double kRight = 7.75;
// Kept between a value and the label that follows it on its line.
constexpr double kBlank = 0.05;

// A caption without its brackets: the item it names.
CString Unbracketed(const wchar_t* caption)
{
    // Trims brackets at both ends, so "(Organisms treated)" names the item "Organisms treated" in
    // messages.
    CString item = caption;
    item.Trim(L"()");
    return item;
}

// Returns y unchanged for an empty list; otherwise the y below the last line.
double PrintLines(CFormPen& pen, double y, int flags, int size, const std::vector<const wchar_t*>& lines)
{
    for (const wchar_t* line : lines)
        y = pen.Text(y, 0.1, flags, size, line);
    return y;
}

}  // namespace

CFloridaWdoReport::CFloridaWdoReport(PrintOptions& options) : CTermiteForm(options, 2)
{
}

CFormReport::FormJob CFloridaWdoReport::Job() const
{
    FormJob job{1, L"Print Florida Termite Report", L"Printing Forida Termite Report...", false};
    job.wholeForm = true;
    job.copiesHonoured = true;
    job.cancellable = false;
    return job;
}

void CFloridaWdoReport::PrintFormPage(CPrintPage& page, int /*pageNumber: the form has one*/)
{
    // The whole form is handed over as one function that returns its final bottom. Sections that
    // read steps open their inspection section themselves, so none relies on what was left open
    // before it.
    PrintFitted(page, [this](CFormPen& pen) {
        double y = PrintTitle(pen, 0.25);
        y = PrintLicenseeSection(pen, y);
        y = PrintStructuresSection(pen, y);
        y = PrintScopeSection(pen, y);
        y = PrintFindingsSection(pen, y);
        return PrintClosingSection(pen, y);
    });
}

// The title must end above 0.65, the fixed top of the box that PrintStructuresSection later draws
// around the licensee and structures blocks.
double CFloridaWdoReport::PrintTitle(CFormPen& pen, double y)
{
    y = pen.Text(y, 0.1, kBoldCentred, 14, L"WOOD DESTROYING ORGANISMS INSPECTION REPORT");
    return pen.Text(y, 0.1, kCentred, 10, L"Section 482.226, Florida Statutes") + 0.05;
}

// Several inspection fields fill blanks their names do not suggest: InspectionNum is the
// licensee's name, ClientsAgent the license number and RealEstateCompany the identification card
// number.
double CFloridaWdoReport::PrintLicenseeSection(CFormPen& pen, double y0)
{
    const CInspectionTable& inspection = *m_pInspection;
    const COwnerInfo& owner = m_ownerInfo;
    // An empty InspectionNum falls back to the owner's company.
    const CString licensee = inspection.InspectionNum.IsEmpty() ? owner.m_Company : inspection.InspectionNum;
    CString address = inspection.ClientAddress + L" " + inspection.ClientCSZ;
    // The owner's address replaces the client's only when both client fields are empty; one filled
    // field is enough to keep the client's. The telephone is added to the owner's address alone,
    // and only when it has more than 3 characters.
    if (inspection.ClientAddress.IsEmpty() && inspection.ClientCSZ.IsEmpty()) {
        address = owner.m_Address1 + L", " + owner.m_Address;
        if (owner.m_Phone.GetLength() > 3)
            address += L" Tele#: " + owner.m_Phone;
    }

    // Each row's rules stand below the lowest of its texts, an empty value's
    // included, so a rule never strikes through a label beside it.
    const double y1 =
        std::max({pen.Text(y0, 0.1, kPlain, 10, L"Licensee Name:"),
                  pen.ValueAfter(y0, 1.1, 5.1 - kBlank, kBold, 10, licensee, L"Licensee Name"),
                  pen.TextAfter(y0, 5.1, kPlain, 10, L"License Number:"),
                  pen.ValueAfter(y0, 6.1, kRight, kBold, 10, inspection.ClientsAgent, L"License Number")});
    pen.Rule(y1, 1.0, y1, 5.0, 2);
    pen.Rule(y1, 6.0, y1, kRight, 2);

    // A braced list is evaluated from left to right, so the label is drawn before the value that
    // has to stand after it. Passing the calls as ordinary function arguments would leave their
    // order open, and a value could be placed before its label.
    const double y2 = std::max({pen.Text(y1 + 0.1, 0.1, kPlain, 10, L"Licensee Address:"),
                                pen.ValueAfter(y1 + 0.1, 1.3, kRight, kBold, 10, address, L"Licensee Address")});
    pen.Rule(y2, 1.2, y2, kRight, 2);

    // Three label and value pairs share this row. A value stops 0.05 before the next label, so the
    // inspector's name ends at 2.87 - 0.05 = 2.82.
    const double y3 = std::max(
        {pen.Text(y2 + 0.1, 0.1, kPlain, 10, L"Inspector:"),
         pen.ValueAfter(y2 + 0.1, 0.9, 2.87 - kBlank, kBold, 10, owner.m_Name, L"Inspector"),
         pen.TextAfter(y2 + 0.1, 2.87, kPlain, 10, L"Inspection Date:"),
         pen.ValueAfter(y2 + 0.1, 3.87, 4.87 - kBlank, kBold, 10, inspection.DateText, L"Inspection Date"),
         pen.TextAfter(y2 + 0.1, 4.87, kPlain, 10, L"Identification Card No.:"),
         pen.ValueAfter(y2 + 0.1, 6.3, kRight, kBold, 10, inspection.RealEstateCompany, L"Identification Card No.")});
    pen.Rule(y3, 0.8, y3, 2.75, 2);
    pen.Rule(y3, 3.77, y3, 4.75, 2);
    pen.Rule(y3, 6.2, y3, kRight, 2);

    const double y4 =
        std::max({pen.Text(y3 + 0.1, 0.1, kPlain, 10, L"Requested By:"),
                  pen.ValueAfter(y3 + 0.1, 1.1, kRight, kBold, 10, inspection.ClientName, L"Requested By")});
    pen.Rule(y4, 0.9, y4, kRight, 2);
    // Captions hang 0.02 below their rule. The next row starts 0.12 below it instead of the usual
    // 0.1, which leaves them a little more room.
    pen.Text(y4 + 0.02, 2.1, kPlain, 7, L"(Name)");
    pen.Text(y4 + 0.02, 4.6, kPlain, 7, L"(Address)");

    const CString property = inspection.DwellingAddress + L", " + inspection.DwellingCSZ;
    const double y5 = std::max({pen.Text(y4 + 0.12, 0.1, kPlain, 10, L"Property Inspected:"),
                                pen.ValueAfter(y4 + 0.12, 1.4, kRight, kBold, 10, property, L"Property Inspected")});
    pen.Rule(y5, 1.3, y5, kRight, 2);
    pen.Text(y5 + 0.02, 4.1, kPlain, 7, L"(Address)");
    return y5 + 0.12;
}

double CFloridaWdoReport::PrintStructuresSection(CFormPen& pen, double y0)
{
    struct Row {
        const wchar_t* label;
        double valueX;
        // Set 0.1 left of valueX in the four rows, so the rule begins slightly before its text.
        double ruleStart;
    };
    static const Row rows[] = {
        {L"Specific Structures Inspected:", 1.9, 1.8},
        {L"Structures on Property NOT Inspected:", 2.4, 2.3},
        {L"Areas of Structure(s) NOT Inspected:", 2.3, 2.2},
        {L"Reason NOT Inspected:", 1.5, 1.4},
    };
    // The table's row number is the step number in section 0, so the rows must keep the order of
    // the steps.
    OpenSection(0);
    double y = y0;
    double bottom = y0;
    for (int k = 0; k < 4; ++k) {
        const double label = pen.Text(y, 0.1, kPlain, 10, rows[k].label);
        CString item = rows[k].label;
        item.TrimRight(L':');
        // The comment may wrap over several lines. Taking the lower of label and comment puts the
        // rule under the last line and moves the next row down with it.
        bottom = std::max(label, pen.CommentAfter(y, rows[k].valueX, kBold, 10, StepText(k), item));
        pen.Rule(bottom, rows[k].ruleStart, bottom, kRight, 2);
        y = bottom + 0.1;
    }
    const double boxBottom = bottom + 0.05;
    pen.Box(0.65, 0, boxBottom, kFormRight);  // the licensee and structures blocks together
    return boxBottom;
}

// Prints the heading in its own box and the fixed wording in a second box that shares its lower
// edge.
double CFloridaWdoReport::PrintScopeSection(CFormPen& pen, double y0)
{
    const FloridaWdoTexts& texts = FloridaTexts();
    const double h = pen.Text(y0, 0.1, kBoldCentred, 10, L"SCOPE OF INSPECTION");
    pen.Box(y0, 0, h, kFormRight);

    double y = PrintLines(pen, h + 0.02, kPlain, 8, texts.definition);
    const double v = y + 0.05;
    // The style changes in the middle of this line: the bold underlined opening is drawn first,
    // then the plain fragment at 6.0 or further right if the opening runs past that. Both are 8
    // point, so the fragment's bottom serves for the whole line.
    pen.Text(v, 0.1, kBoldUnderlined, 8, texts.visibilityOpening);
    y = pen.TextAfter(v, 6.0, kPlain, 8, texts.visibilityFragment);
    y = PrintLines(pen, y, kPlain, 8, texts.visibility);

    const double d = y + 0.05;
    pen.Text(d, 0.1, kBoldUnderlined, 8, texts.damageSentence);
    y = pen.TextAfter(d, 2.75, kPlain, 8, texts.damageFragment);
    // The damage text ends and the warning begins on this one line, so both parts start from the
    // same saved y. The warning's last line is shared with the fungi text in the same way.
    const double line141 = y;
    pen.Text(line141, 0.1, kPlain, 8, texts.damageLine);
    y = pen.TextAfter(line141, 6.5, kBoldUnderlined, 8, texts.warningFragment);
    y = pen.Text(y, 0.1, kBoldUnderlined, 8, texts.warning[0]);
    const double line100 = y;
    pen.Text(line100, 0.1, kBoldUnderlined, 8, texts.warning[1]);
    y = pen.TextAfter(line100, 6.5, kBold, 8, texts.fungiFragment);
    y = PrintLines(pen, y, kBold, 8, texts.fungi);
    y = PrintLines(pen, y + 0.05, kPlain, 8, texts.noGuarantee);

    const double f = y + 0.05;
    pen.Box(h, 0, f, kFormRight);
    return f;
}

// Returns the bottom of the words so the caller can place a rule below them.
double CFloridaWdoReport::PrintYesNo(CFormPen& pen, double y, double x, int k)
{
    double below = y;
    // Taken once, before the loop, so both boxes shift together. From x 3.4 the "No" box stands at
    // 3.4 with its word at 3.588, and the "Yes" box at 3.9 with its word at 4.088.
    x = pen.After(x);  // a long label pushes the pair along its line
    for (const wchar_t* word : {L"No", L"Yes"}) {
        AnswerBox(pen, y, x, Rated(k, word));
        below = pen.Text(y, x + 0.188, kPlain, 9, word);
        x += 0.5;
    }
    return below;
}

// lineBottom is the bottom of whatever else stands on the row; it keeps the rule below the label
// when the step's text is empty or short. The result is the y of the rule, so callers add their
// own gap.
double CFloridaWdoReport::PrintValue(CFormPen& pen, double y, double x, double ruleStart, int k, double lineBottom,
                                     const wchar_t* item)
{
    const double below = std::max(lineBottom, pen.CommentAfter(y, x, kBold, 10, StepText(k), item));
    pen.Rule(below, ruleStart, below, kRight, 2);
    return below;
}

// Returns the y of the rules, not the bottom of the captions printed below them. Callers therefore
// go on 0.2 lower, where other rows use 0.08.
double CFloridaWdoReport::PrintPair(CFormPen& pen, double y, int left, int right, const wchar_t* leftCaption,
                                    double leftCaptionX, const wchar_t* rightCaption, double rightCaptionX)
{
    // Each text keeps to its own half, so a long one never runs under the other.
    const double leftBelow = pen.Comment(y, 0.2, 3.75, kBold, 10, StepText(left), Unbracketed(leftCaption));
    const double rightBelow = pen.Comment(y, 4.2, kRight, kBold, 10, StepText(right), Unbracketed(rightCaption));
    // Both rules take the lower of the two bottoms, so they stay level when one text wraps further
    // than the other.
    const double rules = std::max(leftBelow, rightBelow);
    pen.Rule(rules, 0.1, rules, 3.75, 2);
    pen.Rule(rules, 4.1, rules, kRight, 2);
    pen.Text(rules, leftCaptionX, kPlain, 9, leftCaption);
    pen.Text(rules, rightCaptionX, kPlain, 9, rightCaption);
    return rules;
}

double CFloridaWdoReport::PrintFindingsSection(CFormPen& pen, double y0)
{
    OpenSection(1);
    const double t = pen.Text(y0, 0.1, kBoldCentred, 10, L"REPORT OF FINDINGS:");
    pen.Box(y0, 0, t, kFormRight);

    // Lines 1 to 6: three questions, each with its locations.
    struct Question {
        const wchar_t* label;
        double answerX;
        double valueX;
        const wchar_t* item;
        const wchar_t* locationsItem;
    };
    static const Question questions[] = {
        {L"(1)  Visible evidence of wood-destroying organisms observed:", 3.4, 4.4, L"(1)", L"(1) Locations"},
        {L"(2)  Live wood-destroying organisms observed:", 2.6, 3.7, L"(2)", L"(2) Locations"},
        {L"(3) Visible damage observed:", 1.7, 2.7, L"(3)", L"(3) Locations"},
    };
    double y = t + 0.08;
    for (int i = 0; i < 3; ++i) {
        // Each question takes two steps, its answer and then its locations: the third, i = 2, uses
        // steps 4 and 5.
        const int k = 2 * i;
        const double label = pen.Text(y, 0.1, kPlain, 9, questions[i].label);
        const double answer = PrintYesNo(pen, y, questions[i].answerX, k);
        y = PrintValue(pen, y, questions[i].valueX, questions[i].valueX - 0.1, k, std::max(label, answer),
                       questions[i].item) +
            0.08;
        // The "Locations:" label is drawn while the arguments are evaluated, so it already stands
        // on the line when PrintValue places the text after it.
        y = PrintValue(pen, y, 0.7, 0.6, k + 1, pen.Text(y, 0.1, kPlain, 9, L"Locations:"),
                       questions[i].locationsItem) +
            0.08;
    }

    pen.Text(y, 0.1, kPlain, 9, L"(4) Visible evidence of previous treatment was observed:");
    // Step 6 is used twice: its rating answers the question here, and its text fills the "Explain"
    // line below.
    y = PrintYesNo(pen, y, 3.1, 6) + 0.08;
    y = PrintValue(pen, y, 0.7, 0.6, 6, pen.Text(y, 0.1, kPlain, 9, L"Explain:"), L"(4) Explain") + 0.08;

    pen.Text(y, 0.1, kPlain, 9, L"(5)  This company has treated the structure(s) at time of inspection:");
    PrintYesNo(pen, y, 3.7, 7);
    y = pen.TextAfter(y, 5.0, kPlain, 9, L"If YES: A copy of the contract is attached.") + 0.08;
    const double r10 = PrintPair(pen, y, 8, 9, L"(Organisms treated)", 1.5, L"(Pesticide Used)", 5.0);

    y = r10 + 0.2;
    const double line11 =
        std::max({pen.Text(y, 0.1, kPlain, 9, L"(6)  This company has treated the structure(s):"),
                  PrintYesNo(pen, y, 2.6, 10), pen.TextAfter(y, 3.9, kPlain, 9, L"If"),
                  pen.TextAfter(y, 4.05, kBold, 9, L"YES:"), pen.TextAfter(y, 4.35, kPlain, 9, L"Date of treatment:")});
    // Step 10 also gives both the answer and the date, which is its text rather than a date field.
    y = PrintValue(pen, y, 5.4, 5.35, 10, line11, L"(6) Date of treatment") + 0.08;
    const double r12 =
        PrintPair(pen, y, 11, 12, L"(Common name of organisms)", 1.4, L"(Common name of pesticide)", 4.6);

    // Line 7: the notice boxes answer from step 13's materials, not a rating.
    y = r12 + 0.2;
    const CString notice = MaterialsText(13);
    double line13 = pen.Text(y, 0.1, kPlain, 9, L"7)  A notice of this inspection");
    // Looks for the word anywhere in the materials, so "inspection, treatment" marks both boxes
    // and a text with neither word marks none. A missing step leaves both empty.
    AnswerBox(pen, y, 1.65, HasStep(13) && notice.Find(L"inspection") >= 0);
    line13 = std::max(line13, pen.TextAfter(y, 1.85, kPlain, 9, L"and/or treatment"));
    AnswerBox(pen, y, 2.75, HasStep(13) && notice.Find(L"treatment") >= 0);
    line13 = std::max(line13, pen.TextAfter(y, 3.0, kPlain, 9, L"has been affixed to the structure(s):"));
    // The location is the text of step 14, while the boxes before it on this line come from step
    // 13.
    const double v13 = PrintValue(pen, y, 5.0, 4.95, 14, line13, L"7) Location of notice(s)");
    pen.Text(v13, 5.2, kPlain, 9, L"(Location of notice(s))");

    y = v13 + 0.08;
    y = pen.Text(y, 0.1, kPlain, 9, L"COMMENTS:");
    // The text starts below the "COMMENTS:" label and wraps between 0.2 and 7.75, so the box can
    // be drawn only after its bottom is known.
    const double f = pen.Comment(y, 0.2, kRight, kBold, 10, StepText(15), L"COMMENTS") + 0.02;
    pen.Box(t, 0, f, kFormRight);
    return f;
}

// Starts at the bottom of the findings box, so the two boxes share that edge.
double CFloridaWdoReport::PrintClosingSection(CFormPen& pen, double y0)
{
    const FloridaWdoTexts& texts = FloridaTexts();
    // Opened again so that step 16 is read from the findings' section whatever was opened in
    // between.
    OpenSection(1);
    const double s = PrintLines(pen, y0, kPlain, 9, texts.noInterest);
    pen.Rule(s, 0, s, kFormRight, 2);
    const double r =
        std::max({pen.Text(s + 0.02, 0.1, kPlain, 9, L"SEND REPORT TO PERSON WHO REQUESTED THIS INSPECTION AND TO:"),
                  pen.CommentAfter(s + 0.02, 4.5, kBold, 10, StepText(16), L"SEND REPORT TO")});
    pen.Rule(r, 4.4, r, kRight, 2);
    // The blanks are strings of 68 and 22 underscores, so their length depends on the font size.
    // The date below is placed by a fixed x of 6.6 and would have to move with them.
    pen.Text(r + 0.08, 0.1, kPlain, 9,
             L"Signature of Licensee or Agent " + CString(L'_', 68) + L" Date " + CString(L'_', 22));
    // Drawn 0.02 higher than the signature line, which lifts the date slightly above the
    // underscores it fills.
    const double d = pen.Text(r + 0.06, 6.6, kPlain, 9, m_pInspection->DateText);
    const double e = pen.Text(d + 0.02, 0.1, kPlain, 7, L"DACS 13645, Rev. 02-04 (Obsoletes Previous Editions)");
    pen.Box(y0, 0, e, kFormRight);
    return e;
}
