/*
 * Prints the two-page wood destroying insect report, Form NPMA-33: the findings on page 1, the
 * consumer information on page 2. Each section is drawn by a method that takes the y where it
 * starts and returns the y where the next may start, so a long comment moves down what follows it.
 * The methods that print ratings and comments first call OpenSection, and the step numbers given
 * to Rated and StepAt then count within that section. The fixed wording comes from NpmaTexts, the
 * inspection's values from m_pInspection and m_ownerInfo.
 */
#include "forms/WdiReport.h"

#include <algorithm>
#include <iterator>

#include "datastore/InspectionTable.h"
#include "forms/FormPen.h"
#include "forms/WdiTexts.h"

namespace {

constexpr int kNotice = 0;
constexpr int kPlain = 0x20;
constexpr int kBold = 0x21;
constexpr int kBoldUnderlined = 0x25;
constexpr int kRightAligned = 0x40;

// The size of a note that at 9 points would wrap onto a second line.
constexpr int kOneLineSize = 8;

constexpr double kLeft = 0.25;
constexpr double kRight = 7.75;

// An area's place here is also its step number in the obstructions section, so the order must
// follow the steps.
const wchar_t* const kAreas[] = {L"Basement", L"Crawl Space", L"Main Level", L"Attic", L"Garage",
                                 L"Exterior", L"Porch",       L"Addition",   L"Other"};
// The place of Porch in kAreas; its mark is set at 11 points, the others at 9.
constexpr int kPorch = 6;

// Written here in pairs but printed by columns: entries 0 to 11 go down the left one and 12 to 23
// down the right, so 1 stands beside 13 on the page, not beside 2.
const wchar_t* const kKey[] = {
    L"1. Fixed ceiling",       L"2. Suspended ceiling",
    L"3. Fixed wall covering", L"4. Floor covering",
    L"5. Insulation",          L"6. Cabinets or shelving",
    L"7. Stored items",        L"8. Furnishings",
    L"9. Appliances",          L"10. No access or entry",
    L"11. Limited access",     L"12. No access beneath",
    L"13. Only visual access", L"14. Cluttered condition",
    L"15. Standing water",     L"16. Dense vegetation",
    L"17. Exterior siding",    L"18. Window well covers",
    L"19. Wood pile",          L"20. Snow",
    L"21. Unsafe conditions",  L"22. Rigid foam board",
    L"23. Synthetic stucco",   L"24. Duct work, plumbing, and/or wiring",
};
static_assert(std::size(kKey) == 24, "two columns of twelve");

}  // namespace

CWdiReport::CWdiReport(PrintOptions& options) : CTermiteForm(options, 5)
{
}

CFormReport::FormJob CWdiReport::Job() const
{
    // The 2 agrees with the pages PrintFormPage draws and with the "of 2" in PrintFooter; change
    // them together.
    FormJob job{2, L"Print Termite Report", L"Printing Termite Report...", false};
    job.wholeForm = true;
    job.cancellable = false;
    return job;
}

void CWdiReport::PrintFormPage(CPrintPage& page, int pageNumber)
{
    // The sections run in the form's order, each from the y the last one returned. Any page number
    // but 1 and 2 draws nothing.
    if (pageNumber == 1) {
        PrintFitted(page, [this](CFormPen& pen) {
            double y = PrintTitle(pen, 0.1);
            y = PrintGeneralInformation(pen, y);
            y = PrintInspectionFindings(pen, y);
            y = PrintRecommendations(pen, y);
            y = PrintObstructions(pen, y);
            y = PrintAdditionalComments(pen, y);
            y = PrintSellerAcknowledgement(pen, y);
            return PrintFooter(pen, y, 1);
        });
    }
    if (pageNumber == 2)
        PrintFitted(page, [this](CFormPen& pen) { return PrintFooter(pen, PrintConsumerInformation(pen, 0.1), 2); });
}

