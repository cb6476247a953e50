/*
 * Stores one inspection with a Roof category, opens it through the real document and frame, and
 * puts a step sheet on its steps. The inserts run while the members are being built, before the
 * document and frame exist; the constructor body then loads the inspection. OpenSheet goes through
 * OpenRoof each time, and the query helpers read the database, not the sheet.
 */
#include "tests/editor/step/StepSheetFixture.h"

#include <QComboBox>
#include <gtest/gtest.h>

#include "editor/lists/CategoryListCtrl.h"
#include "editor/lists/CategoryView.h"
#include "editor/step/StepPage.h"
#include "resources/CommandIds.h"

StepSheetTest::Seeded::Seeded(StepSheetTest& test)
{
    // Only the EditorTest base is complete here, so nothing declared after seeded may be used.
    test.RunSql(INSPECTION_DATABASE,
                "INSERT INTO Inspection (InspectionID, DocType, DocTypeID, DwellingAddress, DwellingCSZ) VALUES"
                " (1, 'Residential 4 Column', 1, '12 Elm St', 'Hopkins MN');"
                "INSERT INTO Category (CategoryID, CategoryTitle, CategoryNumber, CompleteFlag, NotPresentFlag,"
                " InspectionID, CategoryTemplateID, Type) VALUES (900, 'Roof', '110', 0, 0, 1, 102, 0)");
}

StepSheetTest::StepSheetTest()
{
    doc.OnNewDocument(frame.GetView(VIEW_INSPECTION_SETUP));
}

StepSheetTest::~StepSheetTest() = default;

StepListCtrlView& StepSheetTest::OpenRoof()
{
    frame.OnCommand(cmd::ViewCategoryList);
    static_cast<CCategoryView*>(frame.GetView(VIEW_CATEGORY_LIST))->List().TapRow(0, 60);
    return *static_cast<StepListCtrlView*>(frame.GetView(VIEW_STEP_LIST));
}

CStepPropertySheet& StepSheetTest::OpenSheet(int row)
{
    OpenRoof();
    // This destroys an earlier sheet, so references to its pages end here.
    sheet = std::make_unique<CStepPropertySheet>(&frame);
    sheet->SetSteps(doc.m_pStep.get(), row, doc.m_pStep->GetRecordCount());
    sheet->m_nInspectionID = 1;
    return *sheet;
}

std::string StepSheetTest::StepText(const std::string& column, int row)
{
    return QueryText(INSPECTION_DATABASE, "SELECT " + column +
                                              " FROM Step WHERE CategoryID = 900 ORDER BY"
                                              " StepNumber LIMIT 1 OFFSET " +
                                              std::to_string(row));
}

long long StepSheetTest::CompleteFlag()
{
    return QueryInteger(INSPECTION_DATABASE, "SELECT CompleteFlag FROM Category");
}

void StepSheetTest::ChooseRating(QWidget& page, const char* rating)
{
    auto* combo = FindControl<QComboBox>(page, CStepPage::IDC_RATING);
    ASSERT_NE(combo, nullptr);
    const int index = combo->findText(QString::fromUtf8(rating));
    ASSERT_GE(index, 0) << rating;
    combo->setCurrentIndex(index);
    // Qt emits activated only for a user's choice, not for setCurrentIndex, so it is sent by hand.
    emit combo->activated(index);
}
