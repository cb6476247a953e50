// Names for the cases of a parameterised suite, so the test list and a
// failure name the case: CaseName(c.file, "includes", c.include) gives
// "printing_PrintPage_cpp_includes_editor_frame_MainFrame_h". Letters and
// digits are kept, every run of other ASCII characters becomes one "_", a
// character past ASCII becomes "u" and its code ("u00E9"), a negative number
// starts with "minus", a list gives each of its items; an empty name is
// "empty".
#pragma once

#include <string>
#include <string_view>
#include <type_traits>

namespace case_name {

std::wstring Part(std::string_view text);
std::wstring Part(std::wstring_view text);
std::wstring Part(const char* text);
std::wstring Part(const wchar_t* text);
std::wstring Part(long long number);
std::string Sanitised(const std::wstring& text);

template <typename T>
concept Text =
    std::is_convertible_v<const T&, std::string_view> || std::is_convertible_v<const T&, std::wstring_view> ||
    std::is_convertible_v<const T&, const char*> || std::is_convertible_v<const T&, const wchar_t*>;

template <typename T>
void Append(std::wstring& name, const T& part)
{
    if constexpr (std::is_same_v<T, bool>) {
        name += part ? L" yes" : L" no";
    } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
        name += L' ' + Part(static_cast<long long>(part));
    } else if constexpr (Text<T>) {
        name += L' ' + Part(part);
    } else {
        for (const auto& item : part)
            Append(name, item);
    }
}

}  // namespace case_name

template <typename... Parts>
std::string CaseName(const Parts&... parts)
{
    std::wstring name;
    (case_name::Append(name, parts), ...);
    return case_name::Sanitised(name);
}
