/*
 * Converts between typed values and the plain bytes that the registry stores, low byte first
 * whatever the machine's own byte order. The As methods read the bytes without looking at the
 * type.
 */
#include "platform/registry/Registry.h"

#include "platform/text/Utf8.h"

RegistryValue RegistryValue::Text(const CString& text, DWORD type)
{
    RegistryValue value;
    value.type = type;
    // A character beyond 0xFFFF takes two units and so four bytes; U+20AC is stored as AC 20.
    for (char16_t unit : WideToUtf16(text.str())) {
        value.data.push_back(static_cast<BYTE>(unit & 0xFF));
        value.data.push_back(static_cast<BYTE>(unit >> 8));
    }
    return value;
}

RegistryValue RegistryValue::Dword(DWORD number)
{
    RegistryValue value;
    value.type = REG_DWORD;
    // 0x12345678 is stored as 78 56 34 12.
    for (int shift = 0; shift < 32; shift += 8)
        value.data.push_back(static_cast<BYTE>(number >> shift));
    return value;
}

RegistryValue RegistryValue::Binary(std::vector<BYTE> bytes)
{
    RegistryValue value;
    value.type = REG_BINARY;
    value.data = std::move(bytes);
    return value;
}

CString RegistryValue::AsText() const
{
    std::u16string units;
    // An odd last byte is half a unit and is ignored.
    for (size_t i = 0; i + 1 < data.size(); i += 2) {
        const auto unit = static_cast<char16_t>(data[i] | (data[i + 1] << 8));
        if (unit == 0)
            break;
        units += unit;
    }
    return CString(Utf16ToWide(units));
}

DWORD RegistryValue::AsDword() const
{
    if (data.size() < 4)
        return 0;
    // Each byte is widened before its shift, as a byte from 0x80 up shifted by 24 would not fit an
    // int.
    return static_cast<DWORD>(data[0]) | static_cast<DWORD>(data[1]) << 8 | static_cast<DWORD>(data[2]) << 16 |
           static_cast<DWORD>(data[3]) << 24;
}
