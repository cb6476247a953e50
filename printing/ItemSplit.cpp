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
CString TagsOf(const CString& text)
{
    CString tags;
    CString left = text;
    for (CString tag = FirstTag(left); !tag.IsEmpty(); tag = FirstTag(left)) {
        tags += tag + L" ";
        left.Replace(tag.GetString(), L"");
    }
    return tags;
}

} // namespace

ItemSplit CReportItem::Split(CPrintPage&, double)
{
    return {};
}

double MeasuredRoom(CPrintPage& page, CReportItem& item)
{
    return item.CalcHeight(page, 0);
}

ItemSplit SplitAtRoom(CPrintPage& page, double room, const CString& text, TagsInText tags,
                      const ItemPart& makeHead, const ItemPart& makeRest)
{
    const bool movesTags = tags == TagsInText::Pictures;
    const CString words = movesTags ? StripAllTags(text) : text;
    std::vector<int> ends = WordEnds(words);
    if (ends.empty())
        ends.push_back(0);
    // The part before a word's end grows with it: find the longest that fits.
    std::unique_ptr<CReportItem> head;
    int cut = -1;
    size_t low = 0, high = ends.size();
    while (low < high) {
        const size_t middle = (low + high) / 2;
        std::unique_ptr<CReportItem> probe = makeHead(words.Left(ends[middle]));
        if (MeasuredRoom(page, *probe) <= room + 1e-9) {
            head = std::move(probe);
            cut = ends[middle];
            low = middle + 1;
        } else {
            high = middle;
        }
    }
    if (!head)
        return {};
    std::unique_ptr<CReportItem> rest = makeRest((movesTags ? TagsOf(text) : CString()) + RestAfter(words, cut));
    MeasuredRoom(page, *rest);
    return {std::move(head), std::move(rest)};
}
