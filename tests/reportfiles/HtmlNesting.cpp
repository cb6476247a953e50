/*
 * Reads a page tag by tag with a stack of open element names and describes the first break of
 * strict nesting, or returns an empty string. TagEnd finds where a tag stops, and Lower makes
 * names comparable whatever their case. A start tag pushes its name, and an end tag must match the
 * name on top. What is still on the stack after the last tag is a fault too, reported without an
 * offset.
 */
#include "tests/reportfiles/HtmlNesting.h"

#include <algorithm>
#include <cctype>
#include <set>
#include <vector>

namespace {

// Names are looked up after Lower, so an entry here must be in lower case to match.
const std::set<std::string> kEmptyElements = {"br", "img", "frame", "meta", "hr", "p"};

std::string Lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// The end of the tag that starts at `open` ('<'), quoted values read whole;
// npos when it is not ended.
size_t TagEnd(const std::string& page, size_t open)
{
    // Holds the quote character that opened the value, so the other kind inside it ends nothing.
    // In <a HREF="x.htm#a>b"> the first > is skipped and the second ends the tag.
    char quote = 0;
    for (size_t i = open + 1; i < page.size(); ++i) {
        const char c = page[i];
        if (quote != 0) {
            if (c == quote)
                quote = 0;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '>') {
            return i;
        }
    }
    return std::string::npos;
}

std::string At(const std::string& what, size_t offset)
{
    return what + " at byte " + std::to_string(offset);
}

}  // namespace

std::string HtmlNestingFault(const std::string& page)
{
    std::vector<std::string> open;
    for (size_t i = page.find('<'); i != std::string::npos; i = page.find('<', i + 1)) {
        const size_t end = TagEnd(page, i);
        if (end == std::string::npos)
            return At("a tag without its end", i);
        const std::string tag = page.substr(i + 1, end - i - 1);
        if (tag.empty() || tag[0] == '!' || tag[0] == '?') {
            i = end;
            continue;
        }
        const bool closing = tag[0] == '/';
        const size_t nameStart = closing ? 1 : 0;
        size_t nameEnd = nameStart;
        while (nameEnd < tag.size() && std::isalnum(static_cast<unsigned char>(tag[nameEnd])))
            ++nameEnd;
        const std::string name = Lower(tag.substr(nameStart, nameEnd - nameStart));
        if (name.empty())
            return At("a tag without a name <" + tag + ">", i);
        if (closing) {
            if (kEmptyElements.count(name) != 0)
                return At("an end tag </" + name + "> of an element that has none", i);
            if (open.empty() || open.back() != name)
                return At("</" + name + "> where " + (open.empty() ? "nothing" : "<" + open.back() + ">") + " is open",
                          i);
            open.pop_back();
        } else if (kEmptyElements.count(name) == 0 && tag.back() != '/') {
            // A tag that ends in a slash closes itself and is not pushed.
            open.push_back(name);
        }
        // The search resumes behind the tag, so a < inside a quoted value is not taken for a new
        // one.
        i = end;
    }
    if (!open.empty())
        return "<" + open.back() + "> is never closed";
    return std::string();
}
