// The inspection details every report header shows, and the long texts of
// the options that reports print.
#pragma once

#include "platform/text/CString.h"

class CInspectionTableBase;
class COptionsTable;
class COwnerInfo;

struct ReportHeader {
    CString DocNumber;
    CString DateText;  // month/day/year
    CString ClientName;
    CString DwellingAddress;
    CString DwellingCSZ;
    CString ClientAddress;
    CString ClientCSZ;
    CString OwnerName;
    CString DocType;
    CString ClientsAgent;
    CString RealEstateCompany;
    CString GeneralComment;
};

struct ReportTexts {
    CString Footer;
    CString Legal;  // the legal text in inspection reports, else the summary disclaimer
    CString Definitions;
};

// From the inspection row the record stands on and the owner's name.
ReportHeader ReportHeaderOf(const CInspectionTableBase& inspection, const COwnerInfo& owner);
// Report kind 1 (the inspection report) takes the legal text; the others
// the summary disclaimer.
ReportTexts ReportTextsOf(const COptionsTable& options, int reportKind);
