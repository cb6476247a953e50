// The printed reports against a bare Qt job drawing the same pages.
#pragma once

#include "bench/support/RatioReporter.h"

// Registers a benchmark per report and its anchor, and their ratios.
void RegisterReportRatios(RatioReporter& reporter);
void RemoveReportRatioDevice();
