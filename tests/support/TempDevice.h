// A fresh temporary device folder, made the device root for its lifetime and
// removed afterwards (the earlier root comes back). Files are addressed by
// host paths relative to the root: "My Documents/Template_Data.cdb".
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

class ScopedTempDevice {
public:
    ScopedTempDevice();
    ~ScopedTempDevice();
    ScopedTempDevice(const ScopedTempDevice&) = delete;
    ScopedTempDevice& operator=(const ScopedTempDevice&) = delete;

    const std::filesystem::path& Root() const { return m_root; }
    std::filesystem::path HostPath(std::string_view relative) const;
    bool Exists(std::string_view relative) const;
    // Makes the folders on the way; a failure fails the test.
    void WriteFile(std::string_view relative, std::string_view bytes) const;
    void MakeFolder(std::string_view relative) const;
    // The whole file; empty when it cannot be read.
    std::string ReadFile(std::string_view relative) const;

private:
    std::filesystem::path m_root;
    std::filesystem::path m_previousRoot;
};

class TempDeviceTest : public ::testing::Test {
protected:
    ScopedTempDevice device;
};
