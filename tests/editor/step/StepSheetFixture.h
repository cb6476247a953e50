// The Roof category of a stored inspection opened in the step list, its
// steps made from the starter templates, and a step sheet on them.
#pragma once

#include <memory>
#include <string>

#include "datastore/StepTable.h"
#include "editor/frame/MainFrame.h"
#include "editor/frame/MoravelDoc.h"
#include "editor/lists/StepListCtrlView.h"
#include "editor/step/StepPropertySheet.h"
#include "tests/editor/EditorFixture.h"

class QComboBox;

class StepSheetTest : public EditorTest {
protected:
    // Rows of the Roof category (by step number).
    static constexpr int kRoofCovering = 0;  // Condition, with materials
    static constexpr int kInspectionMethod = 1;
    static constexpr int kSkylights = 4;  // no materials
    static constexpr int kChimney = 6;    // the last

    StepSheetTest();
    ~StepSheetTest() override;

    StepListCtrlView& OpenRoof();
    // A sheet on the Roof steps at the row, not running.
    CStepPropertySheet& OpenSheet(int row);
    // A column of the step at that row, as stored.
    std::string StepText(const std::string& column, int row);
    long long CompleteFlag();
    // Chooses the rating on the page in front, as a tap would.
    void ChooseRating(QWidget& page, const char* rating);

    // The inspection, stored before the document opens it.
    struct Seeded {
        explicit Seeded(StepSheetTest& test);
    };
    Seeded seeded{*this};
    CMoravelDoc doc;
    CMainFrame frame{&doc};
    std::unique_ptr<CStepPropertySheet> sheet;
};
