// One argument of a printf-style format, captured with its type so the
// formatter never guesses what lies on a stack.
#pragma once

#include <cstdint>
#include <string>
#include <type_traits>

// A forward declaration is enough for a reference, and CString.h itself includes this header.
class CString;

// kind says how the value was given. Integer and character constructors fill both i and u, so
// either reading works. Wide text is borrowed, so an argument should live no longer than the call
// it serves.
struct FormatArg {
    enum class Kind { None, Signed, Unsigned, Real, Text, Char, Pointer };

    Kind kind = Kind::None;
    std::int64_t i = 0;
    std::uint64_t u = 0;
    double d = 0.0;
    const wchar_t* text = nullptr;
    std::wstring owned;  // narrow text converted for %s
    const void* pointer = nullptr;

    FormatArg() = default;
    FormatArg(const CString& s);
    FormatArg(const std::wstring& s) : kind(Kind::Text), text(s.c_str()) {}
    FormatArg(const wchar_t* s) : kind(Kind::Text), text(s) {}
    FormatArg(wchar_t* s) : kind(Kind::Text), text(s) {}
    FormatArg(const char* utf8);
    FormatArg(char* utf8) : FormatArg(static_cast<const char*>(utf8)) {}
    FormatArg(wchar_t c) : kind(Kind::Char), i(static_cast<std::int64_t>(c)), u(static_cast<std::uint64_t>(c)) {}
    // Going through unsigned char keeps high bytes positive: 0xE9 becomes 233, not -23.
    FormatArg(char c) : kind(Kind::Char), i(static_cast<unsigned char>(c)), u(static_cast<unsigned char>(c)) {}
    FormatArg(bool b) : kind(Kind::Signed), i(b ? 1 : 0), u(b ? 1u : 0u) {}
    FormatArg(float v) : kind(Kind::Real), d(v) {}
    FormatArg(double v) : kind(Kind::Real), d(v) {}
    FormatArg(long double v) : kind(Kind::Real), d(static_cast<double>(v)) {}
    // Takes data pointers other than the character ones, which the text constructors above match
    // better.
    FormatArg(const void* p) : kind(Kind::Pointer), u(reinterpret_cast<std::uintptr_t>(p)), pointer(p) {}

    // The excluded types have their own constructors. wchar_t is excluded here and below because
    // its signedness depends on the platform.
    template <typename T, std::enable_if_t<std::is_integral_v<T> && std::is_signed_v<T> && !std::is_same_v<T, char> &&
                                               !std::is_same_v<T, wchar_t> && !std::is_same_v<T, bool>,
                                           int> = 0>
    FormatArg(T v) : kind(Kind::Signed), i(v), u(static_cast<std::uint64_t>(v))
    {
    }

    template <typename T, std::enable_if_t<std::is_integral_v<T> && std::is_unsigned_v<T> && !std::is_same_v<T, bool> &&
                                               !std::is_same_v<T, wchar_t>,
                                           int> = 0>
    FormatArg(T v) : kind(Kind::Unsigned), i(static_cast<std::int64_t>(v)), u(v)
    {
    }

    // Follows the underlying type, so an enum over an unsigned type prints as unsigned.
    template <typename T, std::enable_if_t<std::is_enum_v<T>, int> = 0>
    FormatArg(T v) : FormatArg(static_cast<std::underlying_type_t<T>>(v))
    {
    }

    // Needed because text may point into owned, which a memberwise copy would leave aimed at the
    // other object.
    FormatArg(const FormatArg& other);
    FormatArg& operator=(const FormatArg& other) = delete;
};
