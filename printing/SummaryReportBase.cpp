/*
 * Lays out headed groups of step rows in pages and draws each page with its header, client block
 * and footer. While building, StartPages resets the state, the Add methods append items to one
 * list and add up the room they claim, and EndPages records the last page; a page is no more than
 * a count of consecutive items in that list. Drawing then relies on those counts and on the final
 * page count. Header and client block are measured by the same methods that draw them, so the room
 * kept follows what is printed, and m_y carries the position from one piece to the next.
 */
#include "printing/SummaryReportBase.h"

#include <algorithm>

#include "common/PictureTags.h"
#include "common/ReportCaptions.h"
#include "datastore/InspectionTable.h"
#include "datastore/OptionsTable.h"
#include "datastore/RatingChoicesTable.h"
#include "datastore/StepTable.h"
#include "platform/printkit/PrintKit.h"
#include "printing/PageItemCounts.h"
#include "printing/ItemSplit.h"
#include "printing/PageMeasures.h"
#include "printing/PrintPage.h"
#include "printing/ReportLogo.h"
#include "printing/SummaryRows.h"

namespace {

constexpr int kFooterSize = 10;
constexpr int kRuleWidthPx = 2;
// The least space between the header's rule and the items below it.
constexpr double kBelowHeaderRule = 0.05;
// The client block: its second column, the room left free before it, the
// most a value takes (three lines of 12 points, two for the city) and the
// space below the block.
constexpr double kSecondColumn = 4.5;
constexpr double kColumnGap = 0.1;
constexpr int kValueLines = 4;
constexpr int kCityLines = 2;
constexpr double kBelowClientBlock = 0.15;
// What the client block counts as while it takes one line a row: its two
// rows and the city line.
constexpr double kClientBlockRoom = 0.75;
constexpr int kClientBlockLines = 3;
// Keeps small differences in measuring from counting as an extra line of the client block.
constexpr double kRounding = 0.01;

}  // namespace

CSummaryReportBase::CSummaryReportBase(PrintOptions& options, HDC printerDC)
    : CPagedReport(options, printerDC, false), m_pInspection(options.inspection)
{
    if (m_pInspection) {
        m_inspectionType.SelectByID(m_pInspection->DocTypeID);
        // Without a matching type no row is fetched, as there is no row 0 to read.
        if (m_inspectionType.GetRecordCount() > 0)
            m_inspectionType.GetRow(0);
    }
}

CSummaryReportBase::~CSummaryReportBase() = default;

void CSummaryReportBase::RunOnSummaryCanvas(const JobTexts& texts, int pageWidthPx,
                                            const std::function<BOOL(CPrintPage&)>& buildPages, int fromPage,
                                            int toPage, int copies)
{
    const int leftPx = PDC_GetDeviceCaps(m_printerDC, LOGPIXELSX);
    // PrintRule takes the length of the rules from this width, so it is set before the run starts.
    m_nPageWidthPx = pageWidthPx;
    RunOnCanvas(texts, {leftPx, pageWidthPx - leftPx}, buildPages, fromPage, toPage, copies);
}

void CSummaryReportBase::LoadBoldAndRedPairs()
{
    // Both lists must be loaded before the first AddStepRow, which looks up each row's rating in
    // them.
    m_boldPairs = LoadRatingPairs(&CRatingChoicesTable::SelectBold);
    m_redPairs = LoadRatingPairs(&CRatingChoicesTable::SelectRedFlag);
}

BOOL CSummaryReportBase::IsBoldPair(const CString& ratingType, const CString& choice) const
{
    return HasRatingPair(m_boldPairs, ratingType, choice);
}

BOOL CSummaryReportBase::IsRedFlagPair(const CString& ratingType, const CString& choice) const
{
    return HasRatingPair(m_redPairs, ratingType, choice);
}

// Page building.

double CSummaryReportBase::AddMeasured(CPrintPage& page, std::unique_ptr<CReportItem> item)
{
    // Measured before the item is handed to the list, after which the pointer is empty. The room
    // is returned and not added to the total, because callers need it for their own sums.
    const double room = item->CalcHeight(page, 0);
    m_items.Append(std::move(item));
    ++m_build.onPage;
    return room;
}

void CSummaryReportBase::ClosePage(int count)
{
    // Pages count from 1 and their item counts from index 0. The builder's own count and total are
    // left alone: whoever closes a page must set them for the next one.
    SetPageItemCount(m_pageItemCounts, m_nPageCount - 1, count);
    ++m_nPageCount;
}

