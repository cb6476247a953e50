// The fixed texts of the rated report's introduction and limitations pages,
// line by line as they print in their columns: an empty text is an empty
// line; the flags are the canvas's (plain, bold, bold italic).
#pragma once

#include <span>

struct FrontLine {
    int flags;
    const wchar_t* text;
};

namespace rated_texts {

// The introduction: the purpose and limits of the report, and to whom it belongs.
std::span<const FrontLine> IntroductionLeft();
std::span<const FrontLine> IntroductionRight();
// The meaning of each rating.
std::span<const FrontLine> TerminologyLeft();
std::span<const FrontLine> TerminologyRight();
// Across the page, under its heading.
extern const wchar_t kFranchiseRelationship[];

// The general inspection limitations, by topic.
std::span<const FrontLine> LimitationsLeft();
std::span<const FrontLine> LimitationsRight();
// Across the page, under the mold heading.
std::span<const FrontLine> MoldExclusions();

}  // namespace rated_texts
