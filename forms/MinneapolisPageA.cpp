// Page A of the disclosure report: the dwelling and its owner, the owner's
// declaration, the dwelling's facts from the first category, the statements
// of the form, the evaluator and the repair/replace question.
#include <string>
#include <utility>

#include "common/ChoiceList.h"
#include "datastore/InspectionTable.h"
#include "datastore/OptionsTable.h"
#include "forms/MinneapolisLayout.h"
#include "forms/MinneapolisReport.h"
#include "forms/MinneapolisTexts.h"
#include "printing/PrintPage.h"

using namespace MinneapolisLayout;

namespace {

// The right side of page A's boxes, and the space a value keeps from what
// follows it on its line.
constexpr double kBoxRight = 7.7;
// With "Hm" at 5.05 the owner's name gets 5.00 as its right limit, and a value that runs to the
// box edge gets 7.65.
constexpr double kValueGap = 0.05;
// The comment rectangles under the declaration and the roof line.
constexpr double kCommentsHeight = 0.25;

}  // namespace

// Each block takes the y where it starts and returns the y it ended at, so a block that grows
// pushes the rest of the page down. Once the page is full, PrintText returns the page height, and
// the blocks below inherit that y and stay off the sheet. PrintDeclaration opens section 0, on
// which the roof, dwelling, zoning and orders blocks depend, so it must run before them.
void CMinneapolisReport::PrintPageA(CPrintPage& page, int /*pageNumber*/)
{
    const double y0 = PrintFirstPageHeader(page, 0.3, 0.05);
    const double b5 = PrintOwnerBlock(page, y0);
    const double cEnd = PrintDeclaration(page, b5);
    // Hopkins has no roof line; its signature stands 0.25 in. below the comment area instead.
    const double s = IsMinneapolis() ? PrintRoof(page, cEnd) : cEnd + 0.25;

    // Signature and the pointer to the consumer information.
    const double e1 = PrintText(page, s, 0.55, kBold, 9, L"Signature of Owner ");
    PrintText(page, s + 0.02, 1.75, kPlain, 8, L"(Disclosure Report Not Valid Without Signature)");
    PrintText(page, s, 6.35, kBold, 9, L"Date:");
    // The box is drawn after the signature because e1 is its bottom. Its top edge at b5 also
    // closes off the Realtor/Contact line, which draws no rule itself.
    PrintBoxWithEdge(page, b5, 0.5, e1, 7.7);
    PrintText(page, e1 + 0.1, 0.65, kBold, 10, L"**** SEE ATTACHED PAGES FOR");
    PrintText(page, e1 + 0.1, 3.45, kBoldUnderlined, 10, L"IMPORTANT");
    const double e2 = PrintText(page, e1 + 0.1, 4.55, kBold, 10, L"CONSUMER INFORMATION ****");

    // p is the step of the dwelling units in section 0. Minneapolis keeps steps 1 to 4 for the
    // roof, so its facts sit in steps 5 to 10; Hopkins goes straight on after the declaration's
    // step 0 with steps 1 to 6. The three blocks below count their steps from p, which lets the
    // same code read both cities.
    const int p = IsMinneapolis() ? 5 : 1;
    const double f1 = PrintDwellingUnits(page, e2 + 0.1, p);
    const double g3 = PrintZoning(page, f1 + 0.02, p);
    const double i1 = PrintOrdersAndCondemnation(page, g3, p);
    // i1 is the bottom of the condemnation line, and the box around it ends at i1 + 0.05, so the
    // statements begin 0.05 in. below that box.
    const double j = PrintStatements(page, i1 + 0.1);
    const double l2 = PrintEvaluatorBlock(page, j + 0.025);
    // This reads sections 1 to 12 and leaves one of them open. A block that needs section 0 has to
    // come before it or open that section again.
    const double m1 = PrintRepairReplaceQuestion(page, l2 + 0.025);
    const double n1 = PrintPermitNote(page, m1 + 0.025, 0.05);
    PrintText(page, n1, Texts().pageARevisionX, kCentred, 7, Texts().pageARevision);
}

