#include "exchange/ReceivedInspection.h"

#include "datastore/InspectionTypeTable.h"
#include "exchange/SyncProtocol.h"

namespace {

// The longest text a varchar column holds; GeneralComment has no limit.
constexpr int kColumnLength = 255;

struct TextColumn {
    const wchar_t* name;
    int maxLength;  // 0: no limit
};
constexpr TextColumn kTextColumns[] = {{L"DwellingAddress", kColumnLength},
                                       {L"ClientName", kColumnLength},
                                       {L"ClientsAgent", kColumnLength},
                                       {L"InspectionField4", kColumnLength},
                                       {L"GeneralComment", 0},
                                       {L"DocType", kColumnLength},
                                       {L"DwellingCSZ", kColumnLength},
                                       {L"ClientAddress", kColumnLength},
                                       {L"ClientCSZ", kColumnLength},
                                       {L"RealEstateCompany", kColumnLength}};

bool IsUnprintable(wchar_t ch)
{
    return ch < 0x20 || (ch >= 0x7F && ch <= 0x9F);
}

// Tab, carriage return and line feed are text in a value.
bool IsControl(wchar_t ch)
{
    return ch != L'\t' && ch != L'\r' && ch != L'\n' && IsUnprintable(ch);
}

bool HoldsControl(const CString& text)
{
    for (const wchar_t ch : text.str())
        if (IsControl(ch))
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
        shown += CString(std::wstring(1, IsUnprintable(ch) ? L'?' : ch));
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
    for (size_t i = 0; problem.IsEmpty() && i < std::size(kTextColumns) && i < received.texts.size(); ++i)
        problem = ValueProblem(kTextColumns[i].name, received.texts[i], kTextColumns[i].maxLength);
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
