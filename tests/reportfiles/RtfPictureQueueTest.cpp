// Deferred picture data keep their place in the file, whichever is done first.
#include <gtest/gtest.h>

#include <future>

#include "reportfiles/RtfPictureQueue.h"

namespace {

TEST(RtfPictureQueueTest, DataAndTheBytesAfterThemComeOutInTheOrderWritten)
{
    RtfPictureQueue queue;
    std::promise<std::string> first, second;
    queue.Add(first.get_future());
    queue.Append("{after one}");
    queue.Add(second.get_future());
    queue.Append("{after two}");

    std::string out = "start ";
    second.set_value("BB");  // the later picture is done first: nothing may pass the earlier one
    queue.TakeReady(out, false);
    EXPECT_EQ(out, "start ");
    first.set_value("AA");
    queue.TakeReady(out, false);
    EXPECT_EQ(out, "start AA{after one}BB{after two}");
    EXPECT_TRUE(queue.IsEmpty());
}

TEST(RtfPictureQueueTest, WaitingTakesEveryPicture)
{
    RtfPictureQueue queue;
    queue.Add(std::async(std::launch::async, [] { return std::string("0a0b"); }));
    queue.Append(" }");
    std::string out;
    queue.TakeReady(out, true);
    EXPECT_EQ(out, "0a0b }");
    EXPECT_TRUE(queue.IsEmpty());
}

}  // namespace
