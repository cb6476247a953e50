#include "platform/ui/FatalStop.h"

#include <cstdio>
#include <gtest/gtest.h>

#include "platform/ui/MessageBox.h"
#include "platform/ui/UiHook.h"
#include "tests/support/ScriptedUi.h"

namespace {

// Says on stderr which box it was asked for, since the process ends before a
// test could look at what a scripted hook recorded.
class BoxReportingUi : public ScriptedUi {
public:
    int MessageBox(QWidget* owner, const CString& text, const CString& caption, UINT flags) override
    {
        std::fprintf(stderr, "box caption=%s flags=0x%x\n", caption.ToUtf8().c_str(), flags);
        return ScriptedUi::MessageBox(owner, text, caption, flags);
    }
};

}  // namespace

TEST(FatalStopDeathTest, ShowsAStopBoxWritesTheTextAndEndsWithFailure)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            BoxReportingUi ui;
            FatalStop(L"Error creating table: Step \nMoravel is unable to recover.", L"Moravel");
        },
        ::testing::ExitedWithCode(1),
        "Error creating table: Step \n"
        "Moravel is unable to recover.\n"
        "box caption=Moravel flags=0x10\n");
}
