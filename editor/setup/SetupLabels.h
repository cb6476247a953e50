// The labels of the two setup pages: their own texts, or all eight custom
// labels of the options as stored once CustomLabel1 is set.
#pragma once

#include "platform/text/CString.h"

class COptionsTable;

enum SetupLabelId : int {
    IDC_DOC_TYPE_LABEL = 1127,
    IDC_DWELLING_ADDRESS_LABEL = 1128,
    IDC_CLIENT_ADDRESS_LABEL = 1129,
    IDC_CLIENTS_AGENT_LABEL = 1133,
    IDC_REAL_ESTATE_COMPANY_LABEL = 1134,
    IDC_CLIENT_NAME_LABEL = 1132,
    IDC_DOC_NUMBER_LABEL = 1130,
    IDC_DATE_LABEL = 1131,
};

// The text of that label; empty for an id that is not a setup label.
CString SetupLabelText(int labelId, const COptionsTable& options);