void CSummaryReportBase::StartPages(CPrintPage& page)
{
    m_items.Clear();
    m_pageItemCounts.clear();
    m_nPageCount = 1;
    m_build = Builder();
    // The first page's header is measured once and its limit holds for all pages. The page count
    // is set above because the header text contains it.
    m_build.limit = std::min(kSummaryPageLimit, FooterTop(page) - BodyTop(PrintHeaderTexts(page, 1, PT_MEASURE)));
    // The client block's room is claimed even when a page range is printed and the block is not
    // drawn, so the page breaks are the same in both cases.
    m_build.total =
        AddMeasured(page, std::make_unique<CSummaryTextItem>(GetOptions()->SummaryDisclaimer)) + ClientBlockRoom(page);
}

void CSummaryReportBase::AddHeading(CPrintPage& page, const CString& title)
{
    // The heading is appended first and then checked. With a limit of 8.4, a total of 8.2 and a
    // heading of 0.4 reach 8.6: the page closes without its last item, and the heading opens the
    // next page with a total of 0.4.
    m_build.hh = AddMeasured(page, std::make_unique<CSummaryTitleItem>(title));
    m_build.total += m_build.hh;
    if (ReachesLimit(m_build.total, m_build.limit)) {
        ClosePage(m_build.onPage - 1);
        m_build.onPage = 1;
        m_build.total = m_build.hh;
    }
    m_build.afterHeading = true;
}

void CSummaryReportBase::AddStepRow(CPrintPage& page, const CStepTable& step, const CString& title, const CString& text,
                                    const CString& heading)
{
    const COptionsTable* settings = GetOptions();
    auto row = std::make_unique<CSummaryStepRow>(
        title, StripAllTags(text), IsBoldPair(step.ResultType, step.InspectResult),
        IsRedFlagPair(step.ResultType, step.InspectResult), settings->ColumnWidth1, settings->ColumnWidth2);
    PlaceRow(page, std::move(row), heading);
}

// A row that does not fit in the room left moves to the next page; one
// taller than a page under its heading is cut where the page ends and goes
// on at the top of the next.
void CSummaryReportBase::PlaceRow(CPrintPage& page, std::unique_ptr<CReportItem> row, const CString& heading)
{
    // With a limit of 8.4, a heading of 0.4 and a total of 6.4, a row of 3.0 would fit under a
    // heading on a fresh page, so it moves there whole and the total becomes 3.4. A row of 9.0
    // would not, so it is cut at once: if its head takes 2.0, the rest of 7.0 goes to the next
    // page and brings the total there to 7.4.
    double rh = MeasuredRoom(page, *row);
    for (;;) {
        ItemSplit parts;
        if (ReachesLimit(m_build.total + rh, m_build.limit)) {
            if (ReachesLimit(m_build.hh + rh, m_build.limit))
                parts = row->Split(page, RoomLeft());
            // Split may find no place to cut in the room left; the row then gets a second try with
            // the full room of a new page.
            if (!parts) {
                OpenPageUnder(heading);
                if (ReachesLimit(m_build.total + rh, m_build.limit))
                    parts = row->Split(page, RoomLeft());
            }
        }
        // Reached by a row that fits and also by one that cannot be cut even on a new page. The
        // latter is placed whole, which ends the loop.
        if (!parts) {
            AppendRow(std::move(row), rh);
            return;
        }
        AppendRow(std::move(parts.head), MeasuredRoom(page, *parts.head));
        // The remainder is treated as a new row, so it may be cut again over several pages.
        row = std::move(parts.rest);
        rh = MeasuredRoom(page, *row);
    }
}

double CSummaryReportBase::RoomLeft() const
{
    // Just short of the limit, so that the part that fills it stays on its page.
    return m_build.limit - m_build.total - 1e-6;
}

void CSummaryReportBase::OpenPageUnder(const CString& heading)
{
    // The first row of a group takes its heading, the last item of the
    // closing page, along; a later row goes on under a continuation.
    if (m_build.afterHeading) {
        // The heading stays last in the item list and only the count changes: a page of 5 items
        // closes with 4, and the heading becomes the first item of the next page.
        ClosePage(m_build.onPage - 1);
    } else {
        ClosePage(m_build.onPage);
        m_items.Append(std::make_unique<CSummaryTitleItem>(heading + L" (continued)"));
    }
    m_build.onPage = 1;
    // A continuation is not measured; it counts as high as the group's own heading.
    m_build.total = m_build.hh;
}

