/*
 * Implements a wide string over one std::wstring, with lengths and positions held as int. Position
 * arguments are checked or clamped before they reach the standard string, whose own range checks
 * would throw. The extracting functions funnel into the two-argument Mid, so its clamping covers
 * them, while the editing functions change the text in place, the trims and case changes returning
 * the object so that calls chain. Searches report a miss as -1, and a null text pointer counts as
 * empty text or as nothing to do. The conversions to UTF-8 and Qt text build new strings.
 */
#include "platform/text/CString.h"

#include <QString>
#include <algorithm>
#include <cwctype>

#include "platform/text/Utf8.h"

namespace {

// The lower bound is applied last, so it would win if high were below low; callers here pass 0 and
// a high that is not negative.
int Clamp(int value, int low, int high)
{
    return std::max(low, std::min(value, high));
}

// A null set holds nothing. The terminator ends the scan, so a null character never counts as a
// member.
bool IsIn(wchar_t ch, const wchar_t* chars)
{
    for (const wchar_t* p = chars; p && *p; ++p)
        if (*p == ch)
            return true;
    return false;
}

// The answer follows the current C locale.
bool IsSpace(wchar_t ch)
{
    return std::iswspace(static_cast<wint_t>(ch)) != 0;
}

}  // namespace

CString::CString(const wchar_t* text) : m_text(text ? text : L"")
{
}

// Copies exactly length characters, embedded nulls included, so the caller must supply at least
// that many readable ones.
CString::CString(const wchar_t* text, int length)
{
    if (text && length > 0)
        m_text.assign(text, static_cast<size_t>(length));
}

CString::CString(wchar_t ch, int repeat)
{
    if (repeat > 0)
        m_text.assign(static_cast<size_t>(repeat), ch);
}

CString::CString(const char* utf8) : m_text(utf8 ? Utf8ToWide(utf8) : std::wstring())
{
}

// Reading at GetLength() gives the terminator value, so scans that stop on a null character work
// through operator[] too.
wchar_t CString::GetAt(int index) const
{
    if (index < 0 || index >= GetLength())
        return L'\0';
    return m_text[static_cast<size_t>(index)];
}

void CString::SetAt(int index, wchar_t ch)
{
    if (index >= 0 && index < GetLength())
        m_text[static_cast<size_t>(index)] = ch;
}

CString CString::Mid(int first) const
{
    // The whole length is merely an upper bound here; the other overload cuts it to what remains
    // after first.
    return Mid(first, GetLength());
}

CString CString::Mid(int first, int count) const
{
    // first is clamped before count because the room left depends on it. A negative start does not
    // shorten the count: Mid(-2, 3) of "abcde" gives "abc", and Mid(4, 3) gives "e".
    first = Clamp(first, 0, GetLength());
    count = Clamp(count, 0, GetLength() - first);
    return CString(m_text.substr(static_cast<size_t>(first), static_cast<size_t>(count)));
}

CString CString::Left(int count) const
{
    return Mid(0, count);
}

CString CString::Right(int count) const
{
    // Clamping first keeps the subtraction below between 0 and the length, even for a hugely
    // negative count.
    count = Clamp(count, 0, GetLength());
    return Mid(GetLength() - count, count);
}

CString CString::SpanIncluding(const wchar_t* chars) const
{
    // The leading run of "112a1" within the set "12" is "112"; the later 1 is not reached. A null
    // set gives empty text.
    int n = 0;
    while (n < GetLength() && IsIn(m_text[static_cast<size_t>(n)], chars))
        ++n;
    return Left(n);
}

CString CString::SpanExcluding(const wchar_t* chars) const
{
    // A null set stops nothing, so the whole text comes back.
    int n = 0;
    while (n < GetLength() && !IsIn(m_text[static_cast<size_t>(n)], chars))
        ++n;
    return Left(n);
}

int CString::Find(wchar_t ch, int start) const
{
    if (start < 0)
        start = 0;
    if (start >= GetLength())
        return -1;
    const size_t at = m_text.find(ch, static_cast<size_t>(start));
    return at == std::wstring::npos ? -1 : static_cast<int>(at);
}

int CString::Find(const wchar_t* sub, int start) const
{
    if (!sub)
        return -1;
    if (start < 0)
        start = 0;
    // Unlike the character search, a start equal to the length goes through, so empty text is
    // found there: Find(L"", 3) in "abc" returns 3.
    if (start > GetLength())
        return -1;
    const size_t at = m_text.find(sub, static_cast<size_t>(start));
    return at == std::wstring::npos ? -1 : static_cast<int>(at);
}

int CString::ReverseFind(wchar_t ch) const
{
    const size_t at = m_text.rfind(ch);
    return at == std::wstring::npos ? -1 : static_cast<int>(at);
}

