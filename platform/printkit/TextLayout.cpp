#include "platform/printkit/TextLayout.h"

#include <algorithm>

namespace {

constexpr int kTabStopChars = 8;

bool IsBlank(wchar_t ch)
{
    return ch == L' ' || ch == L'\t';
}

std::wstring WithoutPrefixes(std::wstring_view text)
{
    std::wstring out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != L'&')
            out += text[i];
        else if (i + 1 < text.size() && text[i + 1] == L'&')
            out += text[++i];
    }
    return out;
}

std::vector<std::wstring> Paragraphs(const std::wstring& text, bool singleLine)
{
    if (singleLine) {
        std::wstring line;
        std::copy_if(text.begin(), text.end(), std::back_inserter(line),
                     [](wchar_t ch) { return ch != L'\r' && ch != L'\n'; });
        return {line};
    }
    std::vector<std::wstring> paragraphs(1);
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == L'\r' || text[i] == L'\n') {
            if (text[i] == L'\r' && i + 1 < text.size() && text[i + 1] == L'\n')
                ++i;
            paragraphs.emplace_back();
        } else {
            paragraphs.back() += text[i];
        }
    }
    if (paragraphs.size() > 1 && paragraphs.back().empty())
        paragraphs.pop_back();
    return paragraphs;
}

class LineMeasure {
public:
    LineMeasure(const FontMeasure& font, bool expandTabs)
        : m_font(font), m_expandTabs(expandTabs), m_tabStop(kTabStopChars * font.Metrics().tmAveCharWidth)
    {
    }

    // The line split into runs at tabs (one run without DT_EXPANDTABS), each
    // at its x from the line's start; returns the line's width.
    int Runs(std::wstring_view line, std::vector<TextRun>* runs) const
    {
        if (!m_expandTabs || m_tabStop <= 0) {
            if (runs)
                runs->push_back({0, std::wstring(line)});
            return m_font.TextWidth(line);
        }
        int x = 0;
        size_t start = 0;
        for (;;) {
            const size_t tab = line.find(L'\t', start);
            const std::wstring_view piece =
                line.substr(start, tab == std::wstring_view::npos ? line.npos : tab - start);
            if (runs && !piece.empty())
                runs->push_back({x, std::wstring(piece)});
            x += m_font.TextWidth(piece);
            if (tab == std::wstring_view::npos)
                return x;
            x = (x / m_tabStop + 1) * m_tabStop;
            start = tab + 1;
        }
    }

    int Width(std::wstring_view line) const { return Runs(line, nullptr); }

private:
    const FontMeasure& m_font;
    bool m_expandTabs;
    int m_tabStop;
};

// A word too wide for a line of its own: the end of the longest line from
// lineStart that ends inside the word at wordStart, at least one character of it.
size_t CharacterBreak(std::wstring_view text, size_t lineStart, size_t wordStart, size_t wordEnd, int width,
                      const LineMeasure& measure)
{
    size_t end = wordStart + 1;
    while (end < wordEnd && measure.Width(text.substr(lineStart, end + 1 - lineStart)) <= width)
        ++end;
    return end;
}

// The running width of a line built word by word: each piece (the blanks
// before a word and the word) is measured once, so a line costs in proportion
// to its words. A measure rounds up, so the sum of n pieces is at most n pixels
// over the whole and never under it by a pixel; only when the sum lies that
// close to the limit is the line measured whole, and the breaks are the same
// as measuring every prefix whole.
class RunningWidth {
public:
    RunningWidth(std::wstring_view text, size_t start, const LineMeasure& measure, bool additive)
        : m_text(text), m_start(start), m_measure(measure), m_additive(additive)
    {
    }

    // Whether text from the line's start to end fits in width; end moves on
    // from the last call's end.
    bool FitsUpTo(size_t end, int width)
    {
        if (!m_additive)
            return m_measure.Width(m_text.substr(m_start, end - m_start)) <= width;
        m_sum += m_measure.Width(m_text.substr(m_end, end - m_end));
        m_end = end;
        ++m_pieces;
        const long long sum = m_sum;
        if (sum + 1 <= width)
            return true;
        if (sum - m_pieces - 1 > width)
            return false;
        return m_measure.Width(m_text.substr(m_start, end - m_start)) <= width;
    }

private:
    std::wstring_view m_text;
    size_t m_start;
    size_t m_end = m_start;
    const LineMeasure& m_measure;
    bool m_additive;
    long long m_sum = 0;
    long long m_pieces = 0;
};

