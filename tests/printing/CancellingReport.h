// A printed report that says Cancel at the n-th poll of the progress
// window's Cancel and counts the polls, and how often building a report's
// pages polls.
#pragma once

#include <gtest/gtest.h>

#include "platform/printkit/PrintKit.h"
#include "printing/PrintOptions.h"
#include "printing/PrintPage.h"

// A poll count a report never reaches: it is never cancelled.
constexpr int kNeverCancel = 0;

template <class Report>
class CancellingReport : public Report {
public:
    CancellingReport(PrintOptions& options, int cancelAt) : Report(options), m_cancelAt(cancelAt) {}
    int polls = 0;

protected:
    BOOL CheckCancel() override { return ++polls == m_cancelAt; }

private:
    int m_cancelAt;
};

// The polls of building the report's pages on a Letter canvas.
template <class Report>
int PollsOfBuildingPages(PrintOptions& options)
{
    CancellingReport<Report> counting(options, kNeverCancel);
    CPrintPage page(0, 0, 2364, 3300, PDC_GetPrinterDC());
    EXPECT_TRUE(counting.BuildPages(page, false));
    return counting.polls;
}