// A box 0.1 square with its top left corner at y, x. The mark's area begins 0.02 further right, as
// it does for the boxes drawn by hand in the findings.
void CWdiReport::PrintCheckBox(CFormPen& pen, double y, double x, bool marked, int markSize)
{
    pen.Box(y, x, y + 0.1, x + 0.1);
    if (marked)
        pen.Mark(y, x + 0.02, y + 0.1, x + 0.1, kBold, markSize);
}

double CWdiReport::PrintTitle(CFormPen& pen, double y0)
{
    pen.Text(y0, kLeft, kBold, 12, L"Wood Destroying Insect Infestation Report");
    // The y returned comes from the notice alone; the title's own is not used.
    return pen.TextAfter(y0 + 0.05, 4.25, kNotice, 8, NpmaTexts().titleNotice) + 0.05;
}

// The frame is drawn first, at fixed distances from y0, and does not grow with the values. With y0
// at 0.5 its cross rules stand at 0.875, 1.52, 2.0 and 2.03. The upper row is divided at 4.0, its
// top part again at 6.0, and the lower row at 3.5.
double CWdiReport::PrintGeneralInformation(CFormPen& pen, double y0)
{
    const CInspectionTable& inspection = *m_pInspection;
    const COwnerInfo& owner = m_ownerInfo;
    pen.Rule(y0, kLeft, y0, kRight, 2);
    pen.Rule(y0, 4.0, y0 + 1.02, 4.0, 2);
    pen.Rule(y0, 6.0, y0 + 0.375, 6.0, 2);
    pen.Rule(y0 + 0.375, 4.0, y0 + 0.375, kRight, 2);
    pen.Rule(y0 + 1.02, kLeft, y0 + 1.02, kRight, 2);
    pen.Rule(y0 + 1.02, 3.5, y0 + 1.5, 3.5, 2);
    pen.Rule(y0 + 1.5, kLeft, y0 + 1.5, kRight, 1);
    pen.Rule(y0 + 1.53, kLeft, y0 + 1.53, kRight, 1);

    // The company block keeps left of the column divider.
    double y = pen.Text(y0 + 0.02, kLeft, kBold, 10, L"Section I. General Information");
    y = pen.TextIn(y, kLeft, 3.95, kPlain, 9, L"Inspection Company, Address, & Phone");
    // Each value keeps to its line of its box.
    const CString company = L"Inspection Company";
    for (const CString* line : {&owner.m_Company, &owner.m_Address1, &owner.m_Address})
        y = pen.Value(y, kLeft, 3.95, kBold, 9, *line, company);
    // A phone entry of three characters or fewer is left out.
    if (owner.m_Phone.GetLength() > 3)
        pen.Value(y, kLeft, 3.95, kBold, 9, owner.m_Phone, company);

    y = pen.TextIn(y0 + 0.02, 4.02, 6.49, kPlain, 9, L"Company's Business Lic. No.");
    // This box is filled from the inspection's ClientsAgent field.
    pen.Value(y, 4.02, 5.98, kBold, 9, inspection.ClientsAgent, L"Company's Business Lic. No.");
    y = pen.Text(y0 + 0.02, 6.02, kPlain, 9, L"Date of Inspection");
    CString date;
    // Month, day, year without leading zeros, as in 4/3/2024. The casts make each argument the int
    // that %d expects.
    date.Format(L"%d/%d/%d", int(inspection.InspectionDate.wMonth), int(inspection.InspectionDate.wDay),
                int(inspection.InspectionDate.wYear));
    pen.Text(y, 6.02, kBold, 9, date);

    const CString property = L"Address of Property Inspected";
    y = pen.Text(y0 + 0.38, 4.02, kPlain, 9, property);
    y = pen.Value(y, 4.02, kRight, kBold, 9, inspection.DwellingAddress, property);
    pen.Value(y, 4.02, kRight, kBold, 9, inspection.DwellingCSZ, property);

    y = pen.TextIn(y0 + 1.03, kLeft, 3.45, kPlain, 9,
                   L"Inspector's Name, Signature & Certification, Registration, or Lic. #");
    pen.Value(y, kLeft, 3.45, kBold, 9, owner.m_Name, L"Inspector's Name");
    const CString structures = L"Structure(s) Inspected";
    y = pen.Text(y0 + 1.03, 3.52, kPlain, 10, structures);
    // The structures come from the ClientAddress and ClientCSZ fields. This is the only box whose
    // values can push the next section down; the y of the others is dropped.
    y = pen.Value(y, 3.52, kRight, kBold, 10, inspection.ClientAddress, structures);
    y = pen.Value(y, 3.52, kRight, kBold, 10, inspection.ClientCSZ, structures);
    return std::max(y, y0 + 1.55);  // below the double rule at the section's foot
}

