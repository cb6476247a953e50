/*
 * Converts a value held as one of five kinds into the kind a caller asks for. No conversion
 * reports failure: what does not fit becomes 0, 0.0 or an empty result. Text is read as a number
 * by one shared parser, and text and blobs turn into each other as UTF-8 bytes.
 */
#include "platform/database/DbValue.h"

#include <charconv>
#include <cmath>
#include <cwchar>
#include <limits>

namespace {

// A number written as text, the whole text (blanks around it allowed).
bool ParseNumber(const CString& text, double& number)
{
    const wchar_t* begin = text.GetString();
    wchar_t* end = nullptr;
    number = std::wcstod(begin, &end);
    // Nothing was read, as with empty text. Otherwise only blanks may follow: "12 " is a number,
    // "12 km" is not.
    if (end == begin)
        return false;
    while (*end == L' ' || *end == L'\t')
        ++end;
    return *end == L'\0';
}

std::int64_t RoundToInteger(double value)
{
    if (std::isnan(value))
        return 0;
    // With the default rounding mode 2.5 gives 2 and 3.5 gives 4.
    const double rounded = std::nearbyint(value);  // half to even, as variant conversion does
    // Casting a double outside the 64-bit range is undefined, so values are clamped slightly
    // inside it: 9.3e18 gives the maximum.
    if (rounded >= 9.2e18)
        return std::numeric_limits<std::int64_t>::max();
    if (rounded <= -9.2e18)
        return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(rounded);
}

}  // namespace

std::int64_t CDbValue::AsInteger() const
{
    if (const auto* v = std::get_if<std::int64_t>(&m_value))
        return *v;
    if (const auto* v = std::get_if<double>(&m_value))
        return RoundToInteger(*v);
    if (const auto* v = std::get_if<CString>(&m_value)) {
        double number = 0.0;
        return ParseNumber(*v, number) ? RoundToInteger(number) : 0;
    }
    return 0;
}

double CDbValue::AsReal() const
{
    if (const auto* v = std::get_if<double>(&m_value))
        return *v;
    if (const auto* v = std::get_if<std::int64_t>(&m_value))
        return static_cast<double>(*v);
    if (const auto* v = std::get_if<CString>(&m_value)) {
        double number = 0.0;
        return ParseNumber(*v, number) ? number : 0.0;
    }
    return 0.0;
}

CString CDbValue::AsText() const
{
    if (const auto* v = std::get_if<CString>(&m_value))
        return *v;
    if (const auto* v = std::get_if<std::int64_t>(&m_value))
        return CString(std::to_wstring(*v));
    if (const auto* v = std::get_if<double>(&m_value)) {
        char buffer[32];
        // Writes the shortest text that reads back as the same double, 24 characters at most, so
        // the buffer suffices. No terminator is added, hence the length from result.ptr.
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, *v);
        return CString::FromUtf8(std::string_view(buffer, static_cast<size_t>(result.ptr - buffer)));
    }
    if (const auto* v = std::get_if<CByteArray>(&m_value))
        return CString::FromUtf8(std::string_view(reinterpret_cast<const char*>(v->data()), v->size()));
    return CString();
}

CByteArray CDbValue::AsBlob() const
{
    if (const auto* v = std::get_if<CByteArray>(&m_value))
        return *v;
    if (const auto* v = std::get_if<CString>(&m_value)) {
        const std::string utf8 = v->ToUtf8();
        return CByteArray(utf8.begin(), utf8.end());
    }
    return CByteArray();
}

// A text value comes back with its old text still in it, so the caller must replace the content;
// any other kind is discarded for an empty text.
CString& CDbValue::MakeText()
{
    if (auto* text = std::get_if<CString>(&m_value))
        return *text;
    return m_value.emplace<CString>();
}
