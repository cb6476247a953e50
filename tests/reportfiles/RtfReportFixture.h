// Both databases in a temporary device folder, with an options row, a
// rating type with plain, bold, red, summary and "Omit" choices, one
// inspection type per report style, an owner record, and helpers that add
// inspections, categories, steps and picture files and run a writer.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "datastore/InspectionTable.h"
#include "tests/datastore/DataStoreFixture.h"
#include "tests/reportfiles/RtfCheck.h"
#include "tests/support/InspectionBuilder.h"
#include "tests/support/ScriptedUi.h"

class CReportRTFFile;

// Presses Cancel in the progress window at its first message pump.
void CancelProgressWhenShown();
class CStandardRTFFile;

// Inspection type identifiers, one per report style.
enum FixtureStyle {
    STYLE_4_COLUMN = 1,
    STYLE_3_COLUMN = 2,
    STYLE_2_COLUMN = 3,
    STYLE_2_COLUMN_FRENCH = 4,
    STYLE_NARRATIVE = 5,
    STYLE_FULL_NARRATIVE = 6,
};

class RtfReportTest : public DataStoreTest {
protected:
    RtfReportTest();
    ~RtfReportTest() override;

    // An SQL text literal ('it''s').
    static std::string Sql(const std::string& utf8);
    void SetOption(const std::string& column, const std::string& sqlValue);

    void AddInspection(int id, int style, const std::string& docNumber, const std::string& docType = "Home");
    void AddCategory(int id, int inspection, int number, const std::string& title, const std::string& comments = "",
                     bool notPresent = false);
    void AddStep(int id, int category, const std::string& number, const std::string& title, const std::string& rating,
                 const std::string& comments, const std::string& materials = "", const std::string& picture = "");

    // The fixture inspection 42 (document number "A/42"): a repeated category
    // title, a category marked not present, one of "Omit" steps only, texts
    // with braces, backslashes, "é", "€", "日", CR LF, LF, a leading digit and
    // a leading lower-case letter, and a JPEG and a GIF step picture.
    void AddFixtureInspection(int style);
    // Inspection id of type "RatingType" (document number "F-1") in the
    // franchise layout: GENERAL CONDITIONS with the seven property-details
    // steps; ROOF with every rating column, "---" descriptions holding ";",
    // ":", "§" and "@", a bold choice, "Limitations", "Supplemental" and
    // "Omit" steps and a step picture; a second ROOF; EXTERIOR marked not
    // present; ATTIC of "Omit" steps only.
    void AddFranchiseInspection(int id);
    // Picture files in the device folder; their bytes.
    QByteArray WriteJpeg(const std::string& relative, int width, int height);
    QByteArray WriteGif(const std::string& relative);

    // The inspection record standing on that inspection.
    std::unique_ptr<CInspectionTable> LoadInspection(int id);
    // Title, kind, Setup and WriteReport of the writer on inspection id,
    // saving as "\My Documents\<fileName>"; the file's bytes (empty when
    // none was written).
    std::string RunWriter(CReportRTFFile& writer, int id, int kind, const std::string& fileName,
                          const CString& title = CString());
    // A new writer of that class runs twice: to its end, proposing the
    // name given, and cancelled in the progress window, leaving no file.
    template <class Writer>
    void ExpectProposedNameAndCancel(int id, int kind, const wchar_t* proposedName)
    {
        Writer finished;
        RunWriter(finished, id, kind, "Finished.rtf");
        ASSERT_EQ(ui.FileRequests().size(), 1u);
        EXPECT_EQ(ui.FileRequests()[0].initialName.str(), proposedName);
        CancelProgressWhenShown();
        Writer cancelled;
        EXPECT_EQ(RunWriter(cancelled, id, kind, "Cancelled.rtf"), "");
        EXPECT_FALSE(device.Exists("My Documents/Cancelled.rtf"));
    }
    // The standard writer with pictures included (kind 1) or the summary
    // filter "<All Ratings>" (kind 0).
    std::string RunStandard(int id, int kind, const std::string& fileName = "out.rtf");

    // A step of a rating type named, in a major system.
    void AddSystemStep(int category, const wchar_t* number, const wchar_t* title, const wchar_t* rating,
                       const wchar_t* comments, const wchar_t* system, const wchar_t* ratingType,
                       const wchar_t* materials = L"", const wchar_t* picture = L"");

    ScriptedUi ui;

private:
    InspectionBuilder m_builder;
};

// Each fragment in the raw file and each absent one not; each text in the
// visible text the check read and each absent one not.
void ExpectInRtf(const std::string& rtf, const RtfCheck& check, const std::vector<std::string>& fragments,
                 const std::vector<std::string>& absentFragments, const std::vector<std::wstring>& texts,
                 const std::vector<std::wstring>& absentTexts);