// Section II of the form reads section 0 of the inspection. Step 0 decides between box A and box
// B, steps 1 to 3 fill the lines under B, and step 4 is the previous treatment.
double CWdiReport::PrintInspectionFindings(CFormPen& pen, double y0)
{
    const WdiTexts& texts = NpmaTexts();
    OpenSection(0);
    const double heading = pen.Text(y0, kLeft, kBold, 10, L"Section II. Inspection Findings");
    const double s1 = pen.TextAfter(y0, 2.45, kPlain, 8, texts.findingsStatement[0]);
    // The second line starts below the heading, taller than the first line.
    const double line2 = std::max(heading, s1);
    const double s2 = pen.Text(line2, kLeft, kPlain, 8, texts.findingsStatement[1]);
    const double l1 = pen.TextAfter(line2, 4.25, kBold, 8, texts.leadIn[0]);
    const double y = pen.Text(std::max(s2, l1), kLeft, kBold, 8, texts.leadIn[1]) + 0.05;

    // Box A or box B from step 0's exact rating.
    pen.Box(y, 0.4, y + 0.1, 0.5);
    // At most one of the two is marked, and neither when step 0 has another rating. The offsets
    // 0.22 and 0.32 are those of box B, drawn further down.
    if (Rated(0, L"Visible"))
        pen.Mark(y + 0.22, 0.42, y + 0.32, 0.5, kBold, 9);  // box B
    else if (Rated(0, L"No Visible"))
        pen.Mark(y, 0.42, y + 0.1, 0.5, kBold, 9);  // box A
    pen.Text(y + 0.02, 0.53, kBold, 9, L"A.");
    pen.TextAfter(y + 0.02, 0.67, kBold, 9, L"No visible");
    pen.TextAfter(y + 0.02, 1.35, kPlain, 9, L"evidence of wood destroying insects was observed.");
    pen.Box(y + 0.22, 0.4, y + 0.32, 0.5);
    pen.Text(y + 0.24, 0.53, kBold, 9, L"B.");
    pen.TextAfter(y + 0.24, 0.67, kBold, 9, L"Visible");
    pen.TextAfter(y + 0.24, 1.2, kPlain, 9, L"evidence of wood destroying insects was observed as follows:");

    struct SubItem {
        int step;
        const wchar_t* item;
        const wchar_t* label;
        int size;
        int markSize;
        double ruleStart;
    };
    // The columns are the step, the name passed along with its comment, the printed label, the
    // text size, the mark size and the x where the closing rule starts.
    const SubItem subItems[] = {
        {1, L"B. Live insects", L"Live insects (description and location):", 9, 9, 0.62},
        {2, L"B. Dead insects", texts.deadInsectsLabel, 10, 11, 0.64},
        {3, L"B. Visible damage", texts.damageLabel, 9, 9, 0.64},
    };
    double line = y + 0.46;
    double below = line;
    // Each entry's height follows from its comment. With line at 3.0 the box runs from 2.98 to
    // 3.08; if the comment ends at 3.4, the rule stands there and the next entry starts at 3.46.
    for (const SubItem& item : subItems) {
        pen.Box(line - 0.02, 0.52, line + 0.08, 0.62);
        if (Rated(item.step, L"Yes"))
            pen.Mark(line - 0.02, 0.54, line + 0.08, 0.62, kBold, item.markSize);
        const double label = pen.Text(line, 0.64, kPlain, item.size, item.label);
        // The comment prints whether or not the step is rated Yes; the rating only decides the
        // mark.
        below = pen.Comment(label + 0.06, 0.64, kRight, kBold, item.size, StepAt(item.step).Comments, item.item);
        pen.Rule(below, item.ruleStart, below, kRight, 1);
        line = below + 0.06;
    }

    // below still holds the y of the last entry's rule, so the notes start 0.1 under it.
    const double n = below + 0.1;
    pen.Text(n, kLeft, kBoldUnderlined, 9, texts.noStructuralNote);
    const double d1 = pen.TextAfter(n, 2.05, kBold, 9, texts.damageNote[0]);
    const double d2 = pen.Text(d1, kLeft, kBold, 9, texts.damageNote[1]);
    // Set smaller so that it stands on one line beside the damage note.
    const double p1 = std::max(d2, pen.TextAfter(d1, 2.05, kPlain, kOneLineSize, texts.professionalNote[0]));
    const double p = pen.Text(p1, kLeft, kPlain, 9, texts.professionalNote[1]) + 0.1;

    pen.Box(p, 0.52, p + 0.1, 0.62);
    if (Rated(4, L"Yes"))
        pen.Mark(p, 0.54, p + 0.1, 0.62, kBold, 9);
    const double yes = pen.Text(p + 0.02, 0.64, kPlain, 9, L"Yes");
    // The label stands beside the Yes, and the comment starts below whichever of the two reaches
    // lower.
    const double label =
        std::max(yes, pen.TextAfter(p + 0.02, 1.14, kPlain, kOneLineSize, texts.previousTreatmentLabel));
    const double comments =
        pen.Comment(label + 0.08, 0.52, kRight, kBoldUnderlined, 10, StepAt(4).Comments, L"Previous treatment");
    return pen.Text(comments, kLeft, kPlain, 8, texts.otherCompanies) + 0.1;
}

