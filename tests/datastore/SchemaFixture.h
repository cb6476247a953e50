// Both databases with their full schema and no rows, and helpers that read a
// table object's current result one member at a time.
#pragma once

#include <string>
#include <vector>

#include "tests/datastore/DataStoreFixture.h"

class SchemaTest : public DataStoreTest {
protected:
    SchemaTest()
    {
        LoadSchema(TEMPLATE_DATABASE);
        LoadSchema(INSPECTION_DATABASE);
    }
};

// One member over every row of the current result, in result order.
template <typename Table, typename Owner>
std::vector<std::string> Texts(Table& table, CString Owner::*member)
{
    std::vector<std::string> values;
    for (int i = 0; i < table.GetRecordCount(); ++i) {
        table.GetRow(i);
        values.push_back((table.*member).ToUtf8());
    }
    return values;
}

template <typename Table, typename Owner>
std::vector<int> Numbers(Table& table, int Owner::*member)
{
    std::vector<int> values;
    for (int i = 0; i < table.GetRecordCount(); ++i) {
        table.GetRow(i);
        values.push_back(table.*member);
    }
    return values;
}
