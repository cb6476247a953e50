/*
 * Measures a case's memory in a second process and passes the result back through a pipe.
 * RunChildCase starts the program with its standard output on the pipe, and ReportChildCase, in
 * that child, prints the one line it parses.
 */
#include "bench/support/ChildPeak.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>

bool RunChildCase(const char* program, const std::string& argument, ChildPeak& result)
{
    char* argv[] = {const_cast<char*>(program), const_cast<char*>(argument.c_str()), nullptr};
    int pipeFds[2];
    if (::pipe(pipeFds) != 0)
        return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    pid_t child = 0;
    const int spawned = posix_spawn(&child, program, &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeFds[1]);
    // The parent's own write end is closed by now, so a child that exits silently ends this read
    // instead of blocking it. The last byte stays zero for sscanf.
    char reply[64] = {};
    const ssize_t got = spawned == 0 ? ::read(pipeFds[0], reply, sizeof reply - 1) : -1;
    ::close(pipeFds[0]);
    if (spawned != 0)
        return false;
    int status = 0;
    ::waitpid(child, &status, 0);
    long long made = 0, peakKilobytes = 0;
    if (got <= 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0 ||
        std::sscanf(reply, "%lld %lld", &made, &peakKilobytes) != 2 || peakKilobytes <= 0)
        return false;
    result.made = made;
    // The kernel reports kilobytes: 204800 becomes 200.0.
    result.megabytes = peakKilobytes / 1024.0;
    return true;
}

void ReportChildCase(long long made)
{
    long long peakKilobytes = 0;
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0)
            peakKilobytes = std::atoll(line.c_str() + 6);
    std::printf("%lld %lld\n", made, peakKilobytes);
    std::fflush(stdout);
}
