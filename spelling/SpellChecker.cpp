/*
 * Joins callers that use wide strings to a spelling engine that works on ANSI bytes: words are
 * converted on the way in and suggestions on the way back. The constructor settles which edition
 * folder is in use, and the personal list is later read from and appended to that same folder.
 * Load failures are kept as texts for the caller to fetch, not shown here. The engine's tables and
 * suggestion results are global, so results are copied into members before another call replaces
 * them.
 */
#include "spelling/SpellChecker.h"

#include <QChar>
#include <QString>
#include <string>

#include "common/EditionFolders.h"
#include "platform/codepage/CodePage.h"
#include "platform/files/CFile.h"
#include "platform/files/DeviceFileOps.h"
#include "platform/files/DeviceFolder.h"
#include "spelling/DictionaryLoader.h"
#include "spelling/PersonalWords.h"
#include "spelling/Suggestions.h"
#include "spelling/WordCheck.h"

namespace {

// The engine takes words of at most this many ANSI bytes.
constexpr size_t kMaxAnsiWordBytes = 255;

// "/Program Files/Velmora/spell.dct": the loading paths use forward slashes.
std::string LoadingPath(int folder, const char* fileName)
{
    std::string path = std::string(kEditionFolders[static_cast<size_t>(folder)]) + "\\" + fileName;
    for (char& c : path) {
        if (c == '\\')
            c = '/';
    }
    return path;
}

// The same file as a CString, for existence tests, messages and the append; the two loaders take
// the byte form from LoadingPath.
CString AppendingPath(int folder, const char* fileName)
{
    return EditionFile(static_cast<size_t>(folder), CString(fileName));
}

// The first edition folder and its parents, for a personal word file that
// has no folder yet.
void MakeFolderFor(int folder)
{
    const CString path(kEditionFolders[static_cast<size_t>(folder)]);
    // Parents come first, since CreateDirectory makes one level at a time. The search starts at 1
    // to pass the leading backslash: "\Program Files\Velmora" yields "\Program Files" in the loop,
    // and the full path is made after it.
    for (int slash = path.Find(L'\\', 1); slash > 0; slash = path.Find(L'\\', slash + 1)) {
        if (!DeviceFileExists(path.Left(slash)))
            CreateDirectory(path.Left(slash));
    }
    if (!DeviceFileExists(path))
        CreateDirectory(path);
}

}  // namespace

CSpellChecker::CSpellChecker()
{
    const int folders = static_cast<int>(kEditionFolders.size());
    for (int folder = 0; folder < folders; ++folder) {
        // A failed load leaves the engine unchanged, so a damaged file in one folder does not keep
        // the next folder's dictionary from being used.
        if (LoadDictionary(LoadingPath(folder, "spell.dct").c_str()) == 0) {
            m_dictionaryFolder = folder;
            LoadWordList(folder);
            return;
        }
    }
    // The first dictionary file there is did not load; or there is none.
    for (int folder = 0; folder < folders; ++folder) {
        // Reached only when every load failed. The message names the first folder in order that
        // has the file, even if later ones failed too.
        const CString path = AppendingPath(folder, "spell.dct");
        if (DeviceFileExists(path)) {
            m_strDictionaryProblem = FormatString(
                L"The dictionary \"%s\" is damaged or of another version. Spell Check cannot run without it.", path);
            return;
        }
    }
    m_strDictionaryProblem = FormatString(L"The dictionary \"%s\" is missing. Spell Check cannot run without it.",
                                          AppendingPath(0, "spell.dct"));
}

void CSpellChecker::LoadWordList(int folder)
{
    const CString path = AppendingPath(folder, "newwords.txt");
    // A missing list is no fault: the first added word makes it.
    if (LoadPersonalWords(LoadingPath(folder, "newwords.txt").c_str(), 1) == 0 || !DeviceFileExists(path))
        return;
    m_strWordListProblem = FormatString(L"The personal word list \"%s\" could not be loaded whole: only its first "
                                        L"%d words are known to Spell Check.",
                                        path, GetPersonalWordCount());
}

