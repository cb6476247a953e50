#include "tests/forms/DrawnLayout.h"

#include <algorithm>

#include "platform/printkit/FixedFontMeasure.h"
#include "platform/printkit/RecordingDevice.h"
#include "platform/text/Utf8.h"

namespace {

// One inked line of a drawn text, in printer pixels.
struct InkedLine {
    std::wstring text;  // the whole line, as laid out
    int textLeft = 0;   // where the line's first character starts
    int charWidth = 1;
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

bool Blank(wchar_t c) { return c == L' ' || c == L'\t'; }

std::string Quoted(const std::wstring& text)
{
    return "\"" + WideToUtf8(text.substr(0, 40)) + (text.size() > 40 ? "...\"" : "\"");
}

// The lines of the sheet's texts at their inked widths; lines of blanks only are left out.
std::vector<InkedLine> InkedLines(const std::vector<KitCall>& texts)
{
    std::vector<InkedLine> inked;
    for (size_t i = 0; i < texts.size(); ++i) {
        const int height = FixedFontMeasure::CharacterHeight(texts[i].font);
        const int charWidth = std::max(1, height / 2);
        for (const TextLine& line : texts[i].lines) {
            for (const TextRun& run : line.runs) {
                const std::wstring& text = run.text;
                const auto first = std::find_if_not(text.begin(), text.end(), Blank);
                if (first == text.end()) continue;
                const auto last = std::find_if_not(text.rbegin(), text.rend(), Blank).base();
                InkedLine ink;
                ink.text = text;
                ink.textLeft = run.x;
                ink.charWidth = charWidth;
                ink.left = run.x + int(first - text.begin()) * charWidth;
                ink.right = run.x + int(last - text.begin()) * charWidth;
                ink.top = line.top;
                ink.bottom = line.top + height;
                ink.baseline = ink.bottom - height / 5;
                ink.call = int(i);
                inked.push_back(ink);
            }
        }
    }
    return inked;
}

// Whether the part of b's line under a's ink is underscores: a blank to write on.
bool WrittenOnBlank(const InkedLine& a, const InkedLine& b)
{
    const int from = std::max(0, (std::max(a.left, b.left) - b.textLeft) / b.charWidth);
    const int to = std::min(int(b.text.size()), (std::min(a.right, b.right) - b.textLeft + b.charWidth - 1) / b.charWidth);
    for (int i = from; i < to; ++i)
        if (b.text[size_t(i)] != L'_' && !Blank(b.text[size_t(i)])) return false;
    return true;
}

bool Overlap(const InkedLine& a, const InkedLine& b)
{
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// The rules of the sheet: lines, and the four sides of each rectangle.
std::vector<Segment> Rules(const RecordingDevice& device, int sheet)
{
    std::vector<Segment> rules;
    for (const KitCall& call : device.Calls()) {
        if (call.sheet != sheet) continue;
        if (call.kind == KitCallKind::Polyline) {
            for (size_t i = 1; i < call.points.size(); ++i) rules.push_back({call.points[i - 1], call.points[i]});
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
    if (top == bottom) return top > ink.top && top < ink.baseline && left < ink.right && right > ink.left;
    if (left == right) return left > ink.left && left < ink.right && top < ink.bottom && bottom > ink.top;
    return false;  // the forms draw no slanted rules
}

void AddOverlaps(const std::vector<InkedLine>& lines, std::vector<std::string>& faults)
{
    for (size_t i = 0; i < lines.size(); ++i)
        for (size_t j = i + 1; j < lines.size(); ++j) {
            const InkedLine& a = lines[i];
            const InkedLine& b = lines[j];
            if (a.call == b.call || !Overlap(a, b)) continue;
            if (WrittenOnBlank(a, b) || WrittenOnBlank(b, a)) continue;
            faults.push_back(Quoted(a.text) + " overlaps " + Quoted(b.text));
        }
}

void AddCrossings(const std::vector<InkedLine>& lines, const std::vector<Segment>& rules,
                  std::vector<std::string>& faults)
{
    for (const InkedLine& line : lines)
        for (const Segment& rule : rules)
            if (Crosses(rule, line)) {
                faults.push_back(Quoted(line.text) + " crosses the rule from (" + std::to_string(rule.from.x) +
                                 ", " + std::to_string(rule.from.y) + ") to (" + std::to_string(rule.to.x) + ", " +
                                 std::to_string(rule.to.y) + ")");
                break;
            }
}

void AddPastEdges(const RecordingDevice& device, const std::vector<InkedLine>& lines,
                  const std::vector<Segment>& rules, std::vector<std::string>& faults)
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
void AddClipped(const std::vector<KitCall>& texts, std::vector<std::string>& faults)
{
    for (const KitCall& call : texts) {
        if (call.flags & DT_NOCLIP) continue;
        const int height = FixedFontMeasure::CharacterHeight(call.font);
        for (const TextLine& line : call.lines)
            if (line.top + height > call.rect.bottom || line.left + line.width > call.rect.right) {
                faults.push_back(Quoted(line.Text()) + " is cut by its rectangle");
                break;
            }
    }
}

}  // namespace

std::vector<std::string> LayoutFaults(const RecordingDevice& device, int sheet)
{
    const std::vector<KitCall> texts = device.DrawnTexts(sheet);
    const std::vector<InkedLine> lines = InkedLines(texts);
    const std::vector<Segment> rules = Rules(device, sheet);
    std::vector<std::string> faults;
    AddOverlaps(lines, faults);
    AddCrossings(lines, rules, faults);
    AddPastEdges(device, lines, rules, faults);
    AddClipped(texts, faults);
    return faults;
}

std::vector<std::string> LayoutFaults(const RecordingDevice& device)
{
    std::vector<std::string> faults;
    for (int sheet = 1; sheet <= device.SheetCount(); ++sheet)
        for (const std::string& fault : LayoutFaults(device, sheet))
            faults.push_back("sheet " + std::to_string(sheet) + ": " + fault);
    return faults;
}
