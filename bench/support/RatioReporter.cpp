/*
 * Collects a time per benchmark while the console report is printed, then divides the pairs asked
 * for once everything has run. ReportRuns fills the times, TimeOf looks them up by name, and
 * Finalize prints the ratios. Times are kept in each benchmark's own unit, so both sides of a
 * ratio must use the same one.
 */
#include "bench/support/RatioReporter.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

void RatioReporter::AddRatio(std::string label, std::string ours, std::string anchor, std::string aim, double scale)
{
    m_ratios.push_back(Ratio{std::move(label), std::move(ours), std::move(anchor), std::move(aim), scale});
}

void RatioReporter::ReportRuns(const std::vector<Run>& runs)
{
    for (const Run& run : runs) {
        if (run.error_occurred)
            continue;
        const std::string name = run.run_name.str();
        // A median replaces the single runs' time and is then kept; without one, the last
        // repetition counts.
        if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
            m_times[name] = run.GetAdjustedRealTime();
            m_medians.insert(name);
        } else if (run.run_type == Run::RT_Iteration && !m_medians.count(name)) {
            m_times[name] = run.GetAdjustedRealTime();
        }
    }
    ConsoleReporter::ReportRuns(runs);
}

double RatioReporter::TimeOf(const std::string& name) const
{
    for (const auto& [run, time] : m_times) {
        if (run.rfind(name, 0) != 0)
            continue;
        // The name must end here or at a "/": "BM_Load/5000" matches "BM_Load/5000/real_time" but
        // not "BM_Load/50000". With several matches the first in map order wins.
        if (run.size() == name.size() || run[name.size()] == '/')
            return time;
    }
    return 0.0;
}

namespace {

// Two places, or as many more as a ratio below 0.1 needs to show two digits.
int DecimalsOf(double ratio)
{
    // For 0.004 the logarithm's floor is -3, giving 4 decimals: 0.0040. The ratio must be above
    // zero, which Finalize ensures.
    return std::max(2, 1 - static_cast<int>(std::floor(std::log10(ratio))));
}

}  // namespace

void RatioReporter::Finalize()
{
    ConsoleReporter::Finalize();
    for (const Ratio& ratio : m_ratios) {
        const double ours = TimeOf(ratio.ours), anchor = TimeOf(ratio.anchor);
        if (ours <= 0 || anchor <= 0)
            continue;
        // With scale 4, 80 ms against 20 ms gives 1.00: four times the work in four times the
        // time.
        const double value = ours / anchor / ratio.scale;
        std::printf("%s: %s / %s = %.*f (aim: %s)\n", ratio.label.c_str(), ratio.ours.c_str(), ratio.anchor.c_str(),
                    DecimalsOf(value), value, ratio.aim.c_str());
    }
    std::fflush(stdout);
}
