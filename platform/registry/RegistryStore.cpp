/*
 * Holds keys in a map ordered by root and folded path, and turns that map into checksummed text
 * and back. Serialize writes a header, a K line for each key followed by V lines for its values,
 * and an E line. Parse checks the E line and the header before it reads a record, and takes all or
 * nothing; Salvage skips those checks and takes what it can. Both hand single lines to
 * ParseRecord, which adds to the map through Create, so parents exist however a key arrives. The
 * escaping is what makes it possible to split at tabs and line breaks without looking inside the
 * fields.
 */
#include "platform/registry/RegistryStore.h"

#include <charconv>
#include <cstdint>
#include <vector>

#include "platform/files/NameMatch.h"

namespace {

// Parse compares this literally, so a changed header makes it refuse the files written before.
constexpr std::string_view kHeader = "moravel-registry\t1";

struct RootName {
    RegRoot root;
    std::string_view name;
};
// These names are stored in the file; records under a renamed root would no longer be read.
constexpr RootName kRoots[] = {
    {RegRoot::Users, "HKEY_USERS"},
    {RegRoot::CurrentUser, "HKEY_CURRENT_USER"},
    {RegRoot::LocalMachine, "HKEY_LOCAL_MACHINE"},
};

std::string_view NameOf(RegRoot root)
{
    for (const auto& r : kRoots)
        if (r.root == root)
            return r.name;
    return {};
}

bool RootOf(std::string_view name, RegRoot& root)
{
    for (const auto& r : kRoots)
        if (r.name == name)
            return root = r.root, true;
    return false;
}

std::uint64_t Checksum(std::string_view bytes)
{
    std::uint64_t hash = 0xcbf29ce484222325ull;  // FNV-1a
    // The cast matters where char is signed: a byte from 0x80 up would otherwise be sign-extended
    // and change the upper bits of the hash.
    for (char c : bytes)
        hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001b3ull;
    return hash;
}

constexpr char kHex[] = "0123456789abcdef";

int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    // Capitals are refused, as kHex writes small letters only.
    return -1;
}

std::string Escape(const CString& text)
{
    std::string out;
    for (char c : text.ToUtf8()) {
        const auto byte = static_cast<unsigned char>(c);
        // Tab and line break are below 0x20 and so never appear raw in a field; "%" is escaped to
        // keep the way back unambiguous. "5%", a tab and "A" become "5%25%09A". Bytes of
        // multi-byte UTF-8 characters pass unchanged.
        if (byte < 0x20 || byte == 0x7F || c == '%') {
            out += '%';
            out += kHex[byte >> 4];
            out += kHex[byte & 15];
        } else {
            out += c;
        }
    }
    return out;
}

bool Unescape(std::string_view field, CString& text)
{
    std::string out;
    for (size_t i = 0; i < field.size(); ++i) {
        if (field[i] != '%') {
            out += field[i];
            continue;
        }
        // Both digits must be there: "%4" fails with 0 + 2 >= 2, while "%41" passes with 2 < 3.
        if (i + 2 >= field.size())
            return false;
        const int high = HexDigit(field[i + 1]), low = HexDigit(field[i + 2]);
        if (high < 0 || low < 0)
            return false;
        out += static_cast<char>(high * 16 + low);
        i += 2;
    }
    text = CString::FromUtf8(out);
    return true;
}

std::string ToHex(const std::vector<BYTE>& data)
{
    std::string out;
    for (BYTE b : data) {
        out += kHex[b >> 4];
        out += kHex[b & 15];
    }
    return out;
}

bool FromHex(std::string_view hex, std::vector<BYTE>& data)
{
    if (hex.size() % 2)
        return false;
    for (size_t i = 0; i < hex.size(); i += 2) {
        const int high = HexDigit(hex[i]), low = HexDigit(hex[i + 1]);
        if (high < 0 || low < 0)
            return false;
        data.push_back(static_cast<BYTE>(high * 16 + low));
    }
    return true;
}

template <typename Number>
bool ParseNumber(std::string_view field, Number& number, int base = 10)
{
    if (field.empty())
        return false;
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), number, base);
    // The number must fill the field: "12x" stops early and fails, and a value too large for the
    // type comes back as an error.
    return error == std::errc() && end == field.data() + field.size();
}

std::vector<std::string_view> SplitFields(std::string_view line)
{
    std::vector<std::string_view> fields;
    for (size_t start = 0;;) {
        const size_t tab = line.find('\t', start);
        // Empty fields are kept, so a V record with an empty name or no data still has its six
        // fields. The views point into the caller's text and last only as long as it does.
        fields.push_back(line.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start));
        if (tab == std::string_view::npos)
            return fields;
        start = tab + 1;
    }
}

}  // namespace

CString NormalizeKeyPath(const CString& path)
{
    CString normal = path;
    normal.Trim(L'\\');
    return normal;
}