// Section III of the form reads section 1 of the inspection, and a single step serves both boxes:
// its rating picks the box and its comment prints under the box picked. With any other rating both
// boxes stay empty and the comment is not printed.
double CWdiReport::PrintRecommendations(CFormPen& pen, double y0)
{
    OpenSection(1);
    const bool no = Rated(0, L"No");
    const bool yes = Rated(0, L"Yes");
    const CString& comments = StepAt(0).Comments;

    const double h = pen.Text(y0, kLeft, kBold, 10, L"Section III. Recommendations");
    PrintCheckBox(pen, h, kLeft, no);
    const double l1 =
        pen.Text(h + 0.02, 0.35, kPlain, 9, L"No treatment recommended: (Explain if Box B in Section II is checked)");
    // The second box follows the comment when there is one. Otherwise 0.2 is left free: with l1 at
    // 5.0 the box stands at 5.2.
    const double b2 =
        no ? pen.Comment(l1 - 0.02, 0.75, kRight, kBold, 9, comments, L"No treatment recommended") : l1 + 0.2;
    PrintCheckBox(pen, b2, kLeft, yes);
    const double l2 = pen.Text(b2 + 0.02, 0.37, kPlain, 9, L"Recommend treatment for the control of:");
    const double r = yes ? pen.Comment(l2 - 0.02, 1.75, kRight, kBold, 9, comments, L"Recommend treatment") : l2 + 0.2;
    // Drawn in either case, under the comment or under the space left for it.
    pen.Rule(r, 1.75, r, kRight, 1);
    return r + 0.1;
}

