/*
 * Decides at start-up whether the two data files can be used, and returns the message for the
 * first problem it meets. CheckDataFiles notes the state of each file before opening it, opens it,
 * runs the quick check, then reads the structure version from the template file and looks for the
 * required tables. The order matters, because opening a file can already change its bytes, and
 * because the version decides which tables may be absent. CheckedFingerprintsAtEnd repeats the
 * quick check at the end of a run, and its result lets the next start skip files that are
 * unchanged.
 */
#include "datastore/DataFileCheck.h"

#include <vector>

#include "datastore/Connections.h"
#include "datastore/TableRecordset.h"
#include "platform/database/DbConnection.h"
#include "platform/database/DbRecordset.h"
#include "platform/files/DeviceFolder.h"
#include "platform/files/FileFingerprint.h"

const wchar_t kCurrentDataVersion[] = L"5.0";

namespace {

// Tables with madeByUpdate false must be there whatever the version, since nothing would add them
// later.
struct RequiredTable {
    const wchar_t* name;
    bool madeByUpdate;  // the structure update creates it in an older file
};

const std::vector<RequiredTable> kTemplateTables = {
    {L"Options", false},
    {L"VoidComments", false},
    {L"CategoryComment", true},
    {L"CategoryStep", true},
    {L"CategoryTemplate", true},
    {L"Comments", true},
    {L"ExpandedText", true},
    {L"FieldTemplate", true},
    {L"InspectionType", true},
    {L"InspectionTypeCategory", true},
    {L"InspectionTypeComment", true},
    {L"MaterialComment", true},
    {L"MaterialTemplate", true},
    {L"Pickers", true},
    {L"RatingChoices", true},
    {L"RatingType", true},
    {L"StepComment", true},
    {L"StepTemplate", true},
    {L"UniqueID", true},
};

const std::vector<RequiredTable> kInspectionTables = {
    {L"Inspection", true},      {L"Category", true},    {L"Step", true},
    {L"Field", true},           {L"UniqueID", true},    {L"MERGE_Inspection", false},
    {L"MERGE_Category", false}, {L"MERGE_Step", false},
};

// Counted from 0, so the row needs at least nine columns.
constexpr int kDataVersionColumn = 8;  // of the Options table

constexpr const wchar_t* kChooseOther =
    L"\n\nChoose another file, or put a good copy of it (your backup) in its place.";

// The numbers of a version text such as "5.0"; none when it is anything else.
std::vector<long> VersionNumbers(const CString& version)
{
    // "5.0" gives {5, 0} and "6" gives {6}. Empty text, "5..0", "5." and "5a" give an empty list,
    // because a dot must follow a digit and no other character is accepted.
    std::vector<long> numbers;
    long number = 0;
    bool digits = false;
    // Runs one step past the end and treats that position as a dot, which closes the last number.
    for (int i = 0; i <= version.GetLength(); ++i) {
        const wchar_t c = i < version.GetLength() ? version.GetAt(i) : L'.';
        if (c >= L'0' && c <= L'9') {
            // Tested before the next digit is added, so a number never grows beyond 1000009 and
            // cannot overflow a long.
            if (number > 100000)
                return {};
            number = number * 10 + (c - L'0');
            digits = true;
        } else if (c == L'.' && digits) {
            numbers.push_back(number);
            number = 0;
            digits = false;
        } else {
            return {};
        }
    }
    return numbers;
}

CString FileName(int database)
{
    return GetDatabasePath(database);
}

// A data file as it was before the engine first opened it: the journal or
// write-ahead log found beside it, which the engine applies to it when it
// opens it, and its bytes then.
struct FileBeforeOpening {
    std::filesystem::path host;
    std::filesystem::path journal;  // empty when none was there
    std::string fingerprint;
};

FileBeforeOpening LookBeforeOpening(int database)
{
    // Must be called before the connection is opened, since afterwards the journal may have been
    // applied and the earlier bytes are gone.
    FileBeforeOpening file;
    // The empty result does no harm to the message: TryGetConnection maps the same path and gives
    // the reason.
    if (!MapDevicePath(FileName(database), file.host))
        return file;
    const std::vector<std::filesystem::path> journals = CDbConnection::JournalsBeside(file.host);
    // Reading the whole file for a fingerprint is only worth it when there is a journal that could
    // change it.
    if (!journals.empty()) {
        file.journal = journals.front();
        file.fingerprint = FileFingerprintOf(file.host);
    }
    return file;
}

// Says that the engine changed the file, when it applied a journal to it;
// empty when its bytes are still those it had before it was opened.
CString ChangedByTheEngine(int database, const FileBeforeOpening& before)
{
    // Without a journal the fingerprint was not taken, so the first test must come before the
    // comparison.
    if (before.journal.empty() || FileFingerprintOf(before.host) == before.fingerprint)
        return CString();
    return FormatString(L"When the database engine opened %s, it applied to it the file %s found beside it, left by "
                        L"a write that did not finish, so the data file's bytes have changed; Moravel has changed "
                        L"nothing else in it.",
                        FileName(database), CString::FromUtf8(before.journal.filename().string()));
}

// What the message says of the file's bytes: only what is true.
CString UnchangedText(int database, const FileBeforeOpening& before)
{
    const CString changed = ChangedByTheEngine(database, before);
    return changed.IsEmpty() ? CString(L"Moravel has not changed it.") : changed;
}

// The options row's DataVersion, read as it is: the options table's own
// structure check would add columns to the file.
CString StoredDataVersion(const std::shared_ptr<CDbConnection>& connection)
{
    CDbRecordset options(connection);
    if (FAILED(options.Open(L"SELECT * FROM Options")))
        return CString();
    const std::vector<CDbValue>* row = options.ReadRow(0);
    // A missing or too short row gives empty text, which AgeOfDataVersion counts as older, not as
    // an error.
    if (!row || row->size() <= static_cast<size_t>(kDataVersionColumn))
        return CString();
    return (*row)[kDataVersionColumn].AsText();
}

CString MissingTableMessage(int database, const std::shared_ptr<CDbConnection>& connection, bool older,
                            const FileBeforeOpening& before)
{
    const auto& tables = database == INSPECTION_DATABASE ? kInspectionTables : kTemplateTables;
    for (const RequiredTable& table : tables) {
        // In an older file a missing table that the update creates is passed over; in a current
        // one every listed table must exist. The first one missing is named and the rest are not
        // looked at.
        if ((older && table.madeByUpdate) || connection->HasTable(table.name))
            continue;
        return FormatString(L"The data file %s is not a Moravel %s data file: it has no table %s. %s%s",
                            FileName(database), database == INSPECTION_DATABASE ? L"inspection" : L"template",
                            table.name, UnchangedText(database, before), kChooseOther);
    }
    return CString();
}

// Whether the open file passes the quick check, unless its bytes are those
// that passed before; fingerprint receives what they are now when they pass
// and the check could hold them still while they were read, else nothing.
bool PassesQuickCheck(CDbConnection& connection, const std::string& passedBefore, std::string& fingerprint,
                      CString& problem)
{
    fingerprint.clear();
    // The callback takes the fingerprint of the bytes as they are now, and its true result says
    // they are the ones that passed before.
    const bool passes = connection.QuickCheck(problem, [&] {
        fingerprint = connection.FileFingerprint();
        // An empty fingerprint means unknown, so two empty ones must not count as equal; otherwise
        // a file never checked would be taken as passed.
        return !fingerprint.empty() && fingerprint == passedBefore;
    });
    // The callback may have filled it before the check failed, and a damaged file's fingerprint
    // must not be remembered as one that passed.
    if (!passes)
        fingerprint.clear();
    return passes;
}

}  // namespace

