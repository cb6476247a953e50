/*
 * Turns texts into numbers and flags and back, where a text without a usable number simply gives
 * 0. Both number readers skip the same leading white space and stop at the first character that
 * does not fit. StringToDouble works in two steps: ScanDecimal copies the usable prefix into an
 * ASCII string, and std::from_chars converts that copy. No state is kept between calls.
 */
#include "common/Conversions.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace {

bool IsDigit(wchar_t ch)
{
    return ch >= L'0' && ch <= L'9';
}

// The white space the C library's conversions skip.
bool IsLeadingSpace(wchar_t ch)
{
    return ch == L' ' || (ch >= L'\t' && ch <= L'\r');
}

size_t SkipLeadingSpace(const std::wstring& text)
{
    size_t i = 0;
    while (i < text.size() && IsLeadingSpace(text[i]))
        ++i;
    return i;
}

// The decimal number at the start of a text, copied as ASCII for
// std::from_chars, with the decimal exponent of its first significant digit
// (to tell an overflow from an underflow).
struct DecimalPrefix {
    // A leading "+" is never copied here, because std::from_chars accepts only a minus sign.
    std::string chars;
    bool negative = false;
    bool hasDigits = false;
    long long leadExponent = 0;  // meaningful when hasSignificantDigit
    bool hasSignificantDigit = false;
};

DecimalPrefix ScanDecimal(const std::wstring& text)
{
    DecimalPrefix number;
    size_t i = SkipLeadingSpace(text);
    if (i < text.size() && (text[i] == L'+' || text[i] == L'-')) {
        number.negative = text[i] == L'-';
        if (number.negative)
            number.chars += '-';
        ++i;
    }
    long long integerDigits = 0;
    long long firstSignificant = -1;  // index of the first non-zero integer digit
    for (; i < text.size() && IsDigit(text[i]); ++i, ++integerDigits) {
        if (firstSignificant < 0 && text[i] != L'0')
            firstSignificant = integerDigits;
        number.chars += static_cast<char>(text[i]);
    }
    if (firstSignificant >= 0) {
        number.hasSignificantDigit = true;
        // "0123" has 4 integer digits with the first non-zero one at index 1, so the exponent is 4
        // - 1 - 1 = 2, as in 1.23e2.
        number.leadExponent = integerDigits - firstSignificant - 1;
    }
    long long digitExponent = -1;  // of the next fraction digit
    if (i < text.size() && text[i] == L'.') {
        number.chars += '.';
        for (++i; i < text.size() && IsDigit(text[i]); ++i, --digitExponent) {
            number.chars += static_cast<char>(text[i]);
            // Reached only when the integer part was all zeros or empty: in "0.05" the 5 is met
            // with digitExponent at -2.
            if (!number.hasSignificantDigit && text[i] != L'0') {
                number.hasSignificantDigit = true;
                number.leadExponent = digitExponent;
            }
            number.hasDigits = true;
        }
    }
    // Digits on one side of the point are enough, so "5." and ".5" are numbers while "." and "-"
    // are not.
    number.hasDigits = number.hasDigits || integerDigits > 0;
    if (!number.hasDigits)
        return number;

    // An exponent counts only when at least one digit follows its letter.
    size_t e = i;
    // Works on its own index and copies nothing until a digit is seen, so "2e+" is read as plain
    // 2.
    if (e < text.size() && (text[e] == L'e' || text[e] == L'E')) {
        ++e;
        const bool negativeExponent = e < text.size() && text[e] == L'-';
        if (e < text.size() && (text[e] == L'+' || text[e] == L'-'))
            ++e;
        if (e < text.size() && IsDigit(text[e])) {
            number.chars += 'e';
            if (negativeExponent)
                number.chars += '-';
            long long exponent = 0;
            for (; e < text.size() && IsDigit(text[e]); ++e) {
                number.chars += static_cast<char>(text[e]);
                // Stops growing after at most ten digits, so a very long exponent cannot overflow;
                // its digits are still all copied to chars.
                if (exponent < 1'000'000'000)
                    exponent = exponent * 10 + (text[e] - L'0');
            }
            number.leadExponent += negativeExponent ? -exponent : exponent;
        }
    }
    return number;
}

}  // namespace

CString IntToString(LONG value)
{
    return CString(std::to_wstring(value));
}

LONG StringToLong(const CString& text)
{
    const std::wstring& s = text.str();
    size_t i = SkipLeadingSpace(s);
    bool negative = false;
    if (i < s.size() && (s[i] == L'+' || s[i] == L'-'))
        negative = s[i++] == L'-';
    // The largest magnitude allowed, one higher for negative values: 2147483648 against
    // 2147483647. Widening before the negation matters, since the lowest LONG has no positive
    // counterpart in its own type.
    const long long limit =
        negative ? -static_cast<long long>(std::numeric_limits<LONG>::min()) : std::numeric_limits<LONG>::max();
    long long magnitude = 0;
    for (; i < s.size() && IsDigit(s[i]); ++i) {
        // Capping after every digit keeps the next multiplication far from overflow; once at the
        // limit, further digits leave it there.
        magnitude = magnitude * 10 + (s[i] - L'0');
        if (magnitude > limit)
            magnitude = limit;
    }
    return static_cast<LONG>(negative ? -magnitude : magnitude);
}

double StringToDouble(const CString& text)
{
    const DecimalPrefix number = ScanDecimal(text.str());
    if (!number.hasDigits)
        return 0.0;
    float value = 0.0f;
    const auto [end, error] = std::from_chars(number.chars.data(), number.chars.data() + number.chars.size(), value);
    (void)end;
    // std::from_chars leaves value unchanged here and does not tell which end of the range was
    // passed, so the exponent of the first significant digit decides: "1e50" has 50 and "1e-60"
    // has -60.
    if (error == std::errc::result_out_of_range) {
        // Too large gives infinity and too small zero, as the C library does.
        const bool overflow = number.hasSignificantDigit && number.leadExponent >= 0;
        value = overflow ? std::numeric_limits<float>::infinity() : 0.0f;
        if (number.negative)
            value = -value;
    }
    return static_cast<double>(value);
}

CString BoolToString(int flag)
{
    // Higher bits are masked off, so 0x100 gives "FALSE" while -1 gives "TRUE".
    return (flag & 0xFF) != 0 ? L"TRUE" : L"FALSE";
}

bool IsTRUE(const CString& text)
{
    return text == L"TRUE";
}