double CWdiReport::PrintObstructions(CFormPen& pen, double y0)
{
    // Section IV reads section 3 and Section V reads section 4, while II and III read 0 and 1. The
    // stored number therefore cannot be worked out from the printed numeral.
    OpenSection(3);
    const double h = pen.Text(y0 + 0.01, kLeft, kBold, 10, L"Section IV. Obstructions and Inaccesssible Areas");
    double y = pen.TextIn(h, kLeft, 5.3, kPlain, 8,
                          L"The following areas of the structure(s) inspected were obstructed or inaccessible:") +
               0.08;
    // Kept apart from y, which already includes the 0.08 gap to a next row. The frame is closed
    // from the last rule, without that gap.
    double lastRule = y;
    for (int k = 0; k < 9; ++k) {
        PrintCheckBox(pen, y, kLeft, Rated(k, L"Obstructed"), k == kPorch ? 11 : 9);
        pen.Text(y + 0.02, 0.37, kPlain, 8, kAreas[k]);
        const CString materials = MaterialsText(k);
        // An area without materials passes a single space, so Comment is not given an empty text
        // here. The y it returns places the row's rule and the next row, so long materials push
        // the rows below them down.
        const double below =
            pen.Comment(y, 1.15, 5.275, kBold, 9, materials.IsEmpty() ? CString(L" ") : materials, kAreas[k]);
        pen.Rule(below, 1.15, below, 5.275, 1);
        lastRule = below;
        y = below + 0.08;
    }

    // The key starts again from the top of the section, in the right half, and does not depend on
    // how far the areas have run.
    const double k0 = pen.TextIn(y0 + 0.02, 5.45, kRight, kBold, 8,
                                 L"The inspector may write out obstructions or use the following key:") +
                      0.02;
    // Each column keeps its own y, so an entry that wraps in one does not shift the other.
    double left = k0;
    double right = k0;
    for (int i = 0; i < 12; ++i) {
        left = pen.TextIn(left, 5.45, 6.53, kPlain, 8, kKey[i]);
        right = pen.Text(right, 6.55, kPlain, 8, kKey[12 + i]);
    }

    // The frame holds its two columns, so what the page has left serves the
    // comments.
    const double bottom = std::max({lastRule, left, right}) + 0.05;
    pen.Rule(y0, kLeft, y0, kRight, 2);
    pen.Rule(y0, 5.375, bottom, 5.375, 2);
    pen.Rule(bottom, kLeft, bottom, kRight, 2);
    return bottom;
}

double CWdiReport::PrintAdditionalComments(CFormPen& pen, double y0)
{
    // Step 0 holds the comments and step 1 the attachments.
    OpenSection(4);
    const double heading = pen.Text(y0, kLeft, kBold, 10, L"Section V. Additional Comments and Attachments");
    const double note = pen.TextAfter(y0, 3.55, kPlain, 9, L"(these are an integral part of the report)");
    // Each line straight below the one above, each rule at the foot of its
    // line: page 1 has no room to spare.
    const double comments =
        pen.Comment(std::max(heading, note), kLeft, kRight, kBold, 9, StepAt(0).Comments, L"Section V");
    pen.Rule(comments, kLeft, comments, kRight, 2);
    const double label = pen.Text(comments, kLeft, kPlain, 9, L"Attachments");
    const double attachments = pen.CommentAfter(comments, 1.25, kPlain, 9, StepAt(1).Comments, L"Attachments");
    const double bottom = std::max(label, attachments);
    pen.Rule(bottom, kLeft, bottom, kRight, 2);
    // The y of the closing rule itself, with no gap added.
    return bottom;
}

double CWdiReport::PrintSellerAcknowledgement(CFormPen& pen, double y0)
{
    const std::vector<const wchar_t*>& lines = NpmaTexts().sellerAcknowledgement;
    pen.Text(y0, kLeft, kBold, 10, L"Signature of Seller(s)");
    double y = pen.TextAfter(y0 + 0.05, 1.75, kPlain, 9, lines[0]);
    // Where the seller signs: on the heading's line, right of the first line.
    pen.TextAfter(y0, 4.5, kPlain, 9, L"X");
    y = pen.Text(y + 0.05, kLeft, kPlain, 9, lines[1]);
    y = pen.Text(y + 0.05, kLeft, kPlain, 9, lines[2]);
    const double s = y + 0.1;
    pen.Text(s, kLeft, kPlain, 9, L"Buyer's signature:");
    // An upright rule 0.5 tall; the 0.52 returned clears its lower end by 0.02.
    pen.Rule(s, 7.25, s + 0.5, 7.25, 2);
    return s + 0.52;  // the footer just below the buyer's rule
}

