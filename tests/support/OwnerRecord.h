// The device owner's record in the test device's registry, as the control
// panel stores it, for the report headers that print it.
#pragma once

#include <string>
#include <vector>

#include "platform/text/WinTypes.h"

// Writes a UTF-16LE text (no terminator) into the record at a byte offset.
void PutOwnerText(std::vector<BYTE>& record, size_t offset, const std::wstring& text);

// The record's four fields at their places, stored as the owner's value.
void StoreOwnerRecord(const std::wstring& name, const std::wstring& company, const std::wstring& address,
                      const std::wstring& phone);
