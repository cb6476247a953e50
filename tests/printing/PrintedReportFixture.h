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
#include "tests/support/InspectionBuilder.h"
#include "tests/support/ScriptedUi.h"
#include "tests/support/TempDevice.h"

class PrintedReportTest : public TempDeviceTest {
protected:
    PrintedReportTest();
    ~PrintedReportTest() override;

    void RunSql(int database, const std::wstring& sql, const CDbParams& params = {});
    // An inspection of the starter type with that ID ("Residential 2 Column" is 3).
    int AddInspection(int docTypeID, const std::wstring& generalComment = L"");
    int AddCategory(int inspectionID, const std::wstring& number, const std::wstring& title,
                    const std::wstring& comments = L"", bool notPresent = false);
    void AddStep(int categoryID, const StepRow& step);
    // Sets an Options column and reloads the options.
    void SetOption(const std::wstring& column, const CDbValue& value);
    // An inspection of that type over several pages: a roof with materials
    // and the picture "\My Documents\roof.jpg", and sixty heating steps.
    int AddLongInspection(int docTypeID);
    // A picture file of that size in the device folder.
    void WritePicture(const std::string& relativePath, int width, int height);

    // Options for printing the inspection, every category chosen.
    PrintOptions& Options(int inspectionID);
    // The category titles of the inspection.
    CStringArray CategoryTitles(int inspectionID);

    // Prints on a recording printer of that height (pixels at 300 per inch).
    void ChoosePrinterOfHeight(int height);

    // The texts drawn on a sheet, in order.
    std::vector<std::wstring> SheetTexts(int sheet) const;
    bool SheetHasText(int sheet, const std::wstring& text) const;
    // The sheet a drawn text first appears on; 0 when none.
    int SheetOf(const std::wstring& text) const;
    // The sheet a drawn text holding part first appears on; 0 when none.
    int SheetWithin(const std::wstring& part) const;
    // The page numbers printed on the sheets ("Page: 2"), in order.
    std::vector<std::wstring> PrintedPageNumbers() const;
    // The pictures of the kit object drawn on sheets.
    std::vector<KitCall> DrawnPictures() const;

    ScriptedUi ui;
    std::shared_ptr<RecordingDevice> recorder = std::make_shared<RecordingDevice>();
    // Rows written straight into the inspection database.
    InspectionBuilder builder;

private:
    // The recorder as the chosen printer.
    bool SelectRecorder();

    std::unique_ptr<CInspectionTable> m_inspection;
    PrintOptions m_options;
};

// Whether the call draws a picture: a blit, or a picture of the kit object
// that is not only measured.
bool IsPictureDrawing(const KitCall& call);

// Rows of one text line each, numbered from first.
std::vector<StepRow> NumberedSteps(int first, int count, const std::wstring& comments);
