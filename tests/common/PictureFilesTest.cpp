/*
 * Checks how a picture file is found on the device, first by its place among the ".jpg" names of a
 * folder and then through the tags in a text. The fixture writes small files under "pics" in a
 * temporary device folder, and the lookups address them as device paths. A number that finds no
 * file gives the text "ERROR", and the tag lookups hand that same text on for a "Picture-N" tag.
 * The image type cases work on the path text alone, so they need no fixture.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "common/PictureFiles.h"
#include "tests/support/TempDevice.h"

namespace {

class NthJpegTest : public TempDeviceTest {
protected:
    // Every file holds just "x", so the lookups may go by name only and not by content.
    void AddFiles(std::initializer_list<const char*> names)
    {
        for (const char* name : names)
            device.WriteFile(std::string("pics/") + name, "x");
    }
    // n files "<prefix>NNN<suffix>", numbered from 0.
    void AddNumberedFiles(const char* prefix, int count, const char* suffix)
    {
        for (int i = 0; i < count; ++i) {
            char name[64];
            // Padding to three digits keeps text order equal to number order, so "p099" comes
            // before "p100".
            std::snprintf(name, sizeof name, "pics/%s%03d%s", prefix, i, suffix);
            device.WriteFile(name, "x");
        }
    }
};

TEST_F(NthJpegTest, CountsOnlyJpegNamesInCodeUnitOrder)
{
    // "B" (0x42) sorts before "a" (0x61) and "b" (0x62). Two names differ only in letter case, so
    // the host file system must keep them apart.
    AddFiles({"b.JPG", "a.jpg", "notes.txt", "c.jpeg", "B.jpg"});
    const CString folder = L"\\pics\\";
    EXPECT_EQ(NthJpeg(folder, 1).str(), L"\\pics\\B.jpg");
    EXPECT_EQ(NthJpeg(folder, 2).str(), L"\\pics\\a.jpg");
    EXPECT_EQ(NthJpeg(folder, 3).str(), L"\\pics\\b.JPG");
    EXPECT_EQ(NthJpeg(folder, 4).str(), L"ERROR");  // "c.jpeg" holds no ".jpg"
    EXPECT_EQ(NthJpeg(folder, 0).str(), L"ERROR");
    EXPECT_EQ(NthJpeg(folder, -1).str(), L"ERROR");
}

TEST_F(NthJpegTest, SortsBySixteenBitUnitsNotCodePoints)
{
    // U+1F600 is a surrogate pair (0xD83D ...) and so sorts before U+FF21.
    AddFiles({"\xEF\xBC\xA1.jpg", "\xF0\x9F\x98\x80.jpg"});
    // By code point 0x1F600 would come after 0xFF21; by units 0xD83D comes before it.
    EXPECT_EQ(NthJpeg(L"\\pics\\", 1).str(), std::wstring(L"\\pics\\") + L'\U0001F600' + L".jpg");
}

TEST_F(NthJpegTest, LooksAtTheFirst101NamesOnly)
{
    AddNumberedFiles("p", 150, ".jpg");
    // Numbering starts at p000, so picture 101 is "p100.jpg"; "p101.jpg" exists but lies past the
    // limit.
    EXPECT_EQ(NthJpeg(L"\\pics\\", 101).str(), L"\\pics\\p100.jpg");
    EXPECT_EQ(NthJpeg(L"\\pics\\", 102).str(), L"ERROR");
}

TEST_F(NthJpegTest, OtherNamesCountTowardsTheLimit)
{
    // These 101 names sort before "z.jpg" and use up the whole limit, although none of them is a
    // picture.
    AddNumberedFiles("a", 101, ".txt");
    AddFiles({"z.jpg"});
    EXPECT_EQ(NthJpeg(L"\\pics\\", 1).str(), L"ERROR");
}

TEST_F(NthJpegTest, MissingEmptyOrUnterminatedFolderGivesError)
{
    EXPECT_EQ(NthJpeg(L"\\nowhere\\", 1).str(), L"ERROR");
    device.MakeFolder("empty");
    EXPECT_EQ(NthJpeg(L"\\empty\\", 1).str(), L"ERROR");
    AddFiles({"a.jpg"});
    // The folder has to end in a backslash, even when it exists and holds pictures.
    EXPECT_EQ(NthJpeg(L"\\pics", 1).str(), L"ERROR");
    // A drive prefix still reaches the folder and stays in the returned path.
    EXPECT_EQ(NthJpeg(L"C:\\pics\\", 1).str(), L"C:\\pics\\a.jpg");
}

TEST_F(NthJpegTest, TagPictureFileResolvesBothKinds)
{
    AddFiles({"a.jpg", "b.jpg"});
    const CString card = L"\\pics\\";
    EXPECT_EQ(TagPictureFile(L"***Picture-2;Scaling=100***", card).str(), L"\\pics\\b.jpg");
    // "x.jpg" was not created: a path tag is resolved as text, without asking whether the file
    // exists.
    EXPECT_EQ(TagPictureFile(L"***Path=C:\\x.jpg;Scaling=50***", card).str(), L"\\pics\\x.jpg");
    // A picture number with no file gives "ERROR", while a tag of neither kind gives an empty
    // path.
    EXPECT_EQ(TagPictureFile(L"***Picture-9;Scaling=100***", card).str(), L"ERROR");
    EXPECT_EQ(TagPictureFile(L"***hello***", card).str(), L"");
}

TEST_F(NthJpegTest, PicturesOfTagsComeInFirstOrderOnceEach)
{
    AddFiles({"a.jpg", "b.jpg"});
    // Four tags give three entries, as the repeated "Picture-2" is dropped. The unknown tag keeps
    // its place with known false, and the path tag has no scaling, so it gets 100.
    const CString text = L"x ***Picture-2;Scaling=50*** y ***Hello*** ***Path=C:\\a.jpg*** ***Picture-2;Scaling=50***";
    const std::vector<TaggedPicture> pictures = PicturesOfTags(text, L"\\pics\\");
    ASSERT_EQ(pictures.size(), 3u);
    EXPECT_EQ(pictures[0].path.str(), L"\\pics\\b.jpg");
    EXPECT_EQ(pictures[0].scaling, 50);
    EXPECT_TRUE(pictures[0].known);
    EXPECT_EQ(pictures[1].tag.str(), L"***Hello***");
    EXPECT_FALSE(pictures[1].known);
    EXPECT_EQ(pictures[1].path.str(), L"");
    EXPECT_EQ(pictures[2].path.str(), L"\\pics\\a.jpg");
    EXPECT_EQ(pictures[2].scaling, 100);
    EXPECT_TRUE(PicturesOfTags(L"no tags *** here", L"\\pics\\").empty());
}

TEST(ImageTypeTest, RecognisesTwoSpellingsAfterTheFirstCharacter)
{
    // Only all-lower or all-upper spellings count, and not at index 0: "bmp" alone is invalid, and
    // the leading "jpg" in "jpg\a.bmp" is passed over.
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {
        {L"\\pics\\a.bmp", L"BMP"},     {L"\\bmp\\a.jpg", L"JPG"}, {L"bmp", L"InvalidImage"},
        {L"\\a.Jpg", L"InvalidImage"},  {L"\\a.JPG", L"JPG"},      {L"\\a.BMP", L"BMP"},
        {L"\\a.jpeg", L"InvalidImage"}, {L"jpg\\a.bmp", L"BMP"},   {L"", L"InvalidImage"},
    };
    for (const auto& [path, type] : cases)
        EXPECT_EQ(ImageType(path).str(), type) << path;
}

}  // namespace
