// The additional information of a Texas report's cover: paragraphs below
// its title, each a little below the one before. As many as fit above the
// cover's rules stand on the cover; the one that reaches them is cut between
// two lines, and what does not fit goes on in the body pages.
#pragma once

#include <memory>
#include <vector>

#include "platform/text/CString.h"
#include "printing/ReportItem.h"

class CInspectionTable;
class COwnerInfo;
class CPrintPage;
class CTexasBodyPages;
class CValuePrinter;
struct TexasFormLayout;

struct TexasCoverNotes {
    std::vector<std::unique_ptr<CReportItem>> onCover;
    std::vector<std::unique_ptr<CReportItem>> carried;
};

// The texts as paragraphs in the cover's type, parted between the cover,
// whose rules stand at the pixel row TexasCoverRulesRow of a page
// pageHeightPx tall, and the body pages. A blank text has nothing to carry.
TexasCoverNotes FitTexasCoverNotes(CPrintPage& page, const TexasFormLayout& layout, const CInspectionTable& inspection,
                                   const COwnerInfo& owner, CValuePrinter& values, int pageHeightPx,
                                   const std::vector<CString>& texts);

// Opens the body pages with the notes the cover could not hold, under the
// additional information's title and " (Continued)", the first page with
// taken of its room kept free; false when there are none.
bool CarryTexasCoverNotes(CPrintPage& page, CTexasBodyPages& pages, std::vector<std::unique_ptr<CReportItem>> carried,
                          double taken = 0.0);
