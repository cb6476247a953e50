// What the Maplewood and Saint Paul form tests share: the fixture over one
// of the two truth-in-sale forms, the choices of a starter step, the checks
// of the comment entries, a value case printed on its page, the comment
// column filled past its limit and the wording's line lengths.
#pragma once

#include <string>
#include <vector>

#include "tests/forms/FormFixture.h"

// A value or mark of step k at position c, printed on one page.
struct ValueCase {
    const char* name;
    int c;
    int k;
    const wchar_t* rating;
    int page;
    const wchar_t* drawn;  // nullptr: no choice is marked
    double x;
};

// A passage of a form's wording: the length of each line and how every line
// after the first begins.
struct PassageCase {
    const char* name;
    const std::vector<const wchar_t*>& lines;
    std::vector<size_t> lengths;
    const wchar_t* continuation;
};

// Every passage has its line lengths and continuations.
void ExpectPassageLengths(const std::vector<PassageCase>& passages);

class TruthInSaleTest : public FormTest {
protected:
    // The form's starter type and the step counts of its positions.
    TruthInSaleTest(const wchar_t* docType, int docTypeID, std::vector<int> steps);

    // An inspection of the form's type with those step counts (the
    // starter type's by default).
    int AddForm(const std::vector<int>& steps = {});
    virtual void PrintForm(int inspectionID, int from = ALL_PAGES, int to = ALL_PAGES) = 0;
    const std::vector<int>& Steps() const { return m_steps; }

    // The choices of the starter step template, in their order, joined by
    // commas; checks that the query runs.
    std::wstring StarterChoices(int stepTemplateID) const;
    // The drawn texts holding the part.
    static std::vector<KitCall> Holding(const std::vector<KitCall>& drawn, const std::wstring& part);
    // The comment of step k at position c is drawn once when it has an
    // entry and never when it has none; at most once in a column too short
    // for its sections' entries.
    static void ExpectCommentEntry(const std::vector<KitCall>& drawn, int c, int k, bool hasEntry, bool columnIsShort);
    // The entries stand in the comment column, at one size.
    void ExpectInTheCommentColumn(const std::vector<const wchar_t*>& entries) const;

    // Sets the case's step, prints its page alone and expects the case's
    // text once at its x, or no X at all when none is marked.
    void ExpectValueCase(const ValueCase& c);

    // An inspection whose sections first to last have category comments
    // "Closing notes." and steps with comments too long for the column;
    // the page printed alone.
    void PrintCommentsPastTheColumn(int page, int first, int last);
    // More than one long comment printed, each ending above the limit; the
    // message of the comments left out (after the one of the values cut on
    // their blanks when the page has any), then "Finished Printing".
    void ExpectCommentsStopAbove(double limit);

private:
    const wchar_t* m_docType;
    int m_docTypeID;
    std::vector<int> m_steps;
};