// The lines are built alike: the label's bottom is the y of the rule, and the next label starts
// 0.05 in. below it. The returned b5 is the bare bottom of the last label, with neither gap nor
// rule.
double CMinneapolisReport::PrintOwnerBlock(CPrintPage& page, double y0)
{
    const CInspectionTable& inspection = *m_pInspection;
    const double b1 = PrintText(page, y0 + 0.15, 0.55, kBold, 9, L"Address Of Evaluated Dwelling:");
    PrintValue(page, {y0 + 0.15, 2.7, kBoxRight - kValueGap}, kPlain, 9, DwellingLine(),
               L"Address Of Evaluated Dwelling");
    page.PrintLine(b1, 2.47, b1, 7.2, 1, 0);

    const double b2 = PrintText(page, b1 + 0.05, 0.55, kBold, 9, L"Owner Name:");
    PrintValue(page, {b1 + 0.05, 1.7, 5.05 - kValueGap}, kPlain, 9, inspection.ClientName, L"Owner Name");
    PrintText(page, b1 + 0.03, 5.05, kBold, 9, L"Hm");
    page.PrintLine(b2, 1.37, b2, 7.2, 1, 0);

    const double b3 = PrintText(page, b2 + 0.05, 0.55, kBold, 9, L"Owner Address:");
    PrintValue(page, {b2 + 0.05, 1.7, 5.05 - kValueGap}, kPlain, 9, inspection.ClientAddress, L"Owner Address");
    PrintText(page, b2 + 0.03, 5.05, kBold, 9, L"Wk");
    page.PrintLine(b3, 1.5, b3, 7.2, 1, 0);

    const double b4 = PrintText(page, b3 + 0.05, 0.55, kBold, 9, L"(City, State, ZIP)");
    PrintValue(page, {b3 + 0.05, 1.7, kBoxRight - kValueGap}, kPlain, 9, inspection.ClientCSZ, L"(City, State, ZIP)");
    page.PrintLine(b4, 1.6, b4, 7.2, 1, 0);

    const double b5 = PrintText(page, b4 + 0.05, 0.55, kBold, 9, L"Realtor/Contact");
    PrintValue(page, {b4 + 0.05, 1.7, 3.55 - kValueGap}, kPlain, 9, inspection.ClientsAgent, L"Realtor/Contact");
    PrintText(page, b4 + 0.03, 3.55, kBold, 9, L"Ph");
    PrintText(page, b4 + 0.03, 5.55, kBold, 9, L"Fax");
    return b5;
}

// The owner's declaration and step 0's comment; returns the bottom of the
// comment area.
double CMinneapolisReport::PrintDeclaration(CPrintPage& page, double b5)
{
    const double c1 = PrintLines(page, b5 + 0.02, 0.55, kBold, 8, Texts().declaration);
    double c2;
    // The Hopkins check boxes and their mark share this y; Minneapolis has a plain label at c1
    // instead.
    double yB = c1 + 0.05;
    if (IsMinneapolis()) {
        c2 = PrintText(page, c1, 0.55, kPlain, 8, L"Comments:");
    } else {
        PrintCheckBox(page, yB, 4.05);
        PrintText(page, yB, 4.34, kPlain, 9, L"NONE");
        PrintCheckBox(page, yB, 5.05);
        c2 = PrintText(page, yB, 5.38, kPlain, 9, L"YES, COMMENTS:");
    }
    // This has to come before the first StepAt. The section stays open for the later blocks, which
    // do not open it themselves.
    OpenSection(0);
    const CString comments = StepAt(0).Comments;
    // The answer is not stored as such: it follows from whether step 0 has a comment. The marks at
    // 4.08 and 5.08 lie 0.03 in. inside the boxes at 4.05 and 5.05.
    if (!IsMinneapolis())
        PrintMark(page, yB, comments.IsEmpty() ? 4.08 : 5.08);
    // The fourth number is the lower limit of the value, 0.25 in. below c2. The method returns
    // that same y even without a comment, so the lines below do not move with the text.
    PrintValue(page, {c2, 0.55, kBoxRight - kValueGap, c2 + kCommentsHeight}, kPlain, 9, comments,
               IsMinneapolis() ? L"Comments" : L"YES, COMMENTS");
    return c2 + kCommentsHeight;
}

