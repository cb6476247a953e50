// The inspection export file that carries one inspection between devices: a
// stream of records in Windows-1252, each record its kind and its fields,
// every one ended by "¤" (byte 0xA4), the record then ended by "§" (byte
// 0xA7). The records: the banner, the owner's company, the inspection, then
// each category followed by its steps.
#pragma once

#include "datastore/TableRecordset.h"
#include "platform/text/CString.h"

inline constexpr wchar_t kExportFieldEnd = L'\xA4';
inline constexpr wchar_t kExportRecordEnd = L'\xA7';

inline constexpr wchar_t kExportBanner[] = L"Velmora Export File";
inline constexpr wchar_t kExportCompanyKind[] = L"INSPECTIONCOMPANY";
inline constexpr wchar_t kExportInspectionKind[] = L"INSPECTION";
inline constexpr wchar_t kExportCategoryKind[] = L"CATEGORY";
inline constexpr wchar_t kExportStepKind[] = L"STEP";

// The fields after the kind.
inline constexpr int kExportInspectionFields = 19;
inline constexpr int kExportCategoryFields = 8;
inline constexpr int kExportStepFields = 15;

// A category or step record holds its table's columns in their order but the
// identifiers.
const ColumnNames& ExportCategoryLeftOut();
const ColumnNames& ExportStepLeftOut();

// How a column's value travels: text as it is, a flag as "TRUE" or "FALSE",
// anything else, and the flag StepInfoExists, as its decimal number.
enum class ExportFieldKind { Text, Flag, Number };
ExportFieldKind ExportFieldKindOf(const CColumnBinding& column);

// The value with the two terminators replaced by "?", so that no value can
// end a field or a record early.
CString ExportSafeValue(const CString& value);
