// The import on the starter databases of a fresh device folder: export files
// built record by record, imported through the command, and the staged rows
// counted.
#pragma once

#include <initializer_list>
#include <string>

#include "tests/support/ScriptedUi.h"
#include "tests/support/TempDevice.h"

class ImportTest : public TempDeviceTest {
protected:
    ImportTest();
    ~ImportTest() override;

    // One record of Windows-1252 bytes: the kind and each field, each ended by
    // 0xA4, then 0xA7.
    static std::string Record(std::initializer_list<std::wstring> kindAndFields);
    // A record of that kind with fields "<prefix>1" to "<prefix>n".
    static std::string NumberedRecord(const std::wstring& kind, int fields, const std::wstring& prefix = L"v");
    static std::string Banner();
    static std::string Company();
    static std::string Inspection(int fields = 19) { return NumberedRecord(L"INSPECTION", fields); }
    static std::string Category(int fields = 8) { return NumberedRecord(L"CATEGORY", fields); }
    static std::string Step(int fields = 15) { return NumberedRecord(L"STEP", fields); }

    // Stores the bytes as "\My Documents\in.rtf" and runs Import Inspection on it.
    void ImportFile(const std::string& bytes);
    // Imports the bytes: either whole inspections are staged, every category and
    // step with its parent, and nothing is said; or the file is refused with one
    // message and nothing is staged.
    void ExpectStagedWholeOrRefused(const std::string& bytes);
    long long Count(const std::string& table, const std::string& where = "1");
    std::string Text(const std::string& sql);
    void RunSql(const std::string& sql);

    ScriptedUi ui;
};
