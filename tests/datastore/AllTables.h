// Every table record class of both databases, for the tests that run the
// same check on each of them.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "datastore/TableRecordset.h"

struct TableClass {
    std::string name;
    std::function<std::unique_ptr<CTableRecordset>()> make;
};

// The 24 classes of the inspection, template, picklist, rating and staging tables.
const std::vector<TableClass>& RecordTableClasses();
// Those and the options and both counter tables: all 27.
std::vector<TableClass> AllTableClasses();
