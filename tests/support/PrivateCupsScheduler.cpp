/*
 * Runs a cupsd of its own as a child process in a temporary folder and points libcups at its
 * socket. Start() writes the configuration, spawns the program and polls the socket; the server
 * name is set for this process after a connection has succeeded. m_process is the state the
 * methods share: above zero while there is a child to reap, zero again once it has been reaped.
 * Stop() ends the child but leaves the folder and the server name, which the destructor clears.
 */
#include "tests/support/PrivateCupsScheduler.h"

#include <cups/cups.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <thread>

namespace fs = std::filesystem;

namespace {

constexpr const char* kScheduler = "/usr/sbin/cupsd";

void WriteText(const fs::path& file, const std::string& text)
{
    // The temporary stream closes at the end of the statement, so the whole text is in the file
    // before the scheduler is spawned to read it.
    std::ofstream(file) << text;
}

// Tells whether something listens on the socket by connecting and closing again, without sending a
// request.
bool Answers(const fs::path& socketPath)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The address starts zeroed and the copy stops one byte short of the field, so the path stays
    // terminated.
    std::strncpy(address.sun_path, socketPath.c_str(), sizeof address.sun_path - 1);
    const bool connected = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);
    return connected;
}

}  // namespace

PrivateCupsScheduler::PrivateCupsScheduler(std::vector<CupsQueue> queues) : m_queues(std::move(queues))
{
    // A short path: a socket's name holds 107 bytes at most.
    char folder[] = "/tmp/moravel-cups-XXXXXX";
    // mkdtemp() writes the final name into the array itself and makes the folder for its owner
    // alone, hence the wider permissions below. When it fails m_folder stays empty, which Start()
    // reports.
    if (::mkdtemp(folder)) {
        m_folder = folder;
        // The scheduler runs its jobs' programs as another user.
        fs::permissions(m_folder, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                      fs::perms::others_read | fs::perms::others_exec);
    }
    m_socket = m_folder / "cups.sock";
}

PrivateCupsScheduler::~PrivateCupsScheduler()
{
    // The scheduler has to end before its folder is removed, because its logs, spool and socket
    // lie there.
    Stop();
    ::cupsSetServer(nullptr);
    ::unsetenv("CUPS_SERVER");
    // With an error code remove_all() reports a failure instead of throwing out of the destructor.
    std::error_code ignored;
    if (!m_folder.empty())
        fs::remove_all(m_folder, ignored);
}

void PrivateCupsScheduler::WriteConfiguration() const
{
    // The folders come first, since an ofstream does not make them; "conf/ppd" brings "conf" along
    // for the three files written below.
    for (const char* sub : {"conf/ppd", "spool/tmp", "cache", "state", "log"})
        fs::create_directories(m_folder / sub);
    const std::string root = m_folder.string();
    // The one Listen line names the socket, so no network port is opened. No authentication and
    // "Allow all" let the test's requests through without a password.
    WriteText(m_folder / "conf/cupsd.conf", "Listen " + m_socket.string() +
                                                "\nLogLevel info\nBrowsing Off\nWebInterface No\n"
                                                "DefaultAuthType None\n"
                                                "<Location />\nOrder allow,deny\nAllow all\n</Location>\n"
                                                "<Policy default>\n<Limit All>\nOrder allow,deny\nAllow all\n"
                                                "</Limit>\n</Policy>\n");
    WriteText(m_folder / "conf/cups-files.conf", "ServerRoot " + root + "/conf\nRequestRoot " + root +
                                                     "/spool\nTempDir " + root + "/spool/tmp\nCacheDir " + root +
                                                     "/cache\nStateDir " + root + "/state\nAccessLog " + root +
                                                     "/log/access_log\nErrorLog " + root + "/log/error_log\nPageLog " +
                                                     root + "/log/page_log\nPrintcap " + root +
                                                     "/printcap\nServerBin /usr/lib/cups\n"
                                                     "DataDir /usr/share/cups\nFileDevice Yes\n");
    std::string printers;
    // A queue with acceptsJobs false is still listed, but refuses jobs, so a test can choose it
    // and see the print fail.
    for (const CupsQueue& queue : m_queues)
        printers += "<Printer " + queue.name + ">\nState Idle\nAccepting " + (queue.acceptsJobs ? "Yes" : "No") +
                    "\nDeviceURI file:///dev/null\n</Printer>\n";
    WriteText(m_folder / "conf/printers.conf", printers);
}

