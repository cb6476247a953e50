// What the two printed Texas reports share of the state's property
// inspection form: the top of the cover (company, title, file number), its
// rows with a rule and a caption below the value, its legal text and
// additional information, the body page header with the notice, legend and
// column header, and the row of the four check boxes I, NI, NP and R with
// their X marks. The major systems report sets it 0.5 in. further left and
// in smaller type than the property inspection report.
#pragma once

#include "platform/text/CString.h"

class CInspectionTable;
class COwnerInfo;
class CPrintPage;
class CValuePrinter;

// Where a text of the forms wraps.
constexpr double kTexasTextRight = 7.75;

struct TexasFormLayout {
    double left;      // texts and rules start here
    int size;         // the cover's and the header's texts
    int titleSize;    // "PROPERTY INSPECTION REPORT"
    int captionSize;  // the captions below the cover's rules, and the top line
    double fileLabelX;
    double fileNumberX;
    double labelRight;  // a cover row's label ends here, its value starts at valueX
    double valueX;
    double dateX;         // the inspection's date on the inspector's row
    double dateCaptionX;  // "(Date)"; 0: it follows the inspector's caption after 50 blanks
    double headerTop;
    double addressX;
    double documentX;
    double pageNumberX;
    double columnBoxRight;
    double columnHeaderX;
    double headingX;
    int headingSize;
};

// The title of the cover's additional information (the general comment).
extern const wchar_t kTexasAdditionalInformation[];

// The cover from its top to the title of the additional information: the
// company, the title and file number, the rows of the client, the property,
// the inspector and the sponsoring inspector, the legal text and that title.
// The y below it, where the additional information begins.
// values: the file number stays on its line (smaller, then cut, said once).
double PrintTexasCover(CPrintPage& page, const TexasFormLayout& layout, const CInspectionTable& inspection,
                       const COwnerInfo& owner, CValuePrinter& values);
// The same y, measured only.
double MeasureTexasCover(CPrintPage& page, const TexasFormLayout& layout, const CInspectionTable& inspection,
                         const COwnerInfo& owner, CValuePrinter& values);
// The cover down to the rule below the title; the y of that rule.
double PrintTexasCoverTop(CPrintPage& page, const TexasFormLayout& layout, const COwnerInfo& owner,
                          const CString& fileNumber, CValuePrinter& values);
// A row's label and value at y, the value wrapping before valueRight; the
// lowest of their bottoms.
double PrintTexasRowValues(CPrintPage& page, const TexasFormLayout& layout, double y, const CString& label,
                           const CString& value, double valueRight = kTexasTextRight);
// The rule below a row's values (the lowest at v) and the caption under it;
// the y below the caption.
double PrintTexasRowCaption(CPrintPage& page, const TexasFormLayout& layout, double v, const CString& caption,
                            int captionFlags);
double PrintTexasCoverRow(CPrintPage& page, const TexasFormLayout& layout, double y, const CString& label,
                          const CString& value, const CString& caption, int captionFlags);
// From the rule below the rows at y: the legal text, the double rule and
// the additional information's title; the y below it.
double PrintTexasCoverTexts(CPrintPage& page, const TexasFormLayout& layout, double y, const CString& legalText);
// The two rules 0.75 in. above the bottom of the page (pixels), from x; the
// pixel row of the upper one, TexasCoverRulesRow.
int PrintTexasCoverRules(CPrintPage& page, int pageHeightPx, int leftPx);
int TexasCoverRulesRow(const CPrintPage& page, int pageHeightPx);

// The page header of body page n (2 for the first): the identification
// line, the notice on page 2 only, the legend, the boxed column header and
// the heading when it is not empty. noticeRoom: on page 2 it receives the
// notice's height; on the others that much room is left above the legend.
// The property, the document number and the page number each keep to their
// place on the identification line (values). The y below the header.
double PrintTexasPageHeader(CPrintPage& page, const TexasFormLayout& layout, const CInspectionTable& inspection, int n,
                            int printedNumber, const CString& heading, double& noticeRoom, CValuePrinter& values);
// The y below the header of body page n under that heading, measured only;
// on page 2 with the notice.
double MeasureTexasPageHeader(CPrintPage& page, const TexasFormLayout& layout, const CInspectionTable& inspection,
                              int n, const CString& heading, CValuePrinter& values);
// The room for items on a body page whose header ends at headerBottom and
// whose footer is drawn at pixel row footerRow: at most fixedLimit, and a
// small gap short of the footer.
double TexasBodyRoom(const CPrintPage& page, double fixedLimit, double headerBottom, int footerRow);

// The four check boxes from left at y and the X marks of the rating: I for
// a rating beginning "I ", "R " or "C ", else NI for "NI", else NP for "NP";
// and R for any rating beginning "R".
void PrintTexasCheckBoxes(CPrintPage& page, double y, double left, int markSize, const CString& rating);