// Gives the earliest position in this text, whatever the order of the characters in the set.
int CString::FindOneOf(const wchar_t* chars) const
{
    for (int i = 0; i < GetLength(); ++i)
        if (IsIn(m_text[static_cast<size_t>(i)], chars))
            return i;
    return -1;
}

int CString::Replace(wchar_t oldCh, wchar_t newCh)
{
    int count = 0;
    for (wchar_t& c : m_text)
        if (c == oldCh) {
            c = newCh;
            ++count;
        }
    return count;
}

int CString::Replace(const wchar_t* oldText, const wchar_t* newText)
{
    // Empty old text would match without moving pos forward, and the loop below would never end.
    if (!oldText || !*oldText)
        return 0;
    const std::wstring from(oldText);
    const std::wstring to(newText ? newText : L"");
    int count = 0;
    std::wstring result;
    size_t pos = 0;
    // The scan resumes after the match in the source text, so replacement text is not searched
    // again: "aaa" with "aa" replaced by "a" becomes "aa", with a count of 1.
    for (size_t at; (at = m_text.find(from, pos)) != std::wstring::npos; pos = at + from.size()) {
        result.append(m_text, pos, at - pos);
        result += to;
        ++count;
    }
    if (count == 0)
        return 0;
    result.append(m_text, pos, std::wstring::npos);
    m_text = std::move(result);
    return count;
}

int CString::Remove(wchar_t ch)
{
    const size_t before = m_text.size();
    // std::remove only packs the kept characters to the front; erase then cuts the leftover tail,
    // and the change in size is the count.
    m_text.erase(std::remove(m_text.begin(), m_text.end(), ch), m_text.end());
    return static_cast<int>(before - m_text.size());
}

int CString::Insert(int index, wchar_t ch)
{
    // A negative index inserts at the front and one past the end appends. The result is the new
    // length.
    index = Clamp(index, 0, GetLength());
    m_text.insert(static_cast<size_t>(index), 1, ch);
    return GetLength();
}

int CString::Insert(int index, const wchar_t* text)
{
    index = Clamp(index, 0, GetLength());
    if (text)
        m_text.insert(static_cast<size_t>(index), text);
    return GetLength();
}

int CString::Delete(int index, int count)
{
    if (index < 0)
        index = 0;
    if (index < GetLength() && count > 0) {
        // Comparing with the remaining length avoids adding index and count, which could overflow.
        count = std::min(count, GetLength() - index);
        m_text.erase(static_cast<size_t>(index), static_cast<size_t>(count));
    }
    return GetLength();
}

CString& CString::TrimLeft()
{
    // Counts the run first so that the remaining text is shifted only once.
    size_t n = 0;
    while (n < m_text.size() && IsSpace(m_text[n]))
        ++n;
    m_text.erase(0, n);
    return *this;
}

CString& CString::TrimLeft(wchar_t ch)
{
    // The added zero turns the character into a terminated one-letter set; a null ch makes the set
    // empty and trims nothing.
    const wchar_t chars[2] = {ch, 0};
    return TrimLeft(chars);
}

CString& CString::TrimLeft(const wchar_t* chars)
{
    size_t n = 0;
    while (n < m_text.size() && IsIn(m_text[n], chars))
        ++n;
    m_text.erase(0, n);
    return *this;
}

CString& CString::TrimRight()
{
    while (!m_text.empty() && IsSpace(m_text.back()))
        m_text.pop_back();
    return *this;
}

CString& CString::TrimRight(wchar_t ch)
{
    const wchar_t chars[2] = {ch, 0};
    return TrimRight(chars);
}

CString& CString::TrimRight(const wchar_t* chars)
{
    while (!m_text.empty() && IsIn(m_text.back(), chars))
        m_text.pop_back();
    return *this;
}

CString& CString::Trim()
{
    // Trimming the right end first leaves fewer characters for TrimLeft to shift.
    return TrimRight().TrimLeft();
}
CString& CString::Trim(wchar_t ch)
{
    return TrimRight(ch).TrimLeft(ch);
}
CString& CString::Trim(const wchar_t* chars)
{
    return TrimRight(chars).TrimLeft(chars);
}

CString& CString::MakeUpper()
{
    // Maps one character to one, so the length never changes.
    for (wchar_t& c : m_text)
        c = static_cast<wchar_t>(std::towupper(static_cast<wint_t>(c)));
    return *this;
}

CString& CString::MakeLower()
{
    for (wchar_t& c : m_text)
        c = static_cast<wchar_t>(std::towlower(static_cast<wint_t>(c)));
    return *this;
}

CString& CString::MakeReverse()
{
    std::reverse(m_text.begin(), m_text.end());
    return *this;
}