CString CSpellChecker::TakeWordListProblem()
{
    // The copy has to be taken before the member is emptied, which makes a second call return an
    // empty text.
    CString problem = m_strWordListProblem;
    m_strWordListProblem.Empty();
    return problem;
}

CSpellChecker::~CSpellChecker() = default;

BOOL CSpellChecker::IsWordOK(const CString& word)
{
    const std::string ansi = WideToAnsi(word.str());
    // The limit is on ANSI bytes, not on characters of the CString. A longer word skips the engine
    // but can still be found in the ignore list.
    if (ansi.size() <= kMaxAnsiWordBytes && CheckWord(ansi.c_str(), static_cast<int>(ansi.size()), 0))
        return TRUE;
    const QString wanted = word.ToQString();
    // Compared as wide text, so ignored words match by Unicode case and without the ANSI
    // conversion.
    for (const CString& ignored : m_ignoreList) {
        if (wanted.compare(ignored.ToQString(), Qt::CaseInsensitive) == 0)
            return TRUE;
    }
    return FALSE;
}

const CStringArray& CSpellChecker::GetSuggestions(const CString& word)
{
    const std::string ansi = WideToAnsi(word.str());
    // Reset here because an over-long word never reaches MakeSuggestions; without it the previous
    // word's suggestions would be copied again.
    g_nSuggestions = 0;
    if (ansi.size() <= kMaxAnsiWordBytes)
        MakeSuggestions(ansi.c_str());
    // The caller gets a reference to this member, so a list kept from an earlier call changes
    // here.
    m_suggestions.RemoveAll();
    for (int i = 0; i < g_nSuggestions; ++i)
        m_suggestions.Add(CString(AnsiToWide(g_szSuggestions[i])));
    m_nBestSuggestion = g_nSuggestions > 0 ? g_nBestSuggestion : 0;
    return m_suggestions;
}

bool CSpellChecker::AddWord(const CString& word, CString* problem)
{
    // The line feed ends the entry, so the next appended word starts on a line of its own.
    std::string line = WideToAnsi(word.str()).substr(0, kMaxAnsiWordBytes) + '\n';
    const int folder = m_dictionaryFolder >= 0 ? m_dictionaryFolder : 0;
    // With a dictionary loaded the folder exists already, since the file was read from it.
    if (m_dictionaryFolder < 0)
        MakeFolderFor(folder);
    const CString path = AppendingPath(folder, "newwords.txt");
    CFile file;
    // Captures by reference: the error text is the file's state when fail is called, not when it
    // is defined.
    const auto fail = [&] {
        if (problem)
            *problem = FormatString(L"The word \"%s\" could not be added to the personal word list. %s", word,
                                    file.GetErrorText());
        return false;
    };
    // modeCreate makes a missing list, and modeNoTruncate keeps the words of an existing one.
    if (!file.Open(path, CFile::modeReadWrite | CFile::modeCreate | CFile::modeNoTruncate))
        return fail();
    // Kept as the length to return to if the write fails part way.
    const LONG end = file.SeekToEnd();
    if (end < 0 || !file.Write(line.data(), static_cast<UINT>(line.size()))) {
        // A part of the line would be read as a word of its own next time.
        if (end >= 0)
            file.SetLength(static_cast<DWORD>(end));
        return fail();
    }
    file.Close();
    // The engine's loaded word table is not touched, so the ignore list is what makes IsWordOK
    // accept the word for the rest of this run.
    m_ignoreList.Add(word);
    return true;
}

// Digits and hyphens do not pass, so "well-known" holds two runs of word characters while "don't"
// is one.
bool IsSpellingWordChar(wchar_t ch)
{
    return ch == L'\'' || QChar::isLetter(static_cast<char32_t>(ch));
}
