/*
 * Forks a child that exits at once and waits for it, so no zombie keeps the returned id alive.
 */
#include "tests/support/EndedProcess.h"

#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

pid_t EndedProcessId()
{
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(0);
    EXPECT_GT(child, 0) << "no child process";
    int status = 0;
    ::waitpid(child, &status, 0);
    return child;
}