int CString::Compare(const wchar_t* other) const
{
    // The standard comparison promises only a sign, so it is reduced to -1, 0 or 1. Order is by
    // character value, not by language rules.
    const int c = m_text.compare(other ? other : L"");
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

namespace {

// The lower case of a character; ASCII without the locale's tables.
wint_t LowerOf(wchar_t c)
{
    // Plain ASCII gets the same result in every locale: 'A' (0x41) becomes 0x61.
    if (c < 0x80)
        return c >= L'A' && c <= L'Z' ? static_cast<wint_t>(c + (L'a' - L'A')) : static_cast<wint_t>(c);
    return std::towlower(static_cast<wint_t>(c));
}

}  // namespace

int CString::CompareNoCase(const wchar_t* other) const
{
    const wchar_t* a = m_text.c_str();
    const wchar_t* b = other ? other : L"";
    for (;; ++a, ++b) {
        const wint_t ca = LowerOf(*a);
        const wint_t cb = LowerOf(*b);
        // A shorter text meets its terminator first, and 0 sorts below any letter: "ab" against
        // "abc" gives -1.
        if (ca != cb)
            return ca < cb ? -1 : 1;
        // Both characters are equal here, so one test finds the end of both texts.
        if (ca == 0)
            return 0;
    }
}

CString& CString::operator=(const wchar_t* text)
{
    m_text = text ? text : L"";
    return *this;
}

CString& CString::operator=(wchar_t ch)
{
    m_text.assign(1, ch);
    return *this;
}

CString& CString::operator+=(const CString& other)
{
    m_text += other.m_text;
    return *this;
}

CString& CString::operator+=(const wchar_t* text)
{
    if (text)
        m_text += text;
    return *this;
}

CString& CString::operator+=(wchar_t ch)
{
    m_text += ch;
    return *this;
}

std::string CString::ToUtf8() const
{
    return WideToUtf8(m_text);
}
CString CString::FromUtf8(std::string_view utf8)
{
    return CString(Utf8ToWide(utf8));
}

namespace {

// A letter of the Basic Multilingual Plane other than a surrogate: one QChar
// of the same value.
bool IsOneQChar(wchar_t letter)
{
    // The unsigned cast makes a negative wchar_t a large value that fails the first test.
    const auto code = static_cast<char32_t>(letter);
    return code <= 0xFFFF && (code < 0xD800 || code >= 0xE000);
}

}  // namespace

QString CString::ToQString() const
{
    // Letters of the Basic Multilingual Plane copy one to one; the rest (and
    // a stray surrogate, which becomes U+FFFD) go through the full decoder.
    QString text(static_cast<qsizetype>(m_text.size()), Qt::Uninitialized);
    // The buffer starts uninitialised; it is returned only after the loop has filled each slot,
    // and dropped otherwise.
    QChar* out = text.data();
    for (wchar_t letter : m_text) {
        if (!IsOneQChar(letter))
            return QString::fromStdWString(m_text);
        *out++ = QChar(static_cast<char16_t>(letter));
    }
    return text;
}

bool CString::EqualsQString(const QString& text) const
{
    // Lengths need not agree here: a letter above 0xFFFF takes two QChars, so only the converted
    // text can be compared.
    if (!std::all_of(m_text.begin(), m_text.end(), IsOneQChar))
        return ToQString() == text;
    // The size test must come first, since std::equal reads as many QChars as this text has
    // letters.
    return static_cast<qsizetype>(m_text.size()) == text.size() &&
           std::equal(m_text.begin(), m_text.end(), text.begin(),
                      [](wchar_t letter, QChar qt) { return static_cast<char32_t>(letter) == qt.unicode(); });
}
CString CString::FromQString(const QString& text)
{
    return CString(text.toStdWString());
}

CString operator+(const CString& a, const CString& b)
{
    return CString(a.str() + b.str());
}
CString operator+(const CString& a, const wchar_t* b)
{
    return CString(a.str() + (b ? b : L""));
}
CString operator+(const wchar_t* a, const CString& b)
{
    return CString((a ? a : L"") + b.str());
}
CString operator+(const CString& a, wchar_t b)
{
    return CString(a.str() + b);
}
CString operator+(wchar_t a, const CString& b)
{
    return CString(a + b.str());
}

bool operator==(const CString& a, const CString& b)
{
    return a.str() == b.str();
}
bool operator==(const CString& a, const wchar_t* b)
{
    return a.str() == (b ? b : L"");
}
bool operator==(const wchar_t* a, const CString& b)
{
    // Swapping the operands reuses the overload above, where null equals empty text.
    return b == a;
}
// Orders map keys by content. Without this overload, the implicit conversion to const wchar_t*
// would make < compare addresses.
bool operator<(const CString& a, const CString& b)
{
    return a.str() < b.str();
}
