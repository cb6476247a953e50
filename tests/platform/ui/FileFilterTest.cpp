#include "platform/ui/FileFilter.h"

#include <gtest/gtest.h>

TEST(FileFilter, HandheldFiltersBecomeQtNameFilters)
{
    const std::pair<const wchar_t*, QStringList> cases[] = {
        {L"Text (*.txt)|*.txt|", {"Text (*.txt)"}},
        {L"Rich Text Format (*.rtf)|*.rtf|", {"Rich Text Format (*.rtf)"}},
        {L"Graphic Files (*.jpg;*.gif;*.bmp;*.2bp)|*.jpg; *.gif; *.bmp; *.2bp||",
         {"Graphic Files (*.jpg *.gif *.bmp *.2bp)"}},
        {L"Pocket Access Files (*.cdb)|*.cdb|All Files (*.*)|*.*||", {"Pocket Access Files (*.cdb)", "All Files (*)"}},
        // The description's own pattern list gives way to the real one.
        {L"Pictures (*.jpeg)|*.jpg|", {"Pictures (*.jpg)"}},
        {L"Pictures|*.jpg|", {"Pictures (*.jpg)"}},
        // Without the closing bar the last pair still counts.
        {L"Text (*.txt)|*.txt", {"Text (*.txt)"}},
        // The empty description ends the list; pairs without patterns drop.
        {L"Text (*.txt)|*.txt||Ignored|*.x|", {"Text (*.txt)"}},
        {L"Nothing|; |Text|*.txt|", {"Text (*.txt)"}},
        {L"Lonely description", {}},
        {L"", {}},
    };
    for (const auto& [filter, expected] : cases)
        EXPECT_EQ(expected, ToQtNameFilters(filter)) << CString(filter).ToUtf8();
}