// Minneapolis's roof line from steps 1 to 4; returns where the signature goes.
double CMinneapolisReport::PrintRoof(CPrintPage& page, double y)
{
    const double d1 = PrintText(page, y, 0.55, kBold, 8, L"Age of Roof:");
    // StepValue takes in step 1's comment as well, which is why the roof comments below are
    // gathered from step 2 on.
    const CString age = StepValue(1);
    if (!age.IsEmpty())
        PrintValue(page, {y, 1.3, 1.75 - kValueGap}, kPlain, 8, age, L"Age of Roof");

    // The text is both what is printed and what the rating is compared with. The brackets are
    // separate texts with their own x, so the word stays in the same place whether it is chosen or
    // not.
    struct Choice {
        const wchar_t* text;
        double x;
        double open;
        double close;
    };
    // Brackets the choice that the step's rating names exactly.
    const auto printChoices = [&](std::initializer_list<Choice> choices, int k) {
        const CString rating = StepAt(k).InspectResult;
        for (const Choice& choice : choices) {
            PrintText(page, y, choice.x, kPlain, 8, choice.text);
            // The whole rating must match, case included: "Good" gets brackets at 3.49 and 3.85,
            // while "good" or an empty rating gets none and leaves the choices open.
            if (rating.str() == choice.text) {
                PrintText(page, y, choice.open, kBold, 8, L"(");
                PrintText(page, y, choice.close, kBold, 8, L")");
            }
        }
    };
    PrintText(page, y, 1.75, kBold, 8, L"Condition of Roof:");
    // One rule runs under the age and the condition label and ends at 2.73, short of the bracket
    // that Poor may get at 2.79.
    page.PrintLine(d1, 0.55, d1, 2.73, 1, 0);
    printChoices({{L"Poor", 2.85, 2.79, 3.15},
                  {L"Fair", 3.25, 3.19, 3.45},
                  {L"Good", 3.55, 3.49, 3.85},
                  {L"Excellent", 3.95, 3.89, 4.4}},
                 2);
    PrintText(page, y, 4.45, kBold, 8, L"Currently Leaking:");
    PrintText(page, y, 5.77, kPlain, 8, L"/");
    // The slash is printed apart from the words so that a bracket fits between them: Yes closes at
    // 5.7, the slash stands at 5.77 and No opens at 5.8.
    printChoices({{L"Yes", 5.5, 5.44, 5.7}, {L"No", 5.9, 5.8, 6.05}}, 3);
    PrintText(page, y, 6.35, kBold, 8, L"Patched:");
    PrintText(page, y, 7.22, kPlain, 8, L"/");
    printChoices({{L"Yes", 6.95, 6.89, 7.15}, {L"No", 7.35, 7.25, 7.5}}, 4);

    const double d2 = PrintText(page, d1 + 0.05, 0.55, kPlain, 8, L"Comments:");
    CString comments;
    // Empty comments add nothing, so comments on steps 2 and 4 alone come out with a single blank
    // between them.
    for (int k = 2; k <= 4; ++k)
        comments = JoinWithBlank(comments, StepAt(k).Comments);
    PrintValue(page, {d2, 0.55, kBoxRight - kValueGap, d2 + kCommentsHeight}, kPlain, 9, comments, L"Roof Comments");
    return d2 + kCommentsHeight;
}

