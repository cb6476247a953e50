// The console report of a bench, then the ratios it was asked for: each one
// the wall time per iteration of one benchmark over another's of the same
// run, with its aim. With --benchmark_repetitions=N the medians are used (the
// steadier figure on a busy machine). A ratio whose benchmarks did not run (a
// filter) is left out.
#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <set>
#include <string>
#include <vector>

class RatioReporter : public benchmark::ConsoleReporter {
public:
    // Prints "label: ours / anchor = r (aim: aim)" at the end; `scale`
    // divides the ratio (the growth of the work between the two, say).
    void AddRatio(std::string label, std::string ours, std::string anchor, std::string aim, double scale = 1.0);

    void ReportRuns(const std::vector<Run>& runs) override;
    void Finalize() override;

    // The wall time per iteration of the benchmark (its name before any
    // "/" suffix, or with its arguments), 0 when it has not run.
    double TimeOf(const std::string& name) const;

private:
    struct Ratio {
        std::string label, ours, anchor, aim;
        double scale;
    };
    std::vector<Ratio> m_ratios;
    std::map<std::string, double> m_times;
    std::set<std::string> m_medians;  // the benchmarks whose median is in m_times
};