DataVersionAge AgeOfDataVersion(const CString& version)
{
    if (version.CompareNoCase(kCurrentDataVersion) == 0)
        return DataVersionAge::Current;
    const std::vector<long> numbers = VersionNumbers(version);
    const std::vector<long> current = VersionNumbers(kCurrentDataVersion);
    // The lists are compared number by number, so with 5.0 as current "5.1" {5, 1}, "5.0.1" {5, 0,
    // 1} and "6" {6} are newer, while "4.9" and "5" are older. As numbers, 5.10 would rank above
    // 5.9, which a text comparison would get wrong. Text that is no version gives an empty list
    // and is older.
    return !numbers.empty() && numbers > current ? DataVersionAge::Newer : DataVersionAge::Older;
}

CString CheckDataFiles(const CheckedFingerprints& passedBefore, CheckedFingerprints& passedNow)
{
    // Cleared first, so an early return leaves entries only for files that have passed; the
    // template file's entry can be set even when the inspection file then fails.
    passedNow = {};
    std::shared_ptr<CDbConnection> connections[2];
    FileBeforeOpening before[2];
    for (int database : {TEMPLATE_DATABASE, INSPECTION_DATABASE}) {
        CString why;
        // Has to stay ahead of TryGetConnection, which lets the engine apply a journal it finds.
        before[database] = LookBeforeOpening(database);
        connections[database] = TryGetConnection(database, why);
        if (!connections[database])
            return FormatString(L"The data file %s cannot be opened.%s\n\n%s", FileName(database), kChooseOther, why);
        if (!PassesQuickCheck(*connections[database], passedBefore[database], passedNow[database], why))
            return FormatString(L"The data file %s is damaged and cannot be used. %s%s\n\n"
                                L"What the database engine found:\n%s",
                                FileName(database), UnchangedText(database, before[database]), kChooseOther, why);
    }
    const std::shared_ptr<CDbConnection>& templates = connections[TEMPLATE_DATABASE];
    // Without this test a file lacking Options would yield an empty version and pass for an older
    // one. Options heads the list of template tables, so it is the table the message names.
    if (!templates->HasTable(L"Options"))
        return MissingTableMessage(TEMPLATE_DATABASE, templates, false, before[TEMPLATE_DATABASE]);
    const CString version = StoredDataVersion(templates);
    const DataVersionAge age = AgeOfDataVersion(version);
    // Comes before the search for tables, so that a newer file is reported by its version and not
    // by a table it may no longer have.
    if (age == DataVersionAge::Newer) {
        CString unchanged = ChangedByTheEngine(TEMPLATE_DATABASE, before[TEMPLATE_DATABASE]);
        const CString inspections = ChangedByTheEngine(INSPECTION_DATABASE, before[INSPECTION_DATABASE]);
        // The general sentence is used only when neither file was changed. Otherwise the text
        // speaks of the changed file, or of both with a space between them.
        if (unchanged.IsEmpty() && inspections.IsEmpty())
            unchanged = L"Moravel has not changed them.";
        else if (!inspections.IsEmpty())
            unchanged += (unchanged.IsEmpty() ? L"" : L" ") + inspections;
        return FormatString(L"The data files were made by a newer version of Moravel: %s holds structure version %s, "
                            L"and this version works with %s and older. %s\n\nOpen them with the newer version, or "
                            L"choose other data files.",
                            FileName(TEMPLATE_DATABASE), version, kCurrentDataVersion, unchanged);
    }
    for (int database : {TEMPLATE_DATABASE, INSPECTION_DATABASE}) {
        // The version is stored only in the template file, and its age is applied to the
        // inspection file as well.
        const CString missing =
            MissingTableMessage(database, connections[database], age == DataVersionAge::Older, before[database]);
        if (!missing.IsEmpty())
            return missing;
    }
    return CString();
}

CheckedFingerprints CheckedFingerprintsAtEnd(const CheckedFingerprints& passedAtStart)
{
    CheckedFingerprints passed;
    for (int database : {TEMPLATE_DATABASE, INSPECTION_DATABASE}) {
        CString why;
        const std::shared_ptr<CDbConnection> connection = TryGetConnection(database, why);
        // The result can be ignored, because the entry is left empty unless the file passed; a
        // file that does not open keeps its empty entry too.
        if (connection)
            PassesQuickCheck(*connection, passedAtStart[database], passed[database], why);
    }
    return passed;
}
