// A fresh database file in a temporary folder, opened through the engine.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/database/DbConnection.h"
#include "tests/support/TempDevice.h"

// Makes a database file holding what `sql` creates (empty text: a file with
// no tables) with the plain engine, outside our layer.
void MakeDatabaseFile(const std::filesystem::path& file, const std::string& sql);

class EngineTest : public ::testing::Test {
protected:
    // Creates the file and opens a connection to it.
    std::shared_ptr<CDbConnection> OpenWith(const std::string& sql);
    std::filesystem::path File() const { return device.Root() / "test.cdb"; }

    ScopedTempDevice device;
};