// Step p holds the number of units, step p + 1 the kind of dwelling. The cities' lines differ in
// labels and positions, so each has its own branch; both return the bottom of the first label.
double CMinneapolisReport::PrintDwellingUnits(CPrintPage& page, double f0, int p)
{
    const CString units = StepAt(p).InspectResult;
    const CStepTable& type = StepAt(p + 1);
    const CString rating = type.InspectResult;
    const CString materials = type.Materials;
    const CString comments = type.Comments;
    if (IsMinneapolis()) {
        const wchar_t label[] = L"Number of Dwelling Units:_____ City Reference As:________";
        const double f1 = PrintText(page, f0, 0.55, kBold, 9, label);
        // LabelBlank gets the same text, x, flags and size as the label just printed, since the
        // blank's place follows from them. Change one call without the other and the value leaves
        // its underscores. Index 0 is the run after "Units:", index 1 the run after "As:".
        const BlankSpan unitsBlank = LabelBlank(page, 0.55, kBold, 9, label, 0, 2.3, 4.31);
        PrintValue(page, {f0 - 0.012, unitsBlank.left, unitsBlank.right - kValueGap}, kPlain, 9, units,
                   L"Number of Dwelling Units");
        // Just the left end of this blank is used; the right limit is 4.26, right before "Check
        // If" at 4.31.
        const BlankSpan referenceBlank = LabelBlank(page, 0.55, kBold, 9, label, 1, 3.85, 4.31);
        // In Minneapolis the rating and the comment of step p + 1 form the city reference, joined
        // without a blank, while the materials of that step give the kind of dwelling.
        if (!rating.IsEmpty() || !comments.IsEmpty())
            PrintValue(page, {f0 - 0.012, referenceBlank.left, 4.31 - kValueGap}, kPlain, 9, rating + comments,
                       L"City Reference As");
        PrintText(page, f0, 4.31, kPlain, 9, L"Check If: Townhouse");
        PrintCheckBox(page, f0, 5.55);
        PrintText(page, f0, 5.84, kPlain, 9, L"1st time Condo conversion");
        PrintCheckBox(page, f0, 7.25);
        // These kinds are compared with the stored choice and not with the printed labels: the
        // page says "1st time", the stored value "1st Time".
        MarkDwellingKind(page, f0, materials, L";", {{L"Townhouse", 5.58}, {L"1st Time Condo conversion", 7.42}});
        return f1;
    }
    const double f1 = PrintText(page, f0, 0.55, kBold, 9, L"Number of Dwelling Units:_______");
    PrintValue(page, {f0 - 0.012, 2.3, 2.8 - kValueGap}, kPlain, 9, units, L"Number of Dwelling Units");
    PrintText(page, f0, 2.8, kPlain, 9, L"Check If: Townhouse");
    PrintCheckBox(page, f0, 4.3);
    PrintText(page, f0, 4.44, kPlain, 9, L"  or Condo");
    PrintCheckBox(page, f0, 5.23);
    // Hopkins takes the kind from the rating and from the materials alike.
    for (const auto& [value, suffix] : {std::pair{rating, L""}, std::pair{materials, L";"}})
        MarkDwellingKind(page, f0, value, suffix, {{L"Townhouse", 4.33}, {L"Condo", 5.23}});
    return f1;
}

// The value must equal a kind plus the suffix exactly. With ";" as suffix, "Townhouse;" marks its
// box, but "Townhouse" or "Townhouse;Condo;" marks none. The first match ends the search, so one
// call marks one box at most.
void CMinneapolisReport::MarkDwellingKind(CPrintPage& page, double f0, const CString& value, const wchar_t* suffix,
                                          std::initializer_list<DwellingKindBox> boxes)
{
    for (const DwellingKindBox& box : boxes) {
        if (value.str() == std::wstring(box.kind) + suffix) {
            PrintMark(page, f0, box.x);
            return;
        }
    }
}