bool PrivateCupsScheduler::Start()
{
    m_error.clear();
    if (m_folder.empty()) {
        m_error = "no temporary folder for the scheduler";
        return false;
    }
    if (::access(kScheduler, X_OK) != 0) {
        m_error = std::string(kScheduler) + " is not installed (scripts/install-deps installs cups)";
        return false;
    }
    // A second call while the child runs changes nothing. After Stop() a call writes the files
    // again and spawns a new child in the same folder.
    if (Running())
        return true;
    WriteConfiguration();
    const std::string server = (m_folder / "conf/cupsd.conf").string();
    const std::string files = (m_folder / "conf/cups-files.conf").string();
    // "-f" keeps cupsd in the foreground; otherwise it would fork away and the spawned process
    // would end, which WaitUntilAnswering() takes for a stopped scheduler. The pointers lead into
    // server and files, which must live until the spawn.
    const char* argv[] = {kScheduler, "-f", "-c", server.c_str(), "-s", files.c_str(), nullptr};
    pid_t process = 0;
    // posix_spawn() returns the error number itself, so anything but 0 is a failure.
    if (::posix_spawn(&process, kScheduler, nullptr, nullptr, const_cast<char* const*>(argv), environ) != 0) {
        m_error = "the scheduler could not be started";
        return false;
    }
    // Set before the wait, because WaitUntilAnswering() and Stop() both work on m_process.
    m_process = process;
    if (!WaitUntilAnswering())
        return false;
    ::setenv("CUPS_SERVER", m_socket.c_str(), 1);
    ::cupsSetServer(m_socket.c_str());  // libcups keeps the server it found first
    return true;
}

bool PrivateCupsScheduler::WaitUntilAnswering()
{
    // The steady clock is not moved by changes of the system time, so the limit stays 30 seconds.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (std::chrono::steady_clock::now() < deadline) {
        if (Answers(m_socket))
            return true;
        int status = 0;
        // With WNOHANG the call gives 0 while the child runs and its pid once it has ended and
        // been reaped. The pid may then be given to another process, so it is cleared before
        // anything can signal it.
        if (::waitpid(m_process, &status, WNOHANG) == m_process) {
            m_process = 0;
            m_error = "the scheduler stopped at once:\n" + Log();
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    m_error = "the scheduler did not answer within 30 seconds:\n" + Log();
    // The log is copied into the message first; stopping the child then makes Running() false, so
    // a later Start() tries afresh.
    Stop();
    return false;
}

void PrivateCupsScheduler::Stop()
{
    // Without this test a zero m_process would reach kill(), where pid 0 means the whole process
    // group, the test itself included.
    if (!Running())
        return;
    ::kill(m_process, SIGTERM);
    int status = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // Polls every 10 milliseconds for up to 10 seconds after SIGTERM. Past that SIGKILL is sent,
    // which a process cannot catch, so the wait that follows may block. Either way the child is
    // reaped and leaves no zombie.
    while (::waitpid(m_process, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            ::kill(m_process, SIGKILL);
            ::waitpid(m_process, &status, 0);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    m_process = 0;
}

std::string PrivateCupsScheduler::Log() const
{
    // A log that does not exist yet gives an empty text.
    std::ifstream log(m_folder / "log/error_log");
    std::ostringstream text;
    text << log.rdbuf();
    return text.str();
}
