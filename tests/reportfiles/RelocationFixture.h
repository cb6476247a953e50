// A relocation inspection laid out as the form reads it: category and step
// positions filled with steps whose comments are markers ("K05P01" for
// category position 5, step position 1), each unique, and the rating choices
// of the form.
#pragma once

#include <string>
#include <vector>

#include "tests/reportfiles/RtfReportFixture.h"

class CRelocationRTFFile;

class RelocationTest : public RtfReportTest {
public:
    // The comments of the step at those positions: "K05P01".
    static std::string Marker(int category, int step);

protected:
    RelocationTest();

    static constexpr int kInspection = 60;
    // The number of steps at each category position of the full form.
    static const std::vector<int> kFullForm;
    static int CategoryID(int category) { return 1000 + category; }
    static int StepID(int category, int step) { return 2000 + category * 100 + step; }

    // A "Relocation" inspection of that style with the given number of steps
    // at each category position (categories past the list are missing).
    void AddRelocationInspection(int style, const std::vector<int>& stepsPerCategory = kFullForm);
    // Changes one step of that inspection.
    void SetStep(int category, int step, const std::string& rating, const std::string& comments,
                 const std::string& materials = "");

    // The relocation writer run on the inspection; the file's bytes, its
    // check kept in `check`.
    std::string RunRelocation(const std::string& fileName = "Relocation1.rtf");

    RtfCheck check;
};
