// Copies of the starter databases in a temporary device folder, a scripted
// ui, and the recording device chosen as the printer, for tests that run a
// whole report. Inspections, categories and steps are added with plain SQL.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "datastore/InspectionTable.h"
#include "platform/printkit/RecordingDevice.h"
#include "printing/PrintOptions.h"
#include "tests/support/ScriptedUi.h"
#include "tests/support/TempDevice.h"

struct StepRow {
    StepRow(std::wstring number, std::wstring title, std::wstring rating, std::wstring comments)
        : number(std::move(number)), title(std::move(title)), rating(std::move(rating)), comments(std::move(comments))
    {
    }

    std::wstring number;
    std::wstring title;
    std::wstring rating;
    std::wstring comments;
    std::wstring materials;
    std::wstring picture;
    std::wstring ratingType = L"Condition";
    bool pictureBefore = false;
};

class ReportTest : public TempDeviceTest {
protected:
    ReportTest();
    ~ReportTest() override;

    void RunSql(int database, const std::wstring& sql, const CDbParams& params = {});
    // An inspection of the starter type with that ID ("Residential 2 Column" is 3).
    int AddInspection(int docTypeID, const std::wstring& generalComment = L"");
    int AddCategory(int inspectionID, const std::wstring& number, const std::wstring& title,
                    const std::wstring& comments = L"", bool notPresent = false);
    void AddStep(int categoryID, const StepRow& step);
    // Sets an Options column and reloads the options.
    void SetOption(const std::wstring& column, const CDbValue& value);
    // A picture file of that size in the device folder.
    void WritePicture(const std::string& relativePath, int width, int height);

    // Options for printing the inspection, every category chosen.
    PrintOptions& Options(int inspectionID);
    // The category titles of the inspection.
    CStringArray CategoryTitles(int inspectionID);

    // The texts drawn on a sheet, in order.
    std::vector<std::wstring> SheetTexts(int sheet) const;
    bool SheetHasText(int sheet, const std::wstring& text) const;
    // The sheet a drawn text first appears on; 0 when none.
    int SheetOf(const std::wstring& text) const;

    ScriptedUi ui;
    std::shared_ptr<RecordingDevice> recorder = std::make_shared<RecordingDevice>();

private:
    std::unique_ptr<CInspectionTable> m_inspection;
    PrintOptions m_options;
    int m_nextID = 100;
};

// Rows of one text line each, numbered from first.
std::vector<StepRow> NumberedSteps(int first, int count, const std::wstring& comments);