// Zoning and occupancy from steps p + 2 and p + 3; returns the y below the
// zoning note.
double CMinneapolisReport::PrintZoning(CPrintPage& page, double g0, int p)
{
    const wchar_t label[] = L"Present Zoning District_________________ Present Occupancy:";
    const double g1 = PrintText(page, g0, 0.55, kBold, 9, label);
    // The district and the inspector's comment on it are two values: a
    // blank stands between them.
    const CStepTable& district = StepAt(p + 2);
    // Trimming the end keeps the join to a single blank, and a district made of blanks counts as
    // empty, so that the comment then stands alone.
    CString value = district.InspectResult + FormatChoiceList(district.Materials, GetOptions()->MaterialsDelimiter);
    value.TrimRight();
    const CString zoning = JoinWithBlank(value, district.Comments);
    const BlankSpan zoningBlank = LabelBlank(page, 0.55, kBold, 9, label, 0, 2.05, 4.68);
    if (!zoning.IsEmpty())
        PrintValue(page, {g0 - 0.01, zoningBlank.left, zoningBlank.right - kValueGap}, kPlain, 9, zoning,
                   L"Present Zoning District");
    PrintText(page, g0, 4.68, kPlain, 9, L"Conforming");
    PrintCheckBox(page, g0, 5.45);
    PrintText(page, g0, 6.13, kPlain, 9, L"Nonconforming");
    PrintCheckBox(page, g0, 7.06);
    const CStepTable& occupancy = StepAt(p + 3);
    // Any rating other than the two exact words marks neither box, and the reason below is printed
    // for "Nonconforming" alone.
    const bool nonconforming = occupancy.InspectResult.str() == L"Nonconforming";
    const CString reason = occupancy.Comments;
    if (occupancy.InspectResult.str() == L"Conforming")
        PrintMark(page, g0, 5.48);
    if (nonconforming)
        PrintMark(page, g0, 7.06);

    const double g2 = PrintText(page, g1, 0.55, kBold, 9, L"Reason for Nonconforming Status:");
    // The reason stands on its writing line, above the rule below it, as the
    // district stands on its own.
    if (nonconforming)
        PrintValue(page, {g1 - 0.01, 2.75, kBoxRight - kValueGap}, kPlain, 9, reason,
                   L"Reason for Nonconforming Status");
    // The rule is drawn in either case, so a conforming dwelling shows an empty writing line.
    page.PrintLine(g2, 2.65, g2, 7.7, 1, 0);
    return PrintLines(page, g2 + 0.02, 0.55, kPlain, 7, SharedDisclosureTexts().zoningNote);
}

// Pending orders (step p + 4) and condemnation (step p + 5) in one box;
// returns the y below the condemnation line.
double CMinneapolisReport::PrintOrdersAndCondemnation(CPrintPage& page, double g3, int p)
{
    const double h0 = g3 + 0.1;
    // Exactly "No" or "Yes" marks a box; another rating, or an empty one, leaves both open. The
    // condemnation line works the same way.
    const CString orders = StepAt(p + 4).InspectResult;
    PrintText(page, h0, 0.55, kBold, 9, Texts().ordersLabel);
    PrintCheckBox(page, h0, 1.75);
    if (orders.str() == L"No")
        PrintMark(page, h0, 1.78);
    PrintText(page, h0, 1.98, kBold, 9, L"NO");
    PrintText(page, h0, 2.23, kPlain, 9, L"Orders");
    PrintCheckBox(page, h0, 3.35);
    if (orders.str() == L"Yes")
        PrintMark(page, h0, 3.39);
    PrintText(page, h0, 3.58, kBold, 9, L"YES,");
    const double h1 = PrintText(page, h0, 3.93, kPlain, 9, Texts().ordersText);

    const double i0 = h1 + 0.1;
    const CStepTable& condemned = StepAt(p + 5);
    const CString rating = condemned.InspectResult;
    const CString reason = condemned.Comments;
    PrintText(page, i0, 0.55, kBold, 9, L"This Property:");
    PrintCheckBox(page, i0, 1.75);
    if (rating.str() == L"No")
        PrintMark(page, i0, 1.78);
    PrintText(page, i0, 1.98, kBold, 9, L"IS NOT");
    PrintText(page, i0, 2.53, kPlain, 9, L"condemned");
    PrintCheckBox(page, i0, 3.45);
    if (rating.str() == L"Yes")
        PrintMark(page, i0, 3.48);
    PrintText(page, i0, 3.68, kBold, 9, L"IS");
    const double i1 = PrintText(page, i0, 3.83, kPlain, 9, L"condemned (reason):");
    // Unlike the zoning reason, this one is printed whatever the rating says, so a comment on a
    // property that is not condemned appears too.
    PrintValue(page, {i0, 4.93, kBoxRight - kValueGap}, kPlain, 8, reason, L"condemned (reason)");
    // The box comes last because its bottom depends on i1. It encloses both lines.
    PrintBoxWithEdge(page, g3 + 0.05, 0.5, i1 + 0.05, 7.7);
    return i1;
}

