// A device folder with the starter databases, one inspection with a category,
// a small dictionary in the first edition folder, a fresh spelling engine and
// a scripted ui; scripts for the Spelling Error dialog that record what it
// showed.
#pragma once

#include <QString>
#include <string>
#include <vector>

#include "tests/spelling/SpellTestSupport.h"
#include "tests/support/ScriptedUi.h"

constexpr int kInspectionID = 1;
constexpr int kCategoryID = 10;
// The words of the dictionary every test starts with.
extern const std::vector<std::string> kFixtureWords;

// What one Spelling Error dialog showed.
struct ShownError {
    std::string context;                   // static text 1049
    std::vector<std::string> suggestions;  // list 1096, top to bottom
    std::string selected;                  // its entry selected when the dialog opened
};

class SpellerTest : public SpellingTest {
protected:
    SpellerTest();
    ~SpellerTest() override;

    // The dictionary of these words as "spell.dct" of the first edition
    // folder, with an empty personal word file.
    void InstallDictionary(const std::vector<std::string>& words);
    // A step of the inspection's category (StepTemplateID 0).
    void AddStep(int stepID, const std::string& number, const std::string& title, const std::string& comments,
                 int categoryID = kCategoryID);
    std::string StoredComments(int stepID);
    // How often the step's row was written since it was added.
    long long StepWrites(int stepID);

    // A dialog script: records the dialog, selects the suggestion `choice`
    // when given, then presses the button.
    ScriptedUi::DialogScript Answer(int button, const QString& choice = QString());
    // Queues Answer for as many dialogs as there are buttons.
    void QueueAnswers(const std::vector<int>& buttons);

    void RunSql(const std::string& sql);
    // The words the dialogs showed between "** " and " **", in order.
    std::vector<std::string> FlaggedWords() const;

    ScriptedUi ui;
    std::vector<ShownError> shown;
};
