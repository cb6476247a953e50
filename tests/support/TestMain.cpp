// Shared main of every test binary: a QApplication on the offscreen platform,
// and the engine's file writes counted so that a test can make one fail.
#include <QApplication>
#include <cstdlib>
#include <gtest/gtest.h>

#include "platform/database/DbWriteFault.h"

int main(int argc, char** argv)
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    DbWriteFault::Install();
    return RUN_ALL_TESTS();
}