void CSummaryReportBase::AppendRow(std::unique_ptr<CReportItem> row, double room)
{
    m_items.Append(std::move(row));
    ++m_build.onPage;
    m_build.total += room;
    // From here on a page break in this group needs a continuation, since the heading now has a
    // row below it on its page.
    m_build.afterHeading = false;
}

void CSummaryReportBase::AddGap()
{
    m_items.Append(std::make_unique<CSummaryGapItem>());
    ++m_build.onPage;
    // A gap is not checked against the limit and stays on the page being built; its room counts
    // when the next heading is checked.
    m_build.total += CSummaryGapItem::kGap;
}

void CSummaryReportBase::AddNotice(const CString& text)
{
    // The notice claims no room in the total, so it suits a page that is nearly empty, not one
    // with rows still to come.
    m_items.Append(std::make_unique<CSummaryTitleItem>(text));
    ++m_build.onPage;
}

void CSummaryReportBase::EndPages()
{
    // ClosePage records only the pages before the last, so this must follow the last item. The
    // page count stays as it is and is the report's total.
    SetPageItemCount(m_pageItemCounts, m_nPageCount - 1, m_build.onPage);
}

// Printing.

int CSummaryReportBase::ItemsOnPage(int p) const
{
    return PageItemCount(m_pageItemCounts, p);
}

BOOL CSummaryReportBase::DrawPage(CPrintPage& page, int p, bool inRange)
{
    // The header sets m_y to where the body begins and the client block moves it down, so both
    // must come before the items. p counts from 0, the page number from 1.
    PrintPageHeader(page, p + 1);
    if (p == 0 && !inRange)
        PrintClientBlock(page, 0);
    PrintPageItems(page, p, false);
    PrintPageFooter(page);
    return TRUE;
}

CString CSummaryReportBase::PageNumberText(int pageNumber) const
{
    // With a start number of 5 and 3 pages, the first page reads "Page: 5 of 7". The total is
    // right only once building has ended.
    return FormatString(L"Page: %d of %d", m_nStartPageNumber + pageNumber - 1, m_nPageCount + m_nStartPageNumber - 1);
}

void CSummaryReportBase::PrintPageHeader(CPrintPage& page, int pageNumber)
{
    PrintReportLogo(page);
    const double ruleY = PrintHeaderTexts(page, pageNumber, 0);
    PrintRule(page, ruleY);
    m_y = BodyTop(ruleY);
}

double CSummaryReportBase::BodyTop(double ruleY) const
{
    // With a fixed top of 1.45 in., a rule at 1.3 leaves the items at 1.45, while a rule at 1.6
    // moves them down to 1.65.
    return std::max(BodyTopBelowShortHeader(), ruleY + kBelowHeaderRule);
}

void CSummaryReportBase::PrintPageFooter(CPrintPage& page)
{
    PrintFooterAt(page, FooterTop(page));
}

double CSummaryReportBase::PrintCompanyLines(CPrintPage& page, double y, int minPhoneLength, int measure)
{
    const bool company = GetOptions()->PrintCompanyInfo != 0;
    // The returned y is dropped on purpose of the layout: the date that follows is printed at the
    // same y, and only it moves the position down.
    page.PrintString(y, kTextLeft, PT_BOLD | PT_CENTER | measure, kHeaderSize,
                     company ? m_owner.m_Company : CString(L" "));
    y = page.PrintString(y, kTextLeft, PT_RIGHT | measure, kHeaderSize, m_pInspection->DateText);
    const auto line = [&](const CString& text) {
        y = page.PrintString(y, kTextLeft, PT_BOLD | PT_CENTER | measure, kHeaderSize, text);
    };
    // Without company details two blank lines stand in for the address, so the header keeps its
    // height.
    if (!company) {
        line(L" ");
        line(L" ");
        return y;
    }
    for (const CString* address : {&m_owner.m_Address1, &m_owner.m_Address2, &m_owner.m_Address})
        if (address->GetLength() > 2)
            line(*address);
    if (m_owner.m_Phone.GetLength() >= minPhoneLength)
        line(m_owner.m_Phone);
    return y;
}