// The numbered statements from y; returns the y below the last line.
double CMinneapolisReport::PrintStatements(CPrintPage& page, double y)
{
    const MinneapolisCityTexts& texts = Texts();
    for (size_t n = 0; n < texts.statements.size(); ++n) {
        // The gap stands between statements, so the first one starts right at y.
        if (n > 0)
            y += 0.1;
        const TextLines& lines = texts.statements[n];
        for (size_t i = 0; i < lines.size(); ++i) {
            // The line's top is kept before y moves on, because the aside goes on the same line as
            // the text at 0.55.
            const double top = y;
            y = PrintText(page, top, 0.55, kPlain, 9, lines[i]);
            // Counting from 0, this is the second line of the second statement. A null aside means
            // that the city's text has none.
            if (n == 1 && i == 1 && texts.statementTwoAside)
                y = PrintText(page, top, 6.5, kUnderlined, 9, texts.statementTwoAside);
        }
    }
    return y;
}

// The certification and the evaluator from k0; returns the box's bottom.
double CMinneapolisReport::PrintEvaluatorBlock(CPrintPage& page, double k0)
{
    const double k1 = PrintLines(page, k0, 0.55, kPlain, 7, Texts().certification);
    const double l0 = k1 + 0.1;
    const double l1 = PrintText(page, l0, 0.55, kPlain, 9, L"Evaluator Name: (print)");
    // m_ownerInfo describes the evaluator here; the dwelling's owner comes from the inspection's
    // client fields.
    PrintValue(page, {l0, 1.95, 5.05}, kPlain, 9, m_ownerInfo.m_Name, L"Evaluator Name");
    page.PrintLine(l1, 1.85, l1, 5.05, 1, 0);
    PrintText(page, l0, 5.15, kPlain, 9, L"Evaluation Date:");
    PrintValue(page, {l0, 6.45, 7.25}, kPlain, 9, m_pInspection->DateText, L"Evaluation Date");
    page.PrintLine(l1, 6.35, l1, 7.25, 1, 0);
    const double l2 = PrintText(page, l1 + 0.1, 0.55, kPlain, 9, L"Signed:");
    PrintText(page, l1 + 0.1, 3.65, kPlain, 9, L"Telepone Number: ");
    // A phone of three characters or fewer counts as not entered: "612" gives the empty brackets,
    // "555-0100" is printed as it stands.
    PrintValue(page, {l1 + 0.1, 4.75, kBoxRight - kValueGap}, kPlain, 9,
               m_ownerInfo.m_Phone.GetLength() > 3 ? m_ownerInfo.m_Phone : CString(L"(          )"),
               L"Telepone Number");
    PrintBoxWithEdge(page, k0, 0.5, l2, 7.7);
    return l2;
}

// One of the two boxes is marked in every case. An inspection without a repair/replace rating,
// even one with no ratings at all, answers NO.
double CMinneapolisReport::PrintRepairReplaceQuestion(CPrintPage& page, double m0)
{
    const double m1 =
        PrintText(page, m0, 0.55, kBold, 9, L"THERE ARE REQUIRED REPAIR/REPLACE ITEMS NOTED IN THIS REPORT:");
    PrintText(page, m0, 6.05, kBold, 9, L"YES");
    PrintCheckBox(page, m0, 6.35);
    PrintText(page, m0, 7.05, kBold, 9, L"NO");
    PrintCheckBox(page, m0, 7.3);
    PrintMark(page, m0, HasRepairReplaceItems() ? 6.38 : 7.33);
    return m1;
}
