/*
 * Lowers only the soft file-size limit and keeps the hard one, so the destructor can restore the
 * saved limit without privileges.
 */
#include "tests/support/FileRoom.h"

#include <gtest/gtest.h>

#include <csignal>

FileRoom::FileRoom(rlim_t room)
{
    ::getrlimit(RLIMIT_FSIZE, &m_saved);
    m_handler = std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{room, m_saved.rlim_max};
    EXPECT_EQ(::setrlimit(RLIMIT_FSIZE, &limit), 0);
}

FileRoom::~FileRoom()
{
    ::setrlimit(RLIMIT_FSIZE, &m_saved);
    std::signal(SIGXFSZ, m_handler);
}
