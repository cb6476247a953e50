// One value bound to a "?" placeholder of an SQL text, or read from a column.
#pragma once

#include <cstdint>
#include <variant>
#include <vector>

#include "platform/text/CString.h"

using CByteArray = std::vector<BYTE>;

class CDbValue {
public:
    CDbValue() = default;  // NULL
    CDbValue(int v) : m_value(static_cast<std::int64_t>(v)) {}
    CDbValue(long v) : m_value(static_cast<std::int64_t>(v)) {}
    CDbValue(long long v) : m_value(static_cast<std::int64_t>(v)) {}
    CDbValue(double v) : m_value(v) {}
    CDbValue(const CString& v) : m_value(v) {}
    CDbValue(const wchar_t* v) : m_value(CString(v)) {}
    CDbValue(const CByteArray& v) : m_value(v) {}

    bool IsNull() const { return std::holds_alternative<std::monostate>(m_value); }
    bool IsInteger() const { return std::holds_alternative<std::int64_t>(m_value); }
    bool IsReal() const { return std::holds_alternative<double>(m_value); }
    bool IsText() const { return std::holds_alternative<CString>(m_value); }
    bool IsBlob() const { return std::holds_alternative<CByteArray>(m_value); }

    std::int64_t AsInteger() const;  // numbers and numeric text; 0 otherwise
    double AsReal() const;
    CString AsText() const;  // numbers as text, NULL as ""
    // The text a text value holds, without a copy; nothing for other values.
    const CString* GetText() const { return std::get_if<CString>(&m_value); }
    CByteArray AsBlob() const;
    // Makes this a text value and returns its text to fill; a text value
    // keeps its buffer.
    CString& MakeText();
    // The same kind of value holding the same value; texts compare exactly.
    bool SameAs(const CDbValue& other) const { return m_value == other.m_value; }

private:
    std::variant<std::monostate, std::int64_t, double, CString, CByteArray> m_value;
};

using CDbParams = std::vector<CDbValue>;
