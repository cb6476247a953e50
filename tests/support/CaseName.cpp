/*
 * Turns mixed values into test-case names: the Part overloads give wide text for one value, and
 * Sanitised reduces the joined text to letters, digits and underscores.
 */
#include "tests/support/CaseName.h"

#include <cstdio>

namespace case_name {

std::wstring Part(std::string_view text)
{
    return std::wstring(text.begin(), text.end());
}
std::wstring Part(std::wstring_view text)
{
    return std::wstring(text);
}
std::wstring Part(const char* text)
{
    // Null is tested first, since a string_view must not be built from a null pointer.
    return text ? Part(std::string_view(text)) : L"null";
}
std::wstring Part(const wchar_t* text)
{
    return text ? Part(std::wstring_view(text)) : L"null";
}
std::wstring Part(long long number)
{
    // Sanitised would drop a minus sign, so it is spelled out: -5 gives "minus5", not the name of
    // 5.
    return number < 0 ? L"minus" + std::to_wstring(-number) : std::to_wstring(number);
}

// "Café ok" gives "Caf_u00E9_ok". The underscore is added only before a later piece, so none leads
// or trails.
std::string Sanitised(const std::wstring& text)
{
    std::string name;
    bool gap = false;  // a run of other characters waits for its "_"
    auto add = [&](const std::string& piece) {
        if (gap && !name.empty())
            name += '_';
        gap = false;
        name += piece;
    };
    for (wchar_t ch : text) {
        const auto code = static_cast<unsigned long>(ch);
        if ((ch >= L'0' && ch <= L'9') || (ch >= L'A' && ch <= L'Z') || (ch >= L'a' && ch <= L'z')) {
            add(std::string(1, static_cast<char>(ch)));
        } else if (code < 0x80) {
            gap = true;
        } else {
            char hex[24];
            std::snprintf(hex, sizeof hex, "u%04lX", code);
            gap = true;
            add(hex);
            gap = true;
        }
    }
    return name.empty() ? "empty" : name;
}

}  // namespace case_name
