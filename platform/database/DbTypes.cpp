/*
 * Turns a declared column type into a field type number by searching the lower-cased text for
 * known words. The groups are tried in turn and the first match decides, so moving a group can
 * change the result for types holding words of two groups. The text test builds on the same
 * search.
 */
#include "platform/database/DbTypes.h"

#include <algorithm>
#include <cwctype>
#include <string>

namespace {

bool Contains(const std::wstring& text, const wchar_t* part)
{
    return text.find(part) != std::wstring::npos;
}

bool ContainsAny(const std::wstring& text, std::initializer_list<const wchar_t*> parts)
{
    return std::any_of(parts.begin(), parts.end(), [&](const wchar_t* part) { return Contains(text, part); });
}

}  // namespace

int FieldTypeOfDeclaredType(const CString& declaredType)
{
    std::wstring type = declaredType.str();
    std::transform(type.begin(), type.end(), type.begin(),
                   [](wchar_t c) { return static_cast<wchar_t>(std::towlower(c)); });
    if (type.empty())
        return DB_TYPE_VARIANT;
    // The order matters: "Long Varbinary" is binary, not an integer ("long").
    if (ContainsAny(type, {L"binary", L"blob", L"image"}))
        return DB_TYPE_LONG_BINARY;
    if (ContainsAny(type, {L"bit", L"bool", L"yesno", L"logical"}))
        return DB_TYPE_BOOLEAN;
    if (ContainsAny(type, {L"date", L"time"}))
        return DB_TYPE_DATE;
    // Must come before the integer group: "Long Text" also contains "long".
    if (ContainsAny(type, {L"text", L"memo", L"clob"}))
        return DB_TYPE_LONG_TEXT;
    if (ContainsAny(type, {L"char", L"string"}))
        return DB_TYPE_TEXT;
    if (ContainsAny(type, {L"double", L"float", L"real", L"numeric", L"decimal", L"currency", L"single"}))
        return DB_TYPE_DOUBLE;
    if (ContainsAny(type, {L"int", L"long", L"short", L"counter", L"byte"}))
        return DB_TYPE_INTEGER;
    // A type with none of the words, such as "guid", is treated like an undeclared one.
    return DB_TYPE_VARIANT;
}

bool IsTextDeclaredType(const CString& declaredType)
{
    const int type = FieldTypeOfDeclaredType(declaredType);
    return type == DB_TYPE_TEXT || type == DB_TYPE_LONG_TEXT;
}