// Page 2 is fixed wording from NpmaTexts and takes nothing from the inspection.
double CWdiReport::PrintConsumerInformation(CFormPen& pen, double y0)
{
    const WdiTexts& texts = NpmaTexts();
    double y = pen.Text(y0, kLeft, kBold, 14, L"Important Consumer Information Regarding");
    y = pen.Text(y, kLeft, kBold, 14, L"the Scope and Limitations of the Inspection");
    y = pen.Text(y + 0.2, kLeft, kBold, 10, texts.introduction);

    // A heading with the first line of its text beside it; the y below the text.
    const auto item = [&pen](double top, const wchar_t* heading, double firstX, const wchar_t* first,
                             const wchar_t* rest) {
        pen.Text(top, kLeft, kBold, 10, heading);
        const double below = pen.TextAfter(top, firstX, kPlain, 10, first);
        return pen.Text(below, kLeft, kPlain, 10, rest);
    };
    y = item(y + 0.05, L"1. About the Inspection:", 1.85, texts.item1First, texts.item1);
    y = pen.Text(y, kLeft, kBoldUnderlined, 10, texts.insectScope[0]);
    y = pen.Text(y, kLeft, kBoldUnderlined, 10, texts.insectScope[1]);
    y = pen.Text(y, kLeft, kBold, 10, texts.validity[0]);
    // Keeps the top of this line, because the warranty note is set on it too, from 4.25. The text
    // goes on below the lower of the two.
    const double line64 = y;
    y = pen.Text(line64, kLeft, kBold, 10, texts.validity[1]);
    y = std::max(y, pen.TextAfter(line64, 4.25, kBoldUnderlined, 10, texts.warrantyNote));
    // The no-warranty statement opens a line of its own: after the note, the
    // rest of the line is too short for it.
    y = pen.Text(y, kLeft, kBold, 10, texts.noWarrantyFragment);
    y = pen.Text(y, kLeft, kBold, 10, texts.noWarranty[0]);
    y = pen.Text(y, kLeft, kBold, 10, texts.noWarranty[1]);

    y = item(y + 0.1, L"2. Treatment Recommendation Guidelines Regarding Subterranean Termites:", 5.3, texts.item2First,
             texts.item2);
    y = item(y + 0.1, L"3. Obstructions and Inaccessible Areas:", 2.85, texts.item3First, texts.item3);
    // Here the text starts on the line under its heading, so the item helper is not used.
    y = pen.Text(y + 0.1, kLeft, kBold, 10, texts.heading4);
    y = pen.Text(y, kLeft, kPlain, 10, texts.item4);
    y = pen.Text(y + 0.1, kLeft, kBold, 10, texts.statement5[0]);
    y = pen.Text(y, kLeft, kBold, 10, texts.statement5[1]);
    return y + 0.1;
}

// Serves both pages. The y returned is the lower end of the note and the page number, and it
// becomes the result of the function handed to PrintFitted.
double CWdiReport::PrintFooter(CFormPen& pen, double y, int pageNumber)
{
    const WdiTexts& texts = NpmaTexts();
    pen.Text(y, kLeft, kBold, 10, L"Form NPMA-33");
    y = pen.TextAfter(y, 0.75, kPlain, 8, texts.footerNotice);
    const double below = pen.Text(y, kLeft, kPlain, 8, texts.obsoleteNote);
    // The page number, at the right, shares the note's line so that page 1
    // keeps room for its comments.
    CString number;
    number.Format(L"Page %d of 2", pageNumber);
    return std::max(below, pen.Text(y, kLeft, kRightAligned, 10, number));
}
