// Our own printf-style formatter over typed arguments. Each numeric
// conversion is handed to snprintf with a format we build ourselves and a
// value of the matching type, so no user text is ever a C format string.
#include <algorithm>
#include <cstdio>
#include <string>

#include "platform/text/CString.h"
#include "platform/text/Utf8.h"

// Only the pointer is kept, so the string must outlive this argument and stay unchanged meanwhile.
FormatArg::FormatArg(const CString& s) : kind(Kind::Text), text(s.GetString())
{
}

FormatArg::FormatArg(const char* utf8) : kind(Kind::Text), owned(utf8 ? Utf8ToWide(utf8) : std::wstring())
{
    // Set in the body because text is declared before owned and would be initialised before the
    // buffer exists.
    text = owned.c_str();
}

FormatArg::FormatArg(const FormatArg& other)
    : kind(other.kind), i(other.i), u(other.u), d(other.d), text(other.text), owned(other.owned), pointer(other.pointer)
{
    // Text that pointed into the source's own buffer must point into this copy's instead, or it
    // would dangle once the source is gone. Borrowed pointers are copied as they are.
    if (other.text == other.owned.c_str())
        text = owned.c_str();
}

namespace {

// One parsed conversion; -1 means that no width or precision was given, which differs from a
// precision of 0.
struct Spec {
    std::string flags;
    int width = -1;
    int precision = -1;
    wchar_t conversion = 0;
};

// Pads with spaces only, counting wide characters: "ab" in width 5 gets three in front, or behind
// with the '-' flag. An absent width never pads.
std::wstring Pad(std::wstring body, const Spec& spec)
{
    if (spec.width > static_cast<int>(body.size())) {
        const size_t fill = static_cast<size_t>(spec.width) - body.size();
        if (spec.flags.find('-') != std::string::npos)
            body.append(fill, L' ');
        else
            body.insert(0, fill, L' ');
    }
    return body;
}

// Flags "0", width 5, length "ll" and conversion 'd' give "%05lld". A negative precision is left
// out, which C treats as not given.
std::string NarrowSpec(const Spec& spec, const char* length, char conversion)
{
    std::string f = "%" + spec.flags;
    if (spec.width >= 0)
        f += std::to_string(spec.width);
    if (spec.precision >= 0) {
        f += '.';
        f += std::to_string(spec.precision);
    }
    f += length;
    f += conversion;
    return f;
}

// The format's length and conversion must match T exactly, because snprintf cannot check it.
template <typename T>
std::wstring Snprintf(const std::string& format, T value)
{
    char buffer[512];
    const int n = std::snprintf(buffer, sizeof buffer, format.c_str(), value);
    if (n < 0)
        return std::wstring();
    // The count excludes the terminator, so 511 characters fit the buffer and 512 do not.
    if (n < static_cast<int>(sizeof buffer))
        return Utf8ToWide(std::string(buffer, static_cast<size_t>(n)));
    // Room for the terminator that snprintf writes; the resize below removes it again.
    std::string big(static_cast<size_t>(n) + 1, '\0');
    std::snprintf(big.data(), big.size(), format.c_str(), value);
    big.resize(static_cast<size_t>(n));
    return Utf8ToWide(big);
}

// Converts whatever kind was passed; text, pointers and missing arguments count as zero.
double AsReal(const FormatArg& a)
{
    switch (a.kind) {
    case FormatArg::Kind::Real:
        return a.d;
    case FormatArg::Kind::Signed:
    case FormatArg::Kind::Char:
        return static_cast<double>(a.i);
    case FormatArg::Kind::Unsigned:
        return static_cast<double>(a.u);
    default:
        return 0.0;
    }
}

long long AsSigned(const FormatArg& a)
{
    switch (a.kind) {
    case FormatArg::Kind::Real:
        // The fraction is dropped, so 2.9 under %d prints 2.
        return static_cast<long long>(a.d);
    case FormatArg::Kind::Signed:
    case FormatArg::Kind::Char:
        return a.i;
    case FormatArg::Kind::Unsigned:
    case FormatArg::Kind::Pointer:
        return static_cast<long long>(a.u);
    default:
        return 0;
    }
}

// %u and %x of a negative int print its 32-bit pattern, as on the handheld.
unsigned long long AsUnsigned(const FormatArg& a, bool wide)
{
    // Without the wide flag, -1 gives 4294967295. Only the Signed kind is cut to 32 bits; an
    // Unsigned argument keeps all 64.
    if (a.kind == FormatArg::Kind::Signed && !wide)
        return static_cast<std::uint32_t>(a.i);
    if (a.kind == FormatArg::Kind::Real)
        return static_cast<unsigned long long>(static_cast<long long>(a.d));
    if (a.kind == FormatArg::Kind::Signed || a.kind == FormatArg::Kind::Char)
        return static_cast<unsigned long long>(a.i);
    return a.u;
}

// %s accepts any kind, so a number prints in its default form. A null wide pointer prints
// "(null)", but a null narrow one was already turned into empty text.
std::wstring TextOf(const FormatArg& a)
{
    switch (a.kind) {
    case FormatArg::Kind::Text:
        return a.text ? std::wstring(a.text) : std::wstring(L"(null)");
    case FormatArg::Kind::Char:
        return std::wstring(1, static_cast<wchar_t>(a.i));
    case FormatArg::Kind::Signed:
        return std::to_wstring(a.i);
    case FormatArg::Kind::Unsigned:
        return std::to_wstring(a.u);
    case FormatArg::Kind::Real:
        return Snprintf("%f", a.d);
    default:
        return std::wstring();
    }
}

std::wstring Convert(const Spec& spec, const FormatArg& a, bool wideLength)
{
    switch (spec.conversion) {
    case L'd':
    case L'i':
        // The "ll" length is always used, whatever the caller wrote, because the value passed is
        // always a long long.
        return Snprintf(NarrowSpec(spec, "ll", 'd'), AsSigned(a));
    case L'u':
    case L'x':
    case L'X':
    case L'o':
        return Snprintf(NarrowSpec(spec, "ll", static_cast<char>(spec.conversion)), AsUnsigned(a, wideLength));
    case L'f':
    case L'F':
    case L'e':
    case L'E':
    case L'g':
    case L'G':
        return Snprintf(NarrowSpec(spec, "", static_cast<char>(spec.conversion)), AsReal(a));
    case L'c':
    case L'C': {
        // A null character produces no text, only padding, so no null lands in the middle of the
        // result.
        const wchar_t c = (a.kind == FormatArg::Kind::None) ? L'\0' : static_cast<wchar_t>(AsSigned(a));
        return Pad(c ? std::wstring(1, c) : std::wstring(), spec);
    }
    case L's':
    case L'S': {
        std::wstring body = TextOf(a);
        // Precision is the most characters to take, cut before padding: "%5.3s" of "abcdef" gives
        // two spaces and "abc".
        if (spec.precision >= 0 && static_cast<int>(body.size()) > spec.precision)
            body.resize(static_cast<size_t>(spec.precision));
        return Pad(body, spec);
    }
    case L'p':
        return Snprintf(NarrowSpec(spec, "", 'p'), a.pointer);
    default:
        return std::wstring();
    }
}

}  // namespace

