/*
 * Checks the text rules of picture tags, the parts of a comment enclosed between two "***"
 * markers. The cases go from finding and stripping tags to telling their kind, reading their
 * scaling, path or number, and moving a path to another folder. Everything works on strings alone,
 * so no device or files are set up.
 */
#include <gtest/gtest.h>

#include "common/PictureTags.h"

namespace {

using TextCase = std::pair<const wchar_t*, const wchar_t*>;

TEST(PictureTagsTest, FirstTagTakesMarkersThreeApart)
{
    // The closing marker must start at least three characters after the opening one. Five stars
    // leave only two for it and hold no tag; six stars are a tag with nothing inside.
    const TextCase cases[] = {
        {L"see ***Picture-3;Scaling=100*** and ***Picture-4;Scaling=100***", L"***Picture-3;Scaling=100***"},
        {L"*****", L""},
        {L"******", L"******"},
        {L"no tag ***here", L""},
        {L"", L""},
        {L"a ***Path=\\x.jpg*** b", L"***Path=\\x.jpg***"},
    };
    for (const auto& [text, tag] : cases) {
        EXPECT_EQ(FirstTag(text).str(), tag) << text;
        EXPECT_EQ(GetFirstTag(text).str(), tag) << text;
    }
}

TEST(PictureTagsTest, StripAllTagsKeepsTheTextAround)
{
    // Only a complete pair of markers is cut out. In the fourth case the third "***" has no
    // partner and stays, and the blanks around removed tags are not merged.
    const TextCase cases[] = {
        {L"Crack ***Picture-3;Scaling=100***", L"Crack "},
        {L"lone *** stays", L"lone *** stays"},
        {L"a ***Picture-1;Scaling=100*** b ***Picture-2;Scaling=100*** c ***Picture-1;Scaling=100***", L"a  b  c "},
        {L"x ***Path=\\p.jpg;Scaling=50***y *** z", L"x y *** z"},
        {L"", L""},
    };
    for (const auto& [text, stripped] : cases)
        EXPECT_EQ(StripAllTags(text).str(), stripped) << text;
}

TEST(PictureTagsTest, KindAndScaling)
{
    // With both "Path=" and "Picture-" inside, the path decides the kind.
    EXPECT_EQ(TagKind(L"***Path=x;Picture-2***").str(), L"Known Picture");
    EXPECT_EQ(TagKind(L"***Picture-2;Scaling=100***").str(), L"Generic Picture");
    EXPECT_EQ(TagKind(L"***hello***").str(), L"ERROR");

    EXPECT_EQ(TagScaling(L"***Picture-3***"), 100);
    EXPECT_EQ(TagScaling(L"***Picture-3;Scaling=50***"), 50);
    // The default of 100 applies only when "Scaling=" is absent; present but empty, it reads as 0.
    EXPECT_EQ(TagScaling(L"***Picture-3;Scaling=***"), 0);
    EXPECT_EQ(TagScaling(L"***Path=\\a.jpg;Scaling=75***"), 75);
}

TEST(PictureTagsTest, PathOfAKnownPicture)
{
    const CString card = L"\\Storage Card\\";
    // The stored folder takes the place of "C:\", while a path without that drive is returned
    // unchanged.
    EXPECT_EQ(TagPath(L"***Path=C:\\pics\\a.jpg;Scaling=50***", card).str(), L"\\Storage Card\\pics\\a.jpg");
    EXPECT_EQ(TagPath(L"***Path=\\My Documents\\b.jpg***", card).str(), L"\\My Documents\\b.jpg");
    // The folder is used as stored: no separator is added or removed.
    EXPECT_EQ(TagPath(L"***Path=C:\\a.jpg***", L"\\Card").str(), L"\\Carda.jpg");
}

TEST(PictureTagsTest, RebaseOnlyWhenThePathNamesDriveC)
{
    const CString card = L"\\SD\\";
    // Each "C:\" in the tag is replaced, not just the leading one. The match is case-sensitive,
    // and a tag without "Path=" is left alone.
    EXPECT_EQ(RebaseTagPath(L"***Path=C:\\x\\C:\\y.jpg***", card).str(), L"***Path=\\SD\\x\\\\SD\\y.jpg***");
    EXPECT_EQ(RebaseTagPath(L"***Picture-1 C:\\***", card).str(), L"***Picture-1 C:\\***");
    EXPECT_EQ(RebaseTagPath(L"***Path=c:\\x.jpg***", card).str(), L"***Path=c:\\x.jpg***");
}

TEST(PictureTagsTest, GenericTagRoundTrip)
{
    EXPECT_EQ(GenericPictureTag(12).str(), L"***Picture-12;Scaling=100***");
    EXPECT_EQ(GenericPictureNumber(GenericPictureTag(12)), 12);
    EXPECT_EQ(GenericPictureNumber(L"***Picture-7;Scaling=50***"), 7);
    EXPECT_EQ(GenericPictureNumber(L"***Picture-4***"), 4);
    // Text that is not a number reads as 0, which the numbered picture lookup answers with
    // "ERROR".
    EXPECT_EQ(GenericPictureNumber(L"***Picture-x***"), 0);
}

}  // namespace