RegistryKey* RegistryStore::Find(RegRoot root, const CString& path)
{
    // The pointer handed out stays good while other keys are added, since map nodes do not move;
    // Parse and Salvage clear the map and end it.
    const auto it = m_keys.find({root, FoldNameCase(NormalizeKeyPath(path).str())});
    return it == m_keys.end() ? nullptr : &it->second;
}

RegistryKey& RegistryStore::Create(RegRoot root, const CString& path)
{
    const CString normal = NormalizeKeyPath(path);
    // For "A\B\C" this makes "A" and "A\B", and the last line makes the key itself. try_emplace
    // leaves existing keys with their values and first spelling.
    for (int slash = normal.Find(L'\\'); slash >= 0; slash = normal.Find(L'\\', slash + 1)) {
        const CString parent = normal.Left(slash);
        m_keys.try_emplace({root, FoldNameCase(parent.str())}, RegistryKey{parent, {}});
    }
    return m_keys.try_emplace({root, FoldNameCase(normal.str())}, RegistryKey{normal, {}}).first->second;
}

std::string RegistryStore::Serialize() const
{
    std::string text = std::string(kHeader) + "\n";
    size_t records = 0;
    for (const auto& [id, key] : m_keys) {
        const std::string prefix = std::string(NameOf(id.first)) + "\t" + Escape(key.path);
        text += "K\t" + prefix + "\n";
        ++records;
        for (const auto& [folded, entry] : key.values) {
            const auto& [name, value] = entry;
            text += "V\t" + prefix + "\t" + Escape(name) + "\t" + std::to_string(value.type) + "\t" +
                    ToHex(value.data) + "\n";
            ++records;
        }
    }
    char checksum[17];
    // Taken before the E line is added, so it covers the header and all records. Parse must hash
    // exactly the same bytes.
    const std::uint64_t hash = Checksum(text);
    // Highest four bits first, with leading zeros kept, because Parse insists on 16 digits.
    for (int i = 0; i < 16; ++i)
        checksum[i] = kHex[(hash >> (60 - 4 * i)) & 15];
    checksum[16] = '\0';
    return text + "E\t" + std::to_string(records) + "\t" + checksum + "\n";
}

bool RegistryStore::Parse(std::string_view text)
{
    m_keys.clear();
    // The search starts before the final line break and so finds the one that ends the line before
    // the E line. For "ab\nE\n" (5 characters) it starts at 3 and finds 2: the body is "ab\n" and
    // the end line has 5 - 2 - 2 = 1 character.
    const size_t endLine = text.size() >= 2 ? text.rfind('\n', text.size() - 2) : std::string_view::npos;
    if (text.empty() || text.back() != '\n' || endLine == std::string_view::npos)
        return false;
    const std::string_view body = text.substr(0, endLine + 1);
    const auto end = SplitFields(text.substr(endLine + 1, text.size() - endLine - 2));
    size_t records = 0;
    std::uint64_t checksum = 0;
    if (end.size() != 3 || end[0] != "E" || !ParseNumber(end[1], records) || end[2].size() != 16 ||
        !ParseNumber(end[2], checksum, 16) || checksum != Checksum(body) ||
        !body.starts_with(std::string(kHeader) + "\n"))
        return false;

    size_t seen = 0;
    for (size_t start = kHeader.size() + 1; start < body.size(); ++seen) {
        const size_t newline = body.find('\n', start);
        if (!ParseRecord(body.substr(start, newline - start)))
            break;
        start = newline + 1;
        // Success needs the last record to end the body and the count to match the E line.
        if (start == body.size() && seen + 1 == records)
            return true;
    }
    // A registry without keys has only the header as its body, so the loop above never ran.
    if (records == 0 && body.size() == kHeader.size() + 1)
        return true;
    m_keys.clear();
    return false;
}

size_t RegistryStore::Salvage(std::string_view text)
{
    m_keys.clear();
    size_t taken = 0;
    // The header and the E line fail ParseRecord and are not counted; text after the last line
    // break, such as a record cut short, is left out.
    for (size_t start = 0, newline; (newline = text.find('\n', start)) != std::string_view::npos; start = newline + 1)
        if (ParseRecord(text.substr(start, newline - start)))
            ++taken;
    return taken;
}

bool RegistryStore::ParseRecord(std::string_view line)
{
    const auto fields = SplitFields(line);
    const bool isKey = fields.size() == 3 && fields[0] == "K";
    const bool isValue = fields.size() == 6 && fields[0] == "V";
    RegRoot root{};
    CString path, name;
    RegistryValue value;
    if ((!isKey && !isValue) || !RootOf(fields[1], root) || !Unescape(fields[2], path))
        return false;
    if (isValue &&
        (!Unescape(fields[3], name) || !ParseNumber(fields[4], value.type) || !FromHex(fields[5], value.data)))
        return false;
    // Reached only when the whole line was read, so a bad record leaves no trace. Create also
    // brings back a key whose own K line was lost but whose V line survived.
    RegistryKey& key = Create(root, path);
    if (isValue)
        key.values[FoldNameCase(name.str())] = {name, std::move(value)};
    return true;
}
