// A process id that no running process has: that of a child that exited at
// once, for files named by a writer that has gone.
#pragma once

#include <sys/types.h>

pid_t EndedProcessId();
