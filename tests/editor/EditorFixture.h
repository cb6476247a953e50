// A temporary device folder holding copies of the starter databases, with
// the program's paths pointing at them and a scripted ui.
#pragma once

#include <string>

#include "datastore/TableRecordset.h"
#include "platform/database/DbValue.h"
#include "tests/support/DeviceDatabases.h"
#include "tests/support/ScriptedUi.h"
#include "tests/support/TempDevice.h"

class EditorTest : public TempDeviceTest {
protected:
    EditorTest();
    ~EditorTest() override;

    // Plain SQL on a database's file, outside the recordset layer.
    void RunSql(int database, const std::string& sql);
    // One statement as it is (a trigger's body holds ";").
    void RunStatement(int database, const std::string& sql);
    CDbValue QueryValue(int database, const std::string& sql);
    long long QueryInteger(int database, const std::string& sql) { return QueryValue(database, sql).AsInteger(); }
    std::string QueryText(int database, const std::string& sql) { return QueryValue(database, sql).AsText().ToUtf8(); }

    ScriptedUi ui;
};
