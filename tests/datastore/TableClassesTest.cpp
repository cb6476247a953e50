// Checks run on every table class: text round trips, and the structure
// check on the starter databases the build makes.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/datastore/AllTables.h"
#include "tests/datastore/SchemaFixture.h"

namespace {

// Runs the same checks over a list of table classes, each parameter carrying a name and a make
// function that builds a fresh recordset. The text test writes one row through one object and
// reads it back through another, so the values must pass through the database. The starter test
// first puts the built databases in place of the host files, then lets the classes open them and
// compares columns with bindings. Both tests walk the linked list of bindings that a table object
// holds.
class TableClassTest : public SchemaTest, public ::testing::WithParamInterface<TableClass> {};

// Quotes, percent signs, backslashes, a format directive, a line end and
// letters from outside Latin-1, with the column's position after them so no
// two columns hold the same text.
CString AwkwardText(int position)
{
    // The doubled percent signs come out single, so position 3 stores a literal %d and ends in
    // "#3". A layer that formatted the text a second time would change it.
    return FormatString(L"O'Brien \"%s\" 100%% C:\\dir\\ %%d\r\nnaïve Ελλάδα 日本 😀 #%d", L"Ned", position);
}

// The pointers follow binding order, so two objects of one class give lists that pair up by index.
// They point into the table object and are valid only while it lives.
std::vector<CString*> TextMembers(CTableRecordset& table)
{
    std::vector<CString*> members;
    for (CColumnBinding* b = table.m_pFirstBinding; b; b = b->m_pNext)
        if (b->m_vt == VT_BSTR)
            members.push_back(static_cast<CString*>(b->m_pMember));
    return members;
}

TEST_P(TableClassTest, EveryTextColumnKeepsAwkwardTextExactly)
{
    std::unique_ptr<CTableRecordset> writer = GetParam().make();
    // AddNew has to come before the members are filled, because it resets text to empty.
    writer->AddNew();
    std::vector<CString*> written = TextMembers(*writer);
    for (size_t i = 0; i < written.size(); ++i)
        *written[i] = AwkwardText(static_cast<int>(i));
    ASSERT_TRUE(writer->Update());

    std::unique_ptr<CTableRecordset> reader = GetParam().make();
    ASSERT_TRUE(reader->Open());
    ASSERT_EQ(reader->GetRecordCount(), 1);
    reader->GetRow(0);
    std::vector<CString*> read = TextMembers(*reader);
    // Guards the index below, which is used on both lists.
    ASSERT_EQ(read.size(), written.size());
    for (size_t i = 0; i < read.size(); ++i)
        EXPECT_EQ(read[i]->ToUtf8(), AwkwardText(static_cast<int>(i)).ToUtf8()) << "text column " << i;
}

INSTANTIATE_TEST_SUITE_P(RecordTables, TableClassTest, ::testing::ValuesIn(RecordTableClasses()),
                         [](const ::testing::TestParamInfo<TableClass>& info) { return info.param.name; });

class StarterDatabasesTest : public DataStoreTest {
protected:
    // Runs before SetUp and before the test body, so the copies are in place when a table first
    // opens its database.
    StarterDatabasesTest()
    {
#ifdef MORAVEL_STARTER_DIR
        const std::filesystem::path documents = std::filesystem::path(MORAVEL_STARTER_DIR) / "My Documents";
        for (int database : {TEMPLATE_DATABASE, INSPECTION_DATABASE}) {
            const std::filesystem::path starter =
                documents / (database == TEMPLATE_DATABASE ? "Template_Data.cdb" : "Inspection_Data.cdb");
            // With an error code the copy does not throw; a failure is reported with the file's
            // name and the loop goes on.
            std::error_code error;
            std::filesystem::copy_file(starter, HostFile(database), std::filesystem::copy_options::overwrite_existing,
                                       error);
            EXPECT_FALSE(error) << starter << ": " << error.message();
        }
#endif
    }
    long long ColumnsOf(const CTableRecordset& table)
    {
        return QueryInteger(table.GetDatabase(),
                            "SELECT COUNT(*) FROM pragma_table_info('" + table.m_strTableName.ToUtf8() + "')");
    }
    std::string ColumnName(const CTableRecordset& table, int position)
    {
        // cid counts from 0, as the bindings' ordinals do.
        return QueryText(table.GetDatabase(), "SELECT name FROM pragma_table_info('" + table.m_strTableName.ToUtf8() +
                                                  "') WHERE cid = " + std::to_string(position));
    }
};

TEST_F(StarterDatabasesTest, EveryTableClassFindsItsWholeStructure)
{
#ifndef MORAVEL_STARTER_DIR
    GTEST_SKIP() << "this build makes no starter databases";
#else
    const std::vector<TableClass> classes = AllTableClasses();
    // Without a fixed count, a class dropped from the list would go unnoticed, and an empty list
    // would pass the loop.
    ASSERT_EQ(classes.size(), 27u);
    for (const TableClass& tableClass : classes) {
        std::unique_ptr<CTableRecordset> table = tableClass.make();
        EXPECT_TRUE(table->OpenOrCreate()) << tableClass.name;
        EXPECT_EQ(ColumnsOf(*table), table->m_nBindings) << tableClass.name << ": the check had to change the table";
        // Columns of one type in the wrong order pass the type check; their names do not.
        for (const CColumnBinding* b = table->m_pFirstBinding; b; b = b->m_pNext) {
            // A binding without a name is covered by the count above only.
            if (b->m_strName.IsEmpty())
                continue;
            EXPECT_EQ(ColumnName(*table, b->m_nOrdinal), b->m_strName.ToUtf8())
                << tableClass.name << " " << b->m_nOrdinal;
        }
    }
#endif
}

}  // namespace
