// The layering of the source tree: which folders a source file may include
// from. Lowest first: platform/; datastore/ and resources/; common/;
// common/ui/; the subsystems (reportfiles/, printing/, spelling/, exchange/,
// forms/); the editor/ and the program in app/.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

struct IncludeLine {
    int line = 0;
    std::string target;  // what stands between the quotes or angle brackets
    bool angled = false;
};

// The #include lines of a source text.
std::vector<IncludeLine> ReadIncludes(const std::string& text);

// Whether a Qt header names widget code (a header of the QtWidgets module).
using WidgetHeaderTest = std::function<bool(const std::string& header)>;

// Empty when `file` (a path relative to the project root, with "/") may
// include `include`; otherwise the rule it breaks.
std::string LayeringViolation(const std::string& file, const IncludeLine& include,
                              const WidgetHeaderTest& isWidgetHeader);

struct Violation {
    std::string file;
    int line = 0;
    std::string include;
    bool angled = false;
    std::string rule;
};

// Every include of every .h and .cpp under the project's source folders
// that breaks a rule.
std::vector<Violation> FindLayeringViolations(const std::filesystem::path& root,
                                              const WidgetHeaderTest& isWidgetHeader);
