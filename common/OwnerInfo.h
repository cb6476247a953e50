// The device owner's name, company, address and telephone, as the control
// panel stores them, for report headers, forms and the export file.
#pragma once

#include "platform/text/CString.h"

class COwnerInfo {
public:
    // Reads the owner record; every text stays empty when there is none.
    COwnerInfo();

    CString m_Name;
    CString m_Company;
    // The first three address lines, then what is left of the address.
    CString m_Address1;
    CString m_Address2;
    CString m_Address3;
    CString m_Address;
    CString m_Phone;

private:
    void SplitAddress(CString address);
};
