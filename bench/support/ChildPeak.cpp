#include "bench/support/ChildPeak.h"

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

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
    char reply[64] = {};
    const ssize_t got = spawned == 0 ? ::read(pipeFds[0], reply, sizeof reply - 1) : -1;
    ::close(pipeFds[0]);
    if (spawned != 0)
        return false;
    int status = 0;
    rusage usage{};
    ::wait4(child, &status, 0, &usage);
    if (got <= 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return false;
    result.made = std::atoll(reply);
    result.megabytes = usage.ru_maxrss / 1024.0;
    return true;
}
