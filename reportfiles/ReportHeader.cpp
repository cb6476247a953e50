/*
 * Copies what a report prints about an inspection, its owner and the options into plain structs.
 * CReportRTFFile::Setup fills both, and the writing methods read them from m_Header and m_Texts. A
 * change to the inspection row or the options after Setup therefore doesn't reach these texts.
 */
#include "reportfiles/ReportHeader.h"

#include "datastore/InspectionTableBase.h"
#include "datastore/OptionsTable.h"
#include "common/OwnerInfo.h"
#include "reportfiles/ReportKinds.h"

ReportHeader ReportHeaderOf(const CInspectionTableBase& inspection, const COwnerInfo& owner)
{
    ReportHeader header;
    header.DocNumber = inspection.InspectionNum;
    // From the date itself: DateText is only as new as the last GetRow, and
    // the setup page's date picker writes the date without one.
    header.DateText = InspectionDateText(inspection.InspectionDate);
    header.ClientName = inspection.ClientName;
    header.DwellingAddress = inspection.DwellingAddress;
    header.DwellingCSZ = inspection.DwellingCSZ;
    header.ClientAddress = inspection.ClientAddress;
    header.ClientCSZ = inspection.ClientCSZ;
    header.OwnerName = owner.m_Name;
    header.DocType = inspection.DocType;
    header.ClientsAgent = inspection.ClientsAgent;
    header.RealEstateCompany = inspection.RealEstateCompany;
    header.GeneralComment = inspection.GeneralComment;
    return header;
}

ReportTexts ReportTextsOf(const COptionsTable& options, int reportKind)
{
    ReportTexts texts;
    texts.Footer = options.FooterText;
    // The choice is made once, when Setup runs: a later SetReportKind leaves this text as it is,
    // so the kind must be set first.
    texts.Legal = reportKind == RTF_KIND_INSPECTION ? options.LegalText : options.SummaryDisclaimer;
    texts.Definitions = options.DefinitionOfTerms;
    return texts;
}
