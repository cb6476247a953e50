#include "printing/ItemSplit.h"

#include <vector>

#include "common/PictureTags.h"

namespace {

bool IsBreak(wchar_t c)
{
    return c == L' ' || c == L'\t' || c == L'\r' || c == L'\n';
}

// The lengths of the text's leading parts that end a word: after each of
// them a line may break.
std::vector<int> WordEnds(const CString& text)
{
    std::vector<int> ends;
    const int n = text.GetLength();
    for (int i = 1; i <= n; ++i)
        if (!IsBreak(text.GetAt(i - 1)) && (i == n || IsBreak(text.GetAt(i))))
            ends.push_back(i);
    return ends;
}

// The text after its first n characters, without the blanks and line ends
// where it broke.
CString RestAfter(const CString& text, int n)
{
    int start = n;
    while (start < text.GetLength() && IsBreak(text.GetAt(start)))
        ++start;
    return text.Mid(start);
}

// Every picture tag of the text, in order, each once.
std::vector<CString> TagsOf(const CString& text)
{
    std::vector<CString> tags;
    CString left = text;
    for (CString tag = FirstTag(left); !tag.IsEmpty(); tag = FirstTag(left)) {
        tags.push_back(tag);
        left.Replace(tag.GetString(), L"");
    }
    return tags;
}

// Tags first to before end, each after a blank.
CString JoinTags(const std::vector<CString>& tags, size_t first, size_t end)
{
    CString joined;
    for (size_t k = first; k < end; ++k)
        joined += L" " + tags[k];
    return joined;
}

// The largest of 1 to count for which makeHead of part(n) fits in room, with
// that part; 0 when not even part(1) fits.
size_t LongestFitting(CPrintPage& page, double room, size_t count, const std::function<CString(size_t)>& part,
                      const ItemPart& makeHead, std::unique_ptr<CReportItem>& head)
{
    size_t fitting = 0, low = 1, high = count + 1;
    while (low < high) {
        const size_t middle = (low + high) / 2;
        std::unique_ptr<CReportItem> probe = makeHead(part(middle));
        if (MeasuredRoom(page, *probe) <= room + 1e-9) {
            head = std::move(probe);
            fitting = middle;
            low = middle + 1;
        } else {
            high = middle;
        }
    }
    return fitting;
}

// The pictures after words (empty when the part holds only pictures) are cut
// between them, the first part holding as many as fit below the words. When
// not even the first fits, textHead (the words alone, measured) makes the
// first part and the cut says so; without a textHead there is no cut.
ItemSplit SplitBetweenPictures(CPrintPage& page, double room, const CString& words, const std::vector<CString>& tags,
                               std::unique_ptr<CReportItem> textHead, const ItemPart& makeHead,
                               const ItemPart& makeRest)
{
    std::unique_ptr<CReportItem> head;
    const size_t fitting = LongestFitting(
        page, room, tags.size(), [&](size_t n) { return words + JoinTags(tags, 0, n); }, makeHead, head);
    if (fitting == 0) {
        if (!textHead)
            return {};
        head = std::move(textHead);
    }
    std::unique_ptr<CReportItem> rest = makeRest(JoinTags(tags, fitting, tags.size()));
    MeasuredRoom(page, *rest);
    ItemSplit parts{std::move(head), std::move(rest)};
    parts.picturesAlone = fitting == 0;
    return parts;
}

}  // namespace

ItemSplit CReportItem::Split(CPrintPage&, double)
{
    return {};
}

double MeasuredRoom(CPrintPage& page, CReportItem& item)
{
    return item.CalcHeight(page, 0);
}

ItemSplit SplitAtRoom(CPrintPage& page, double room, const CString& text, TagsInText tags, const ItemPart& makeHead,
                      const ItemPart& makeRest)
{
    const bool movesTags = tags != TagsInText::Printed;
    const CString words = movesTags ? StripAllTags(text) : text;
    const std::vector<CString> pictures = movesTags ? TagsOf(text) : std::vector<CString>();
    const std::vector<int> ends = WordEnds(words);
    // Every part holds at least a word or a picture less than the item, so
    // cutting the rest again always ends.
    if (ends.empty())
        return pictures.empty() ? ItemSplit()
                                : SplitBetweenPictures(page, room, CString(), pictures, nullptr, makeHead, makeRest);
    // The part before a word's end grows with it: find the longest that fits.
    std::unique_ptr<CReportItem> head;
    const size_t fitting = LongestFitting(
        page, room, ends.size(), [&](size_t n) { return words.Left(ends[n - 1]); }, makeHead, head);
    if (fitting == 0)
        return {};
    if (tags == TagsInText::PicturesAfterText && fitting == ends.size() && !pictures.empty())
        return SplitBetweenPictures(page, room, words.Left(ends.back()), pictures, std::move(head), makeHead, makeRest);
    // The tags follow the text, so that its first line starts at the column's edge.
    const CString restText = RestAfter(words, ends[fitting - 1]) + JoinTags(pictures, 0, pictures.size());
    std::unique_ptr<CReportItem> rest = makeRest(restText);
    MeasuredRoom(page, *rest);
    ItemSplit parts{std::move(head), std::move(rest)};
    // With all of the text in the head, the rest holds only the item's pictures.
    parts.picturesAlone = fitting == ends.size();
    return parts;
}
