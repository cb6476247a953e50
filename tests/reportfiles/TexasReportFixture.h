// The Texas reports' cases: a rating type whose choices begin with the
// letters of the form's check boxes, and an inspection of type "Texas".
#pragma once

#include "tests/reportfiles/RtfReportFixture.h"

class TexasReportTest : public RtfReportTest {
protected:
    TexasReportTest()
    {
        RunSql(TEMPLATE_DATABASE,
               "INSERT INTO InspectionType (ID, InspectionType, ReportStyle) VALUES (20, 'Texas', '2 Column');"
               "INSERT INTO RatingType (ID, RatingType) VALUES (20, 'TREC');"
               "INSERT INTO RatingChoices (RatingTypeID, ChoiceName, BoldFlag, SummaryFlag, RedFlag) VALUES "
               "(20, 'I Inspected', 0, 0, 0), (20, 'NI Not Inspected', 0, 0, 0), (20, 'NP Not Present', 0, 0, 0), "
               "(20, 'R Repair', -1, -1, -1), (20, 'C Comment', 0, 0, 0), (20, 'Omit', 0, 0, 0)");
    }

    // Inspection id of type "Texas", document number "T/44".
    void AddTexasInspection(int id) { AddInspection(id, 20, "T/44", "Texas"); }

    void Step(int category, const wchar_t* number, const wchar_t* title, const wchar_t* rating, const wchar_t* comments,
              const wchar_t* system = L"Other", const wchar_t* materials = L"", const wchar_t* picture = L"")
    {
        AddSystemStep(category, number, title, rating, comments, system, L"TREC", materials, picture);
    }

    std::string Run(CReportRTFFile& writer, int id, int kind, const std::string& fileName,
                    const CString& title = CString())
    {
        const std::string rtf = RunWriter(writer, id, kind, fileName, title);
        check = CheckRtf(rtf);
        EXPECT_TRUE(check.Ok()) << check.problem;
        return rtf;
    }

    // Where each text stands in the visible text, in order; fails at the
    // first one missing.
    void ExpectInOrder(const std::vector<std::wstring>& texts) const
    {
        size_t at = 0;
        for (const std::wstring& text : texts) {
            const size_t found = check.text.find(text, at);
            ASSERT_NE(found, std::wstring::npos) << CString(text).ToUtf8() << " after " << at;
            at = found + text.size();
        }
    }

    RtfCheck check;
};
