/*
 * Builds import files as Windows-1252 bytes, runs the import on them and looks at the staged rows
 * through SQL. The starter databases are installed before a test begins, and the helpers then
 * query the inspection database. ExpectStagedWholeOrRefused compares the state before and after an
 * import, so it can follow earlier ones in the same test.
 */
#include "tests/exchange/ImportFixture.h"

#include "datastore/Connections.h"
#include "datastore/TableRecordset.h"
#include "exchange/InspectionImport.h"
#include "platform/codepage/CodePage.h"
#include "tests/support/DeviceDatabases.h"

ImportTest::ImportTest()
{
    InstallStarterDatabases(device);
}

ImportTest::~ImportTest()
{
    // This body runs before the base class is destroyed, so the connections are closed while the
    // device folder still exists.
    CloseThreadConnections();
}

std::string ImportTest::Record(std::initializer_list<std::wstring> kindAndFields)
{
    std::string bytes;
    for (const std::wstring& piece : kindAndFields)
        bytes += WideToAnsi(piece) + '\xA4';
    return bytes + '\xA7';
}

std::string ImportTest::NumberedRecord(const std::wstring& kind, int fields, const std::wstring& prefix)
{
    // For the kind "STEP" and 2 fields this gives STEP, v1 and v2, each followed by 0xA4, and 0xA7
    // at the end. With 0 fields the kind stands alone.
    std::string bytes = WideToAnsi(kind) + '\xA4';
    for (int i = 1; i <= fields; ++i)
        bytes += WideToAnsi(prefix + std::to_wstring(i)) + '\xA4';
    return bytes + '\xA7';
}

std::string ImportTest::Banner()
{
    return Record({L"Velmora Export File"});
}

std::string ImportTest::Company()
{
    return Record({L"INSPECTIONCOMPANY", L"<InspectionCompany Name= \"Acme\" />"});
}

void ImportTest::ImportFile(const std::string& bytes)
{
    device.WriteFile("My Documents/in.rtf", bytes);
    ui.QueueFile(L"\\My Documents\\in.rtf");
    ImportInspectionFile();
}

namespace {

CDbValue QueryFirst(const std::string& sql)
{
    CDbValue value;
    EXPECT_EQ(GetConnection(INSPECTION_DATABASE)->QueryValue(CString::FromUtf8(sql), {}, value), S_OK) << sql;
    return value;
}

}  // namespace

long long ImportTest::Count(const std::string& table, const std::string& where)
{
    return QueryFirst("SELECT COUNT(*) FROM " + table + " WHERE " + where).AsInteger();
}

std::string ImportTest::Text(const std::string& sql)
{
    return QueryFirst(sql).AsText().ToUtf8();
}

void ImportTest::RunSql(const std::string& sql)
{
    ASSERT_EQ(GetConnection(INSPECTION_DATABASE)->Run(CString::FromUtf8(sql)), S_OK) << sql;
}

void ImportTest::ExpectStagedWholeOrRefused(const std::string& bytes)
{
    const size_t messages = ui.Messages().size();
    const long long before = Count("MERGE_Inspection") + Count("MERGE_Category") + Count("MERGE_Step");
    const bool staged = ImportInspectionBytes(bytes);
    const long long after = Count("MERGE_Inspection") + Count("MERGE_Category") + Count("MERGE_Step");
    if (staged) {
        EXPECT_EQ(ui.Messages().size(), messages);
    } else {
        EXPECT_EQ(ui.Messages().size(), messages + 1);
        EXPECT_EQ(after, before);
    }
    // Parents are checked after a refusal too; a row whose parent is not staged fails in either
    // case.
    EXPECT_EQ(Count("MERGE_Category", "InspectionID NOT IN (SELECT InspectionID FROM MERGE_Inspection)"), 0);
    EXPECT_EQ(Count("MERGE_Step", "CategoryID NOT IN (SELECT CategoryID FROM MERGE_Category)"), 0);
}
