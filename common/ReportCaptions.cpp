/*
 * Picks the eight header captions as one set: the first custom label alone decides, so built-in
 * and custom captions are not mixed within a report header.
 */
#include "common/ReportCaptions.h"

#include "datastore/OptionsTable.h"

ReportCaptions ReportCaptionsOf(const COptionsTable& options)
{
    if (options.CustomLabel1.IsEmpty()) {
        return {{L"Dwelling Address", L"Client Address", L"Client's Agent", L"Doc Type", L"Real Estate Company",
                 L"Doc #", L"Client Name", L"Date"}};
    }
    return {{options.CustomLabel1, options.CustomLabel2, options.CustomLabel3, options.CustomLabel4,
             options.CustomLabel5, options.CustomLabel6, options.CustomLabel7, options.CustomLabel8}};
}
