/*
 * Parts the cover's extra paragraphs between the cover and the body pages. FitTexasCoverNotes
 * measures the cover to find the free room, then fills it in the order of the texts.
 * CarryTexasCoverNotes takes over the carried notes and moves them into the body pages.
 */
#include "forms/TexasCoverNotes.h"

#include "forms/TexasBodyPages.h"
#include "forms/TexasCommentItem.h"
#include "forms/TexasFormPage.h"
#include "printing/ItemSplit.h"
#include "printing/PrintPage.h"

namespace {

// Between a note and the one before, and kept above the cover's rules.
constexpr double kNoteGap = 0.05;

}  // namespace

TexasCoverNotes FitTexasCoverNotes(CPrintPage& page, const TexasFormLayout& layout, const CInspectionTable& inspection,
                                   const COwnerInfo& owner, CValuePrinter& values, int pageHeightPx,
                                   const std::vector<CString>& texts)
{
    const double rules = double(TexasCoverRulesRow(page, pageHeightPx)) / page.GetPixelsPerInchY();
    double room = rules - kNoteGap - MeasureTexasCover(page, layout, inspection, owner, values);
    TexasCoverNotes parted;
    for (const CString& text : texts) {
        std::unique_ptr<CReportItem> note =
            std::make_unique<CTexasCommentItem>(text, layout.left, layout.size, kNoteGap);
        const double height = note->CalcHeight(page, 0);
        // Once a note is carried, the later ones follow it, which keeps their order. With 1.0 in.
        // free and heights of 0.4, 0.8 and 0.1, the second is cut or carried and the third goes
        // with it, though 0.1 is less than the 0.6 left.
        if (parted.carried.empty()) {
            if (height <= room) {
                room -= height;
                parted.onCover.push_back(std::move(note));
                continue;
            }
            if (ItemSplit parts = note->Split(page, room)) {
                parted.onCover.push_back(std::move(parts.head));
                note = std::move(parts.rest);
            }
        }
        // A blank text that does not fit is dropped here, so that it cannot open a body page by
        // itself.
        if (!CString(text).Trim().IsEmpty())
            parted.carried.push_back(std::move(note));
    }
    return parted;
}

bool CarryTexasCoverNotes(CPrintPage& page, CTexasBodyPages& pages, std::vector<std::unique_ptr<CReportItem>> carried,
                          double taken)
{
    if (carried.empty())
        return false;
    const CString heading = CString(kTexasAdditionalInformation) + L" (Continued)";
    // A page has to be open first, since placing an item counts it on the last page.
    pages.NewPage(heading, taken);
    for (std::unique_ptr<CReportItem>& note : carried)
        pages.PlaceOrCut(page, std::move(note), heading);
    return true;
}
