/*
 * Gathers the distinct words of the template texts. ReadTemplateWords runs the fixed queries in
 * turn, splits the first column of each row with SpellingWordsOf and uses a set to drop repeats
 * while the vector keeps the order. The words come back in the case they were written in;
 * DictionaryFormOf is a separate step.
 */
#include "spelling/TemplateWords.h"

#include <set>

#include <QChar>

#include "platform/database/DbConnection.h"
#include "platform/database/DbRecordset.h"
#include "spelling/SpellChecker.h"

namespace {

// The template texts a spell check can meet in an inspection.
const wchar_t* const kTextQueries[] = {
    L"SELECT Title FROM CategoryTemplate",
    L"SELECT DefComments FROM CategoryTemplate",
    L"SELECT Title FROM StepTemplate",
    L"SELECT StepInfo FROM StepTemplate",
    L"SELECT MaterialName FROM MaterialTemplate",
    L"SELECT Comments FROM Comments",
    L"SELECT PickerChoice FROM Pickers",
    L"SELECT ChoiceName FROM RatingChoices",
    L"SELECT Expanded FROM ExpandedText",
};

bool IsUpper(wchar_t ch)
{
    return QChar::isUpper(static_cast<char32_t>(ch));
}

}  // namespace

std::vector<CString> SpellingWordsOf(const CString& text)
{
    std::vector<CString> words;
    CString word;
    // The loop goes one step past the last character, so a word that ends the text is stored too.
    for (int i = 0, length = text.GetLength(); i <= length; ++i) {
        if (i < length && IsSpellingWordChar(text[i])) {
            word += text[i];
        } else if (!word.IsEmpty()) {
            words.push_back(word);
            word.Empty();
        }
    }
    return words;
}

bool ReadTemplateWords(const std::filesystem::path& database, std::vector<CString>& words, CString& error)
{
    const std::shared_ptr<CDbConnection> connection = CDbConnection::Open(database, error);
    if (!connection)
        return false;
    std::set<CString> seen;
    // A failed open leaves the caller's list as it was; a failed query leaves the words of the
    // queries before it.
    words.clear();
    for (const wchar_t* query : kTextQueries) {
        CDbRecordset texts(connection);
        if (FAILED(texts.Open(query))) {
            error = texts.GetLastError();
            return false;
        }
        for (int row = 0, count = texts.GetRecordCount(); row < count; ++row) {
            const std::vector<CDbValue>* values = texts.ReadRow(row);
            // A row that can't be read is passed over and doesn't fail the whole run.
            if (!values || values->empty())
                continue;
            for (const CString& word : SpellingWordsOf(values->front().AsText()))
                if (seen.insert(word).second)
                    words.push_back(word);
        }
    }
    return true;
}

CString DictionaryFormOf(const CString& word)
{
    // Starts at the second letter: "Kitchen" becomes "kitchen", while "PVC" and "McCoy" are
    // returned unchanged.
    for (int i = 1; i < word.GetLength(); ++i)
        if (IsUpper(word[i]))
            return word;
    CString lower = word;
    lower.MakeLower();
    return lower;
}
