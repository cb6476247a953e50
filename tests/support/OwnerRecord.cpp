/*
 * Lays four texts into one fixed-size block of bytes and stores the block as a single registry
 * value, so a field is found by its byte offset alone.
 */
#include "tests/support/OwnerRecord.h"

#include <gtest/gtest.h>

#include "platform/registry/Registry.h"
#include "platform/text/Utf8.h"

void PutOwnerText(std::vector<BYTE>& record, size_t offset, const std::wstring& text)
{
    // The low byte goes first. at() throws instead of writing past the block: from offset 516, 252
    // bytes are left, room for 126 units.
    for (char16_t unit : WideToUtf16(text)) {
        record.at(offset++) = static_cast<BYTE>(unit & 0xFF);
        record.at(offset++) = static_cast<BYTE>(unit >> 8);
    }
}

void StoreOwnerRecord(const std::wstring& name, const std::wstring& company, const std::wstring& address,
                      const std::wstring& phone)
{
    // UTF-16LE fields at fixed places of a 768-byte block.
    std::vector<BYTE> record(768, 0);
    // Zeros already in the block end a text that is shorter than its place: a name of 35 units
    // fills 70 bytes and leaves one zero unit before the company at 72.
    PutOwnerText(record, 0, name);
    PutOwnerText(record, 72, company);
    PutOwnerText(record, 144, address);
    PutOwnerText(record, 516, phone);
    EXPECT_TRUE(RegistryWrite(RegRoot::CurrentUser, L"\\ControlPanel\\Owner", L"Owner",
                              RegistryValue::Binary(std::move(record))));
}
