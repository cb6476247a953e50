#include "tests/forms/DrawnLayout.h"

#include <algorithm>

#include "platform/printkit/FixedFontMeasure.h"
#include "platform/printkit/QtFontMeasure.h"
#include "platform/printkit/RecordingDevice.h"
#include "platform/text/Utf8.h"

namespace {

// One inked line of a drawn text, in printer pixels.
struct InkedLine {
    std::wstring text;  // the run, as laid out
    int textLeft = 0;   // where its first character starts
    const FontMeasure* font = nullptr;
    int left = 0;
    int right = 0;
    int top = 0;
    int baseline = 0;
    int bottom = 0;
    int call = 0;  // which drawn text it belongs to
};

struct Segment {
    POINT from;
    POINT to;
};

bool Blank(wchar_t c)
{
    return c == L' ' || c == L'\t';
}

// Whether a letter of the text reaches below the baseline.
bool ReachesBelowBaseline(const std::wstring& text)
{
    return text.find_first_of(L"gjpqyQ,;()[]{}|/@$_") != std::wstring::npos;
}

std::string Quoted(const std::wstring& text)
{
    const std::string start = WideToUtf8(text.substr(0, 40));
    return "\"" + start + (text.size() > 40 ? "...\"" : "\"");
}

// Letters reach this much of the font's height above the baseline (capitals
// and ascenders); the rest of the ascent is room for accents.
constexpr double kInkAboveBaseline = 0.75;
// Inches and pixels may round a line a pixel into the next.
constexpr int kRoundingPixels = 1;

// The runs of the sheet's texts at their inked widths, each as tall as its
// letters; runs of blanks only are left out.
std::vector<InkedLine> InkedLines(RecordingDevice& device, const std::vector<KitCall>& texts)
{
    std::vector<InkedLine> inked;
    for (size_t i = 0; i < texts.size(); ++i) {
        const FontMeasure& font = device.MeasureFont(texts[i].font);
        const TEXTMETRIC& metrics = font.Metrics();
        const int letters = int(kInkAboveBaseline * FixedFontMeasure::CharacterHeight(texts[i].font));
        for (const TextLine& line : texts[i].lines) {
            for (const TextRun& run : line.runs) {
                const std::wstring& text = run.text;
                const auto first = std::find_if_not(text.begin(), text.end(), Blank);
                if (first == text.end())
                    continue;
                const auto last = std::find_if_not(text.rbegin(), text.rend(), Blank).base();
                InkedLine ink;
                ink.text = text;
                ink.textLeft = run.x;
                ink.font = &font;
                ink.left = run.x + font.TextWidth(std::wstring_view(text).substr(0, size_t(first - text.begin())));
                ink.right = run.x + font.TextWidth(std::wstring_view(text).substr(0, size_t(last - text.begin())));
                ink.baseline = line.top + metrics.tmAscent;
                ink.top = ink.baseline - letters;
                ink.bottom = ink.baseline + (ReachesBelowBaseline(text) ? int(metrics.tmDescent) : 0);
                ink.call = int(i);
                inked.push_back(ink);
            }
        }
    }
    return inked;
}

// Whether the part of b's run under a's ink is underscores: a blank to write on.
bool WrittenOnBlank(const InkedLine& a, const InkedLine& b)
{
    const std::wstring_view text(b.text);
    for (size_t i = 0; i < text.size(); ++i) {
        const int from = b.textLeft + b.font->TextWidth(text.substr(0, i));
        const int to = b.textLeft + b.font->TextWidth(text.substr(0, i + 1));
        if (to <= a.left || from >= a.right)
            continue;
        if (text[i] != L'_' && !Blank(text[i]))
            return false;
    }
    return true;
}

bool Overlap(const InkedLine& a, const InkedLine& b)
{
    return a.left < b.right - kRoundingPixels && b.left < a.right - kRoundingPixels &&
           a.top < b.bottom - kRoundingPixels && b.top < a.bottom - kRoundingPixels;
}

// The rules of the sheet: lines, and the four sides of each rectangle.
std::vector<Segment> Rules(const RecordingDevice& device, int sheet)
{
    std::vector<Segment> rules;
    for (const KitCall& call : device.Calls()) {
        if (call.sheet != sheet)
            continue;
        if (call.kind == KitCallKind::Polyline) {
            for (size_t i = 1; i < call.points.size(); ++i)
                rules.push_back({call.points[i - 1], call.points[i]});
        } else if (call.kind == KitCallKind::Rectangle) {
            const RECT& r = call.rect;
            rules.push_back({{r.left, r.top}, {r.right, r.top}});
            rules.push_back({{r.right, r.top}, {r.right, r.bottom}});
            rules.push_back({{r.left, r.bottom}, {r.right, r.bottom}});
            rules.push_back({{r.left, r.top}, {r.left, r.bottom}});
        }
    }
    return rules;
}

// Whether the rule runs through the line's ink; a rule along the foot of the
// line, below its baseline, is the line's own blank.
bool Crosses(const Segment& rule, const InkedLine& ink)
{
    const int left = std::min(rule.from.x, rule.to.x);
    const int right = std::max(rule.from.x, rule.to.x);
    const int top = std::min(rule.from.y, rule.to.y);
    const int bottom = std::max(rule.from.y, rule.to.y);
    if (top == bottom)
        return top > ink.top && top < ink.baseline && left < ink.right && right > ink.left;
    if (left == right)
        return left > ink.left && left < ink.right && top < ink.bottom && bottom > ink.top;
    return false;  // the forms draw no slanted rules
}

void AddOverlaps(const std::vector<InkedLine>& lines, std::vector<std::string>& faults)
{
    for (size_t i = 0; i < lines.size(); ++i)
        for (size_t j = i + 1; j < lines.size(); ++j) {
            const InkedLine& a = lines[i];
            const InkedLine& b = lines[j];
            if (a.call == b.call || !Overlap(a, b))
                continue;
            if (WrittenOnBlank(a, b) || WrittenOnBlank(b, a))
                continue;
            faults.push_back(Quoted(a.text) + " overlaps " + Quoted(b.text) + " at (" +
                             std::to_string(std::max(a.left, b.left)) + ", " + std::to_string(std::max(a.top, b.top)) +
                             ")");
        }
}

void AddCrossings(const std::vector<InkedLine>& lines, const std::vector<Segment>& rules,
                  std::vector<std::string>& faults)
{
    for (const InkedLine& line : lines)
        for (const Segment& rule : rules)
            if (Crosses(rule, line)) {
                faults.push_back(Quoted(line.text) + " crosses the rule from (" + std::to_string(rule.from.x) + ", " +
                                 std::to_string(rule.from.y) + ") to (" + std::to_string(rule.to.x) + ", " +
                                 std::to_string(rule.to.y) + ")");
                break;
            }
}

void AddPastEdges(const RecordingDevice& device, const std::vector<InkedLine>& lines, const std::vector<Segment>& rules,
                  std::vector<std::string>& faults)
{
    const DeviceCaps caps = device.Caps();
    for (const InkedLine& line : lines)
        if (line.left < 0 || line.top < 0 || line.right > caps.horzRes || line.bottom > caps.vertRes)
            faults.push_back(Quoted(line.text) + " passes the printable edge");
    for (const Segment& rule : rules)
        for (const POINT& end : {rule.from, rule.to})
            if (end.x < 0 || end.y < 0 || end.x > caps.horzRes || end.y > caps.vertRes) {
                faults.push_back("a rule passes the printable edge at (" + std::to_string(end.x) + ", " +
                                 std::to_string(end.y) + ")");
                break;
            }
}

// A clipped text whose lines reach past its rectangle is cut through its letters or lost.
void AddClipped(RecordingDevice& device, const std::vector<KitCall>& texts, std::vector<std::string>& faults)
{
    for (const KitCall& call : texts) {
        if (call.flags & DT_NOCLIP)
            continue;
        const int height = device.MeasureFont(call.font).Metrics().tmHeight;
        for (const TextLine& line : call.lines)
            if (line.top + height > call.rect.bottom || line.left + line.width > call.rect.right) {
                faults.push_back(Quoted(line.Text()) + " is cut by its rectangle");
                break;
            }
    }
}

}  // namespace

std::vector<std::string> LayoutFaults(RecordingDevice& device, int sheet)
{
    const std::vector<KitCall> texts = device.DrawnTexts(sheet);
    const std::vector<InkedLine> lines = InkedLines(device, texts);
    const std::vector<Segment> rules = Rules(device, sheet);
    std::vector<std::string> faults;
    AddOverlaps(lines, faults);
    AddCrossings(lines, rules, faults);
    AddPastEdges(device, lines, rules, faults);
    AddClipped(device, texts, faults);
    return faults;
}

std::vector<std::string> LayoutFaults(RecordingDevice& device)
{
    std::vector<std::string> faults;
    for (int sheet = 1; sheet <= device.SheetCount(); ++sheet)
        for (const std::string& fault : LayoutFaults(device, sheet))
            faults.push_back("sheet " + std::to_string(sheet) + ": " + fault);
    return faults;
}

void UsePrinterFonts(RecordingDevice& device)
{
    device.MeasureFontsWith([](const LOGFONT& font) { return std::make_unique<QtFontMeasure>(font); });
}