std::wstring FormatList(const wchar_t* format, const FormatArg* args, int count)
{
    std::wstring out;
    if (!format)
        return out;
    int next = 0;
    const FormatArg none;
    // Hands out arguments in order, so a '*' width comes first, then a '*' precision, then the
    // value. Once the list is used up, each request gets the empty argument.
    auto take = [&]() -> const FormatArg& { return next < count ? args[next++] : none; };

    for (const wchar_t* p = format; *p; ++p) {
        if (*p != L'%') {
            out += *p;
            continue;
        }
        // Remembers the percent sign so that a conversion that cannot be handled is copied as
        // written.
        const wchar_t* start = p;
        ++p;
        if (*p == L'%') {
            out += L'%';
            continue;
        }
        Spec spec;
        while (*p == L'-' || *p == L'+' || *p == L' ' || *p == L'0' || *p == L'#')
            spec.flags += static_cast<char>(*p++);
        if (*p == L'*') {
            spec.width = static_cast<int>(AsSigned(take()));
            // A negative width means left alignment: "%*d" with -6 and 42 gives "42" followed by
            // four spaces.
            if (spec.width < 0) {
                spec.flags += '-';
                spec.width = -spec.width;
            }
            ++p;
        } else {
            while (*p >= L'0' && *p <= L'9')
                spec.width = (spec.width < 0 ? 0 : spec.width) * 10 + (*p++ - L'0');
        }
        if (*p == L'.') {
            ++p;
            // A point without digits means precision 0, so "%.f" of 2.7 prints 3.
            spec.precision = 0;
            if (*p == L'*') {
                spec.precision = static_cast<int>(AsSigned(take()));
                ++p;
            } else {
                while (*p >= L'0' && *p <= L'9')
                    spec.precision = spec.precision * 10 + (*p++ - L'0');
            }
        }
        // Bounds the output one conversion can demand; an absent value of -1 passes through
        // unchanged.
        spec.width = std::min(spec.width, 4096);
        spec.precision = std::min(spec.precision, 4096);
        bool wideLength = false;
        // Loops so that repeated modifiers such as "ll" or "hh" are consumed whole.
        for (;;) {
            if (*p == L'h')
                ++p;
            else if (*p == L'l' || *p == L'L' || *p == L'z' || *p == L'j' || *p == L't') {
                wideLength = wideLength || *p == L'l';
                ++p;
            } else if (p[0] == L'I' && p[1] == L'6' && p[2] == L'4') {
                wideLength = true;
                p += 3;
            } else
                break;
        }
        // The format ended inside a conversion. Leaving the loop here matters, because its
        // increment would step past the terminator.
        if (!*p) {
            out.append(start);
            break;
        }
        spec.conversion = *p;
        static const std::wstring known = L"diuxXofFeEgGcCsSp";
        // An unknown conversion is echoed and takes no value from the list, so "%5y" prints "%5y".
        if (known.find(spec.conversion) == std::wstring::npos) {
            out.append(start, static_cast<size_t>(p - start + 1));
            continue;
        }
        // "%lu" of a long is 64-bit here; the handheld's long was 32-bit, so
        // only I64 widens the unsigned pattern.
        wideLength = wideLength && (p[-1] == L'4');
        out += Convert(spec, take(), wideLength);
    }
    return out;
}
