// Shared main of every test binary: a QApplication on the offscreen platform,
// and the engine's file writes counted so that a test can make one fail.
#include <QApplication>
#include <cstdlib>
#include <gtest/gtest.h>

#include "platform/database/DbWriteFault.h"

// Read by the sanitizers at start, in a sanitized build; in any other build
// nothing calls them. intercept_tls_get_addr=0: the leak checker of GCC 12
// with glibc 2.36 reads stale dynamic-TLS ranges of the plugins Qt loaded and
// unloaded and crashes at exit; leaks are still checked, less those of the
// third-party libraries that tests/lsan.supp names.
extern "C" const char* __asan_default_options();
extern "C" const char* __asan_default_options()
{
    return "detect_leaks=1:intercept_tls_get_addr=0";
}
extern "C" const char* __lsan_default_options();
extern "C" const char* __lsan_default_options()
{
    return "suppressions=" MORAVEL_LSAN_SUPPRESSIONS;
}

int main(int argc, char** argv)
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    DbWriteFault::Install();
    return RUN_ALL_TESTS();
}
