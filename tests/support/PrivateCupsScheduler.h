// A CUPS scheduler of the test's own: its configuration, spool, logs and
// socket in a temporary folder, its queues raw ones that print to /dev/null,
// each taking jobs or not. While it lives, this process's print requests (Qt's
// and libcups's) go to its socket; no system queue is touched.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

struct CupsQueue {
    std::string name;
    bool acceptsJobs = true;
};

class PrivateCupsScheduler {
public:
    explicit PrivateCupsScheduler(std::vector<CupsQueue> queues);
    ~PrivateCupsScheduler();
    PrivateCupsScheduler(const PrivateCupsScheduler&) = delete;
    PrivateCupsScheduler& operator=(const PrivateCupsScheduler&) = delete;

    // Starts the scheduler and waits until it answers; false with the reason
    // in Error() when it does not.
    bool Start();
    // Stops it, as a scheduler that goes away after the print dialog; the
    // print requests still go to its (now dead) socket.
    void Stop();
    bool Running() const { return m_process > 0; }

    const std::string& Error() const { return m_error; }
    // What the scheduler logged, for the message of a failed test.
    std::string Log() const;

private:
    void WriteConfiguration() const;
    bool WaitUntilAnswering();

    std::vector<CupsQueue> m_queues;
    std::filesystem::path m_folder;
    std::filesystem::path m_socket;
    pid_t m_process = 0;
    std::string m_error;
};
