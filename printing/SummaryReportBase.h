// What the summary and the major systems reports share. Their body is a
// list of headed groups of step rows after the summary disclaimer, laid out
// in pages of at most 8.4 in. of items (0.75 in. of the first page kept for
// the client block); a group's first row that does not fit takes its heading
// along to the next page, a later one opens it under the heading + "
// (continued)". Each page prints the report's header, on the first page of
// an all-pages run the client block, the page's items and the footer. The
// header, client block and footer are each report's own, built from the
// pieces below.
#pragma once

#include <memory>
#include <vector>

#include "common/OwnerInfo.h"
#include "datastore/InspectionTypeTable.h"
#include "printing/HeaderValues.h"
#include "printing/PagedReport.h"
#include "common/RatingPairs.h"

class CInspectionTable;
class CStepTable;

// A page closes when the room its items claim reaches this height (less
// when the header or the footer leave less room).
constexpr double kSummaryPageLimit = 8.4;

class CSummaryReportBase : public CPagedReport {
public:
    ~CSummaryReportBase() override;

    // The items of each page, from the first, as the last build left them.
    const std::vector<int>& PageItemCounts() const { return m_pageItemCounts; }

    BOOL IsBoldPair(const CString& ratingType, const CString& choice) const;
    BOOL IsRedFlagPair(const CString& ratingType, const CString& choice) const;

protected:
    CSummaryReportBase(PrintOptions& options, HDC printerDC);

    // The job on the canvas from one inch in to pageWidthPx.
    void RunOnSummaryCanvas(const JobTexts& texts, int pageWidthPx, const std::function<BOOL(CPrintPage&)>& buildPages,
                            int fromPage, int toPage, int copies);
    void LoadBoldAndRedPairs();

    // Page building: the disclaimer first, then groups of rows.
    void StartPages(CPrintPage& page);
    void AddHeading(CPrintPage& page, const CString& title);
    // The step's row with the text, its picture tags removed; heading is the
    // group's, for a continuation.
    void AddStepRow(CPrintPage& page, const CStepTable& step, const CString& title, const CString& text,
                    const CString& heading);
    void AddGap();
    // A heading that is not measured, on the page being built.
    void AddNotice(const CString& text);
    // TRUE while the disclaimer is all the report holds.
    bool OnlyDisclaimer() const { return m_build.onPage == 1 && m_nPageCount == 1; }
    void EndPages();

    // The furniture of every page, each drawing at m_y and moving it. The
    // header's rule lies below its texts; the page's items begin below the
    // rule, at a fixed height unless the owner's lines reach lower.
    void PrintPageHeader(CPrintPage& page, int pageNumber);
    // Draws, or with measure PT_MEASURE only measures, the client block.
    virtual void PrintClientBlock(CPrintPage& page, int measure) = 0;
    void PrintPageFooter(CPrintPage& page);
    // The header's texts from the top of the page, drawn or (measure
    // PT_MEASURE) only measured; the y below them.
    virtual double PrintHeaderTexts(CPrintPage& page, int pageNumber, int measure) = 0;
    virtual double BodyTopBelowShortHeader() const = 0;
    // Where the footer's rule lies.
    virtual double FooterTop(const CPrintPage& page) const = 0;

    // Pieces of the furniture.
    static constexpr int kHeaderSize = 12;
    static constexpr int kTitleSize = 14;
    CString PageNumberText(int pageNumber) const;
    // The company and the inspection date on one line at y, then the owner's
    // address lines and telephone (when it has minPhoneLength characters);
    // the y below them.
    double PrintCompanyLines(CPrintPage& page, double y, int minPhoneLength, int measure);
    // The document number and client name, then the dwelling address and
    // the inspector, in two columns; then the dwelling's city from left.
    // Each value wraps in its column and a value too long is cut at a word.
    void PrintClientLines(CPrintPage& page, const CString& inspectorLabel, int measure);
    void PrintClientCity(CPrintPage& page, double left, const CString& city, int measure);
    // Says which header values were cut, after the run.
    CHeaderValues m_headerValues;
    // 1.25 in. above the bottom of the page.
    double FooterRuleY(const CPrintPage& page) const;
    // The footer rule at y and the Options footer text below it.
    void PrintFooterAt(CPrintPage& page, double y);
    // A rule at y across the page, from the text's left edge to 0.875 in.
    // past the page's last whole inch: the header's and the footer's alike.
    void PrintRule(CPrintPage& page, double y) const;

    CInspectionTable* m_pInspection;
    COwnerInfo m_owner;
    CInspectionTypeTable m_inspectionType;
    RatingPairs m_summaryPairs;

private:
    BOOL DrawPage(CPrintPage& page, int p, bool inRange) override;
    int ItemsOnPage(int p) const override;

    static double ClientBlockRight(const CPrintPage& page);
    // A line of the header's size.
    static double LineHeight(CPrintPage& page);
    // The room the client block takes on the first page.
    double ClientBlockRoom(CPrintPage& page);
    // Where the items begin below a header whose rule lies at ruleY.
    double BodyTop(double ruleY) const;

    // The state of one page building.
    struct Builder {
        double total = 0.0;  // the room claimed on the page being built
        int onPage = 0;      // its items
        double hh = 0.0;     // the room of the last heading
        bool afterHeading = false;
        // The room of a page: the items stay above the footer.
        double limit = kSummaryPageLimit;
    };
    double AddMeasured(CPrintPage& page, std::unique_ptr<CReportItem> item);
    void PlaceRow(CPrintPage& page, std::unique_ptr<CReportItem> row, const CString& heading);
    double RoomLeft() const;
    // Closes the page being built; the next one opens under the group's
    // heading (the last item of the closing one) or its continuation.
    void OpenPageUnder(const CString& heading);
    void AppendRow(std::unique_ptr<CReportItem> row, double room);
    // The page being built closes with count items; the next one begins.
    void ClosePage(int count);

    RatingPairs m_boldPairs;
    RatingPairs m_redPairs;
    Builder m_build;
    std::vector<int> m_pageItemCounts;
};
