#include "exchange/ReceivedInspection.h"

#include <string_view>

#include "datastore/InspectionTable.h"
#include "datastore/InspectionTypeTable.h"
#include "exchange/SyncProtocol.h"
#include "platform/text/ControlCharacter.h"

namespace {

// The longest text a varchar column holds; GeneralComment has no limit.
constexpr int kColumnLength = 255;

}  // namespace

constexpr std::array<InspectionTextColumn, 10> kInspectionTextColumns{{
    {L"DwellingAddress", &CInspectionTable::DwellingAddress, kColumnLength},
    {L"ClientName", &CInspectionTable::ClientName, kColumnLength},
    {L"ClientsAgent", &CInspectionTable::ClientsAgent, kColumnLength},
    {L"InspectionField4", &CInspectionTable::InspectionField4, kColumnLength},
    {L"GeneralComment", &CInspectionTable::GeneralComment, 0},
    {L"DocType", &CInspectionTable::DocType, kColumnLength},
    {L"DwellingCSZ", &CInspectionTable::DwellingCSZ, kColumnLength},
    {L"ClientAddress", &CInspectionTable::ClientAddress, kColumnLength},
    {L"ClientCSZ", &CInspectionTable::ClientCSZ, kColumnLength},
    {L"RealEstateCompany", &CInspectionTable::RealEstateCompany, kColumnLength},
}};
static_assert(std::wstring_view(kInspectionTextColumns[kReceivedDocType].name) == std::wstring_view(L"DocType"));

namespace {

// Tab, carriage return and line feed are text in a value.
bool IsControlInValue(wchar_t ch)
{
    return ch != L'\t' && ch != L'\r' && ch != L'\n' && IsControlCharacter(ch);
}

bool HoldsControl(const CString& text)
{
    for (const wchar_t ch : text.str())
        if (IsControlInValue(ch))
            return true;
    return false;
}

// A received text as a message may quote it on one line: controls, tabs
// and line ends as "?", at most 40 characters.
CString Quoted(const CString& text)
{
    const CString start = text.Left(40);
    CString shown;
    for (const wchar_t ch : start.str())
        shown += CString(std::wstring(1, IsControlCharacter(ch) ? L'?' : ch));
    if (text.GetLength() > 40)
        shown += L"...";
    return L"\"" + shown + L"\"";
}

CString ValueProblem(const wchar_t* column, const CString& value, int maxLength)
{
    CString problem;
    if (HoldsControl(value))
        problem.Format(L"its %s holds a control character", column);
    else if (maxLength > 0 && value.GetLength() > maxLength)
        problem.Format(L"its %s is longer than the %d characters it may hold", column, maxLength);
    return problem;
}

bool IsInspectionType(const CString& name, std::int32_t id)
{
    CInspectionTypeTable type;
    const bool found = type.SelectByID(id) && type.GetRecordCount() > 0;
    if (found)
        type.GetRow(0);
    if (name.IsEmpty())
        return id == 0 || found;
    return found && type.InspectionType.CompareNoCase(name) == 0;
}

CString Problem(const ReceivedInspection& received)
{
    CString problem = ValueProblem(L"InspectionNum", received.number, kColumnLength);
    for (size_t i = 0; problem.IsEmpty() && i < kInspectionTextColumns.size() && i < received.texts.size(); ++i)
        problem = ValueProblem(kInspectionTextColumns[i].name, received.texts[i], kInspectionTextColumns[i].maxLength);
    if (!problem.IsEmpty())
        return problem;
    SYSTEMTIME date{};
    if (!syncwire::ReceivedDate(received.date, date))
        return L"its date " + Quoted(received.date) + L" is not a month/day/year";
    const CString type = received.texts.size() > kReceivedDocType ? received.texts[kReceivedDocType] : CString();
    if (!IsInspectionType(type, received.docTypeId)) {
        problem.Format(L"its inspection type %s (ID %d) is not one of this device's inspection types",
                       Quoted(type).GetString(), static_cast<int>(received.docTypeId));
        return problem;
    }
    return CString();
}

}  // namespace

CString ReceivedInspectionProblem(const ReceivedInspection& received)
{
    const CString lead = L"The server sent an inspection this device cannot take: ";
    if (received.number.IsEmpty())
        return lead + L"one without a number.";
    const CString problem = Problem(received);
    if (problem.IsEmpty())
        return problem;
    return lead + L"in inspection " + Quoted(received.number) + L", " + problem + L".";
}
