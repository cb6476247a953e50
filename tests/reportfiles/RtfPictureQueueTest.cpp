// Pictures made on worker threads keep their places in the file, whichever
// is done first; a picture that cannot be made is left out with its place,
// or leaves the bytes given to stand in for it;
// only a few are in hand at once, whatever the number of cores.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <future>
#include <thread>

#include "reportfiles/RtfPictureQueue.h"

namespace {

std::future<std::optional<std::string>> Made(std::optional<std::string> data)
{
    std::promise<std::optional<std::string>> made;
    made.set_value(std::move(data));
    return made.get_future();
}

// A picture's place: its row around its data, and what follows it.
void AddPicture(RtfPictureQueue& queue, const CString& file, std::future<std::optional<std::string>> data,
                std::string& out)
{
    queue.BeginPicture(file, out);
    queue.Append("{row ");
    queue.SetData(std::move(data));
    queue.Append(" row}");
    queue.EndPicture();
}

TEST(RtfPictureQueueTest, PlacesAndTheBytesAfterThemComeOutInTheOrderWritten)
{
    RtfPictureQueue queue;
    std::promise<std::optional<std::string>> first, second;
    std::string out = "start ";
    AddPicture(queue, L"one", first.get_future(), out);
    queue.Append("{after one}");
    AddPicture(queue, L"two", second.get_future(), out);
    queue.Append("{after two}");

    second.set_value("BB");  // the later picture is done first: nothing may pass the earlier one
    queue.TakeReady(out, false);
    EXPECT_EQ(out, "start ");
    first.set_value("AA");
    queue.TakeReady(out, false);
    EXPECT_EQ(out, "start {row AA row}{after one}{row BB row}{after two}");
    EXPECT_TRUE(queue.IsEmpty());
    EXPECT_TRUE(queue.TakeLeftOut().empty());
}

TEST(RtfPictureQueueTest, WaitingTakesEveryPicture)
{
    RtfPictureQueue queue;
    std::string out;
    AddPicture(queue, L"one", std::async(std::launch::async, [] { return std::optional<std::string>("0a0b"); }), out);
    queue.Append(" }");
    queue.TakeReady(out, true);
    EXPECT_EQ(out, "{row 0a0b row} }");
    EXPECT_TRUE(queue.IsEmpty());
}

// Its row goes with it; what follows stays, and its file is named once.
TEST(RtfPictureQueueTest, APictureThatCannotBeMadeIsLeftOutWithItsPlace)
{
    RtfPictureQueue queue;
    std::string out;
    AddPicture(queue, L"good", Made("AA"), out);
    queue.Append("{after good}");
    AddPicture(queue, L"bad", Made(std::nullopt), out);
    queue.Append("{after bad}");
    queue.TakeReady(out, true);
    EXPECT_EQ(out, "{row AA row}{after good}{after bad}");
    EXPECT_EQ(queue.TakeLeftOut(), std::vector<CString>{L"bad"});
    EXPECT_TRUE(queue.TakeLeftOut().empty());
}

// Given bytes to stand in for its data, the place stays with them; the
// file is still named.
TEST(RtfPictureQueueTest, APictureThatCannotBeMadeLeavesWhatStandsInForIt)
{
    RtfPictureQueue queue;
    std::string out;
    queue.BeginPicture(L"bad", out);
    queue.Append("{row ");
    queue.SetData(Made(std::nullopt), std::string("{named bad}"));
    queue.Append(" row}");
    queue.EndPicture();
    AddPicture(queue, L"good", Made("AA"), out);
    queue.TakeReady(out, true);
    EXPECT_EQ(out, "{row {named bad} row}{row AA row}");
    EXPECT_EQ(queue.TakeLeftOut(), std::vector<CString>{L"bad"});
}

// A place still being written is not taken, even when its data are done.
TEST(RtfPictureQueueTest, AnOpenPlaceWaitsForItsEnd)
{
    RtfPictureQueue queue;
    std::string out;
    queue.BeginPicture(L"one", out);
    queue.Append("{row ");
    queue.SetData(Made("AA"));
    queue.TakeReady(out, true);
    EXPECT_EQ(out, "");
    queue.Append(" row}");
    queue.EndPicture();
    queue.TakeReady(out, false);
    EXPECT_EQ(out, "{row AA row}");
}

// Pictures slow to make, begun one after another as fast as a writer can:
// beginning one more waits for the oldest, so the pictures in hand (begun
// and not yet in the output) never pass the bound, however many cores the
// machine has.
TEST(RtfPictureQueueTest, OnlyAFewPicturesAreInHandWhateverTheCores)
{
    RtfPictureQueue queue;
    std::string out;
    size_t mostInHand = 0;
    const size_t pictures = 6 * RtfPictureQueue::kPicturesInHand + 8;
    for (size_t i = 0; i < pictures; ++i) {
        AddPicture(queue, L"photo",
                   std::async(std::launch::async,
                              [] {
                                  std::this_thread::sleep_for(std::chrono::milliseconds(5));
                                  return std::optional<std::string>("P");
                              }),
                   out);
        const size_t written = static_cast<size_t>(std::count(out.begin(), out.end(), 'P'));
        mostInHand = std::max(mostInHand, i + 1 - written);
    }
    queue.TakeReady(out, true);
    EXPECT_EQ(static_cast<size_t>(std::count(out.begin(), out.end(), 'P')), pictures);
    // Four camera photos being decoded and encoded again take about 100 MB.
    EXPECT_LE(mostInHand, 4u);
}

}  // namespace