std::vector<std::wstring> Wrap(const std::wstring& paragraph, int width, const LineMeasure& measure)
{
    const std::wstring_view text(paragraph);
    if (std::all_of(text.begin(), text.end(), IsBlank))
        return {paragraph};
    // Tab stops depend on where a tab lands (our own stops, or the font's
    // when tabs are not expanded), so such lines are measured whole.
    const bool additive = text.find(L'\t') == std::wstring_view::npos;
    std::vector<std::wstring> lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t fitEnd = start;
        size_t at = start;
        RunningWidth running(text, start, measure, additive);
        while (at < text.size()) {
            while (at < text.size() && IsBlank(text[at]))
                ++at;
            size_t wordEnd = at;
            while (wordEnd < text.size() && !IsBlank(text[wordEnd]))
                ++wordEnd;
            if (!running.FitsUpTo(wordEnd, width)) {
                if (fitEnd == start)
                    fitEnd = CharacterBreak(text, start, at, wordEnd, width, measure);
                break;
            }
            fitEnd = at = wordEnd;
        }
        std::wstring_view line = text.substr(start, fitEnd - start);
        while (!line.empty() && IsBlank(line.back()))
            line.remove_suffix(1);
        lines.emplace_back(line);
        start = fitEnd;
        while (start < text.size() && IsBlank(text[start]))
            ++start;
    }
    return lines;
}

int VerticalOffset(UINT format, const RECT& rect, int blockHeight)
{
    if (format & DT_CALCRECT)
        return 0;
    const int room = rect.bottom - rect.top;
    if (format & DT_VCENTER)
        return (room - blockHeight) / 2;
    if (format & DT_BOTTOM)
        return room - blockHeight;
    return 0;
}

int LineLeft(UINT format, const RECT& rect, int lineWidth)
{
    if (format & DT_CENTER)
        return rect.left + (rect.right - rect.left - lineWidth) / 2;
    if (format & DT_RIGHT)
        return rect.right - lineWidth;
    return rect.left;
}

}  // namespace

std::wstring TextLine::Text() const
{
    std::wstring text;
    for (size_t i = 0; i < runs.size(); ++i)
        text += (i ? L"\t" : L"") + runs[i].text;
    return text;
}

TextLayout LayoutText(std::wstring_view text, const RECT& rect, UINT format, const FontMeasure& font)
{
    TextLayout layout;
    const TEXTMETRIC& metrics = font.Metrics();
    layout.lineHeight = metrics.tmHeight + ((format & DT_EXTERNALLEADING) ? metrics.tmExternalLeading : 0);
    layout.needed = {rect.left, rect.top, rect.left, rect.top};
    if (text.empty())
        return layout;

    const bool singleLine = (format & DT_SINGLELINE) != 0;
    const LineMeasure measure(font, (format & DT_EXPANDTABS) != 0);
    const std::wstring shown = (format & DT_NOPREFIX) ? std::wstring(text) : WithoutPrefixes(text);
    std::vector<std::wstring> lineTexts;
    for (const std::wstring& paragraph : Paragraphs(shown, singleLine)) {
        if (singleLine || !(format & DT_WORDBREAK)) {
            lineTexts.push_back(paragraph);
            continue;
        }
        for (std::wstring& line : Wrap(paragraph, rect.right - rect.left, measure))
            lineTexts.push_back(std::move(line));
    }

    const int blockHeight = int(lineTexts.size()) * layout.lineHeight;
    const int offset = VerticalOffset(format, rect, blockHeight);
    int widest = 0;
    for (size_t i = 0; i < lineTexts.size(); ++i) {
        TextLine line;
        line.width = measure.Runs(lineTexts[i], &line.runs);
        line.left = LineLeft(format, rect, line.width);
        line.top = rect.top + offset + int(i) * layout.lineHeight;
        for (TextRun& run : line.runs)
            run.x += line.left;
        widest = std::max(widest, line.width);
        layout.lines.push_back(std::move(line));
    }
    layout.needed.right = rect.left + widest;
    layout.needed.bottom = rect.top + blockHeight;
    layout.height = offset + blockHeight;
    return layout;
}
