/*
 * Gives a test a device folder of its own and puts the earlier one back at the end. The
 * constructor makes the folder and switches the global device root to it; the file helpers then
 * join their relative names to that folder. Failures to write are recorded as test failures, so
 * the helpers need no return value.
 */
#include "tests/support/TempDevice.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <system_error>

#include "platform/files/DeviceFolder.h"

namespace fs = std::filesystem;

namespace {

fs::path MakeTempFolder()
{
    const char* base = std::getenv("TMPDIR");
    // mkdtemp() replaces the X's in the string's own buffer, so the pattern is also the finished
    // name.
    std::string pattern = (fs::path(base && *base ? base : "/tmp") / "moravel-device-XXXXXX").string();
    if (!::mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a temporary device folder");
    return pattern;
}

}  // namespace

// The earlier root is read before the body sets the new one. If the folder cannot be made, the
// exception leaves the device root untouched.
ScopedTempDevice::ScopedTempDevice() : m_root(MakeTempFolder()), m_previousRoot(GetDeviceRoot())
{
    SetDeviceRoot(m_root);
}

ScopedTempDevice::~ScopedTempDevice()
{
    // The root is switched back first, so it does not name a folder that is being deleted.
    SetDeviceRoot(m_previousRoot);
    std::error_code ec;
    fs::remove_all(m_root, ec);
}

fs::path ScopedTempDevice::HostPath(std::string_view relative) const
{
    // The name must not start with a slash: joining an absolute path drops the root.
    return m_root / fs::path(relative);
}

bool ScopedTempDevice::Exists(std::string_view relative) const
{
    std::error_code ec;
    return fs::exists(HostPath(relative), ec);
}

void ScopedTempDevice::MakeFolder(std::string_view relative) const
{
    std::error_code ec;
    // A folder that already exists is no error.
    fs::create_directories(HostPath(relative), ec);
    if (ec)
        ADD_FAILURE() << "cannot make folder " << HostPath(relative) << ": " << ec.message();
}

void ScopedTempDevice::WriteFile(std::string_view relative, std::string_view bytes) const
{
    const fs::path path = HostPath(relative);
    std::error_code ec;
    fs::create_directories(path.parent_path(), ec);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // The flush brings out errors still held in the buffer; a file that could not be opened, for
    // want of its folder say, is caught here too.
    if (!out.flush())
        ADD_FAILURE() << "cannot write " << path;
}

std::string ScopedTempDevice::ReadFile(std::string_view relative) const
{
    std::error_code ec;
    // Opening a folder as a stream can succeed on Linux, so anything but a regular file is
    // answered with an empty text here.
    if (!fs::is_regular_file(HostPath(relative), ec))
        return {};
    std::ifstream in(HostPath(relative), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
