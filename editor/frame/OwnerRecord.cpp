/*
 * Packs four owner texts into one fixed-size buffer, low byte of each unit first, and stores it as
 * a single binary registry value.
 */
#include "editor/frame/OwnerRecord.h"

#include "platform/registry/Registry.h"
#include "platform/text/Utf8.h"

namespace {

constexpr size_t kRecordSize = 768;

void PutField(std::vector<BYTE>& record, size_t offset, size_t end, const CString& text)
{
    const std::u16string units = WideToUtf16(text.str());
    size_t at = offset;
    for (char16_t unit : units) {
        // Both bytes of a unit must fit: in the name's 72 bytes the 36th unit takes 70 and 71, and
        // a 37th stops at 72, before the company.
        if (at + 1 >= end)
            break;
        record[at++] = static_cast<BYTE>(unit & 0xFF);
        record[at++] = static_cast<BYTE>(unit >> 8);
    }
}

}  // namespace

std::vector<BYTE> EncodeOwnerRecord(const OwnerRecordFields& fields)
{
    // The zero fill supplies the terminators and padding, since PutField writes none.
    std::vector<BYTE> record(kRecordSize, 0);
    PutField(record, 0, 72, fields.name);
    PutField(record, 72, 144, fields.company);
    PutField(record, 144, 516, fields.address);
    PutField(record, 516, kRecordSize, fields.phone);
    return record;
}

bool WriteOwnerRecord(const OwnerRecordFields& fields)
{
    return RegistryWrite(RegRoot::CurrentUser, L"\\ControlPanel\\Owner", L"Owner",
                         RegistryValue::Binary(EncodeOwnerRecord(fields)));
}