void CSummaryReportBase::PrintClientLines(CPrintPage& page, const CString& inspectorLabel, int measure)
{
    const COptionsTable* settings = GetOptions();
    const ReportCaptions captions = ReportCaptionsOf(*settings);
    const CString& number = captions[6];
    const CString& client = captions[7];
    const CString& dwelling = captions[1];
    const CInspectionTable& inspection = *m_pInspection;
    // Two columns of labelled values; each row takes the height of its taller.
    const double right = ClientBlockRight(page);
    const double most = kValueLines * LineHeight(page);
    const auto row = [&](const CString& left, const CString& leftName, const CString& second,
                         const CString& secondName) {
        // Both values start at the same m_y, which moves only after the second is printed. If they
        // end at 1.65 and 1.85 in., the next row starts at 1.85.
        const double first = m_headerValues.Print(page, {m_y, kTextLeft, kSecondColumn - kColumnGap, most},
                                                  PT_PLAIN | measure, kHeaderSize, left, leftName);
        const double next = m_headerValues.Print(page, {m_y, kSecondColumn, right, most}, PT_PLAIN | measure,
                                                 kHeaderSize, second, secondName);
        m_y = std::max(first, next);
    };
    row(number + L": " + inspection.InspectionNum, number, client + L": " + inspection.ClientName, client);
    row(dwelling + L": " + inspection.DwellingAddress, dwelling, inspectorLabel + m_owner.m_Name, L"Inspector");
}

void CSummaryReportBase::PrintClientCity(CPrintPage& page, double left, const CString& city, int measure)
{
    // Prints at the m_y that PrintClientLines left, so it has to be called after it.
    m_y = m_headerValues.Print(page, {m_y, left, ClientBlockRight(page), kCityLines * LineHeight(page)},
                               PT_PLAIN | measure, kHeaderSize, city, ReportCaptionsOf(*GetOptions())[1]) +
          kBelowClientBlock;
}

double CSummaryReportBase::LineHeight(CPrintPage& page)
{
    return MeasuredHeight(page.PrintString(0, kTextLeft, PT_MEASURE, kHeaderSize, L"X"), 0);
}

double CSummaryReportBase::ClientBlockRight(const CPrintPage& page)
{
    // On a canvas narrower than the text area the values wrap at the canvas's edge.
    return std::min(kTextRight, page.GetPageWidthInches());
}

double CSummaryReportBase::ClientBlockRoom(CPrintPage& page)
{
    const double y = m_y;
    // Measuring from 0 makes the final m_y the height of the block; the caller's position is put
    // back afterwards.
    m_y = 0.0;
    PrintClientBlock(page, PT_MEASURE);
    const double measured = m_y;
    m_y = y;
    // The block counts as it always did while its values take one line
    // each, and grows by the lines they take beyond that.
    const double line = LineHeight(page);
    const double oneLineEach = kClientBlockLines * line + kBelowClientBlock;
    // With lines of 0.2 in., one line each makes 0.75. A block measured at 1.15, two lines more,
    // claims 0.75 + 0.39 = 1.14 in.
    return kClientBlockRoom + std::max(0.0, measured - oneLineEach - kRounding);
}

double CSummaryReportBase::FooterRuleY(const CPrintPage& page) const
{
    const int perInch = page.GetPixelsPerInchY();
    // At 600 pixels per inch, a page of 6600 pixels gives (6600 - 750) / 600 = 9.75 in.; a page
    // without a resolution gives 0.
    return perInch > 0 ? double(m_nPageHeightPx - int(1.25 * perInch)) / perInch : 0.0;
}

void CSummaryReportBase::PrintRule(CPrintPage& page, double y) const
{
    const int perInch = page.GetPixelsPerInchX();
    // The division drops the part of an inch: 4800 and 4900 pixels at 600 per inch both give 8,
    // and a rule ending at 8.875 in.
    const int wholeInches = perInch > 0 ? m_nPageWidthPx / perInch : 0;
    page.PrintLine(y, kTextLeft, y, wholeInches + 0.875, kRuleWidthPx, PT_KEEP);
}

void CSummaryReportBase::PrintFooterAt(CPrintPage& page, double y)
{
    m_y = y;
    PrintRule(page, y);
    const int perInch = page.GetPixelsPerInchY();
    // The text starts 15 pixels below the rule, whatever the resolution: 0.025 in. at 600 per
    // inch.
    m_y = page.PrintString(y + 15.0 / perInch, kTextLeft, PT_CENTER, kFooterSize, GetOptions()->FooterText);
}
