/*
 * Checks how COwnerInfo reads the owner record, a binary registry value with text fields at fixed
 * places. Each test stores a record first and constructs the object afterwards, because the
 * constructor does the reading. The cases cover the splitting of the address, fields without a
 * terminator, and values that are short, missing or too long.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/OwnerInfo.h"
#include "platform/registry/Registry.h"
#include "tests/support/OwnerRecord.h"
#include "tests/support/TempDevice.h"

namespace {

const wchar_t kKey[] = L"\\ControlPanel\\Owner";

class OwnerInfoTest : public TempDeviceTest {
protected:
    // Takes raw bytes, so that a test can store a record of a length StoreOwner would not give. A
    // failed ASSERT here leaves only this helper, and the calling test goes on.
    void StoreRecord(std::vector<BYTE> record)
    {
        ASSERT_TRUE(RegistryWrite(RegRoot::CurrentUser, kKey, L"Owner", RegistryValue::Binary(std::move(record))));
    }
    void StoreOwner(const std::wstring& name, const std::wstring& company, const std::wstring& address,
                    const std::wstring& phone)
    {
        StoreOwnerRecord(name, company, address, phone);
    }
};

TEST_F(OwnerInfoTest, ReadsTheFieldsAtTheirPlaces)
{
    StoreOwner(L"Jo Smith#TX1234", L"Sm\u00EFth Inspections", L"12 Elm St", L"555-0100");
    const COwnerInfo owner;
    EXPECT_EQ(owner.m_Name.str(), L"Jo Smith#TX1234");
    EXPECT_EQ(owner.m_Company.str(), L"Sm\u00EFth Inspections");
    EXPECT_EQ(owner.m_Phone.str(), L"555-0100");
    // An address without a line end is not split: all of it stays in m_Address and the numbered
    // lines are empty.
    EXPECT_EQ(owner.m_Address1.str(), L"");
    EXPECT_EQ(owner.m_Address.str(), L"12 Elm St");
}

struct AddressCase {
    const wchar_t* address;
    const wchar_t* line1;
    const wchar_t* line2;
    const wchar_t* line3;
    const wchar_t* rest;
};

TEST_F(OwnerInfoTest, SplitsUpToThreeAddressLines)
{
    const AddressCase cases[] = {
        {L"12 Elm St\r\nApt 4\r\nSpringfield", L"12 Elm St", L"Apt 4", L"", L"Springfield"},
        {L"A\r\nB\r\nC\r\nD\r\nE", L"A", L"B", L"C", L"D\r\nE"},
        {L"\r\nA\r\nB", L"", L"", L"", L"\r\nA\r\nB"},
        {L"A\r\n\r\nB", L"A", L"", L"", L"\r\nB"},
        {L"A\r\nB\r\nC\r\n", L"A", L"B", L"C", L""},
        {L"", L"", L"", L"", L""},
    };
    for (const auto& c : cases) {
        // Each round overwrites the same registry value, so the object must be made anew inside
        // the loop.
        StoreOwner(L"n", L"c", c.address, L"p");
        const COwnerInfo owner;
        EXPECT_EQ(owner.m_Address1.str(), c.line1) << c.address;
        EXPECT_EQ(owner.m_Address2.str(), c.line2) << c.address;
        EXPECT_EQ(owner.m_Address3.str(), c.line3) << c.address;
        EXPECT_EQ(owner.m_Address.str(), c.rest) << c.address;
    }
}

TEST_F(OwnerInfoTest, FullFieldsStopAtTheEndOfTheirPlace)
{
    // Every place filled to its end: no terminator anywhere in the record.
    const std::wstring name(36, L'N'), company(36, L'C'), address(186, L'A'), phone(126, L'P');
    // With no terminator to stop at, a read that ignored the field's length would run on into the
    // next field.
    StoreOwner(name, company, address, phone);
    const COwnerInfo owner;
    EXPECT_EQ(owner.m_Name.str(), name);
    EXPECT_EQ(owner.m_Company.str(), company);
    EXPECT_EQ(owner.m_Address.str(), address);
    EXPECT_EQ(owner.m_Phone.str(), phone);
}

TEST_F(OwnerInfoTest, AShortValueReadsAsZeroFilled)
{
    // The company starts at byte 72, after 36 characters of two bytes, and its four letters fill
    // the record to byte 80. The phone's place lies wholly beyond that and must read as empty.
    std::vector<BYTE> record(80, 0);
    PutOwnerText(record, 0, L"Jo");
    PutOwnerText(record, 72, L"ACME");  // 8 bytes: the record ends right after it
    StoreRecord(record);
    const COwnerInfo owner;
    EXPECT_EQ(owner.m_Name.str(), L"Jo");
    EXPECT_EQ(owner.m_Company.str(), L"ACME");
    EXPECT_EQ(owner.m_Phone.str(), L"");
}

void ExpectAllEmpty(const COwnerInfo& owner)
{
    for (const CString* text : {&owner.m_Name, &owner.m_Company, &owner.m_Address1, &owner.m_Address2,
                                &owner.m_Address3, &owner.m_Address, &owner.m_Phone})
        EXPECT_TRUE(text->IsEmpty()) << text->ToUtf8();
}

TEST_F(OwnerInfoTest, NoValueLeavesEverythingEmptyAndMakesTheKey)
{
    // The key must be absent beforehand, or the last check would not show that the constructor
    // made it.
    ASSERT_FALSE(RegistryKeyExists(RegRoot::CurrentUser, kKey));
    const COwnerInfo owner;
    ExpectAllEmpty(owner);
    EXPECT_TRUE(RegistryKeyExists(RegRoot::CurrentUser, kKey));
}

TEST_F(OwnerInfoTest, AValueLongerThanTheRecordIsIgnored)
{
    // Two bytes more than the 768 that the four full fields take (384 characters). The name is
    // filled in so that a record read in spite of its length would be noticed.
    std::vector<BYTE> record(770, 0);
    PutOwnerText(record, 0, L"Jo");
    StoreRecord(record);
    ExpectAllEmpty(COwnerInfo());
}

}  // namespace
