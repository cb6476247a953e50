#include "common/OwnerInfo.h"

#include <string>
#include <vector>

#include "platform/registry/Registry.h"
#include "platform/text/Utf8.h"

namespace {

const wchar_t kOwnerKey[] = L"\\ControlPanel\\Owner";
const wchar_t kOwnerValue[] = L"Owner";

// The record is a fixed block of UTF-16LE fields, each ended by a zero
// character or by the end of its place in the block.
constexpr size_t kRecordSize = 768;
struct FieldPlace {
    size_t offset;
    size_t end;
};
constexpr FieldPlace kName{0, 72};
constexpr FieldPlace kCompany{72, 144};
constexpr FieldPlace kAddress{144, 516};
constexpr FieldPlace kPhone{516, kRecordSize};

CString ReadField(const std::vector<BYTE>& record, FieldPlace place)
{
    std::u16string units;
    for (size_t at = place.offset; at + 1 < place.end; at += 2) {
        const char16_t unit = static_cast<char16_t>(record[at] | (record[at + 1] << 8));
        if (unit == 0)
            break;
        units += unit;
    }
    return CString(Utf16ToWide(units));
}

}  // namespace

COwnerInfo::COwnerInfo()
{
    if (!RegistryKeyExists(RegRoot::CurrentUser, kOwnerKey))
        RegistryCreateKey(RegRoot::CurrentUser, kOwnerKey);

    RegistryValue value;
    if (!RegistryRead(RegRoot::CurrentUser, kOwnerKey, kOwnerValue, value) || value.data.size() > kRecordSize)
        return;
    std::vector<BYTE> record(kRecordSize, 0);
    std::copy(value.data.begin(), value.data.end(), record.begin());

    m_Name = ReadField(record, kName);
    m_Company = ReadField(record, kCompany);
    m_Phone = ReadField(record, kPhone);
    SplitAddress(ReadField(record, kAddress));
}

// Up to three lines ended by CR LF come off the front; a line break at the
// very start ends the splitting.
void COwnerInfo::SplitAddress(CString address)
{
    for (CString* line : {&m_Address1, &m_Address2, &m_Address3}) {
        const int cr = address.Find(L'\r');
        if (cr <= 0)
            break;
        *line = address.Left(cr);
        address = address.Mid(cr + 2);
    }
    m_Address = address;
}
