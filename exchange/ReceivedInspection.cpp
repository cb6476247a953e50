/*
 * Judges one received inspection and words the reason when it is refused. ValuesOf lays the
 * number, the texts and the date out as one list with column names and limits. OutOfStepProblem
 * looks through that list for signs of a shifted stream, and UnstorableProblem, which assumes the
 * values are in step, checks lengths and the date. Both return the first problem found, in the
 * order the values came, and empty text when there is none.
 */
#include "exchange/ReceivedInspection.h"

#include <string_view>

#include "datastore/InspectionTable.h"
#include "exchange/SyncProtocol.h"
#include "platform/text/ControlCharacter.h"

namespace {

// The longest text a varchar column holds; GeneralComment has no limit.
constexpr int kColumnLength = 255;

}  // namespace

// The order is the link to ReceivedInspection::texts: entry i describes texts[i], so moving a line
// here assigns values to other columns. The extern declaration in the header gives the array
// external linkage, which a constexpr variable would otherwise lack.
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

namespace {

// One received value with the column it goes to.
struct NamedValue {
    const wchar_t* column;
    // Points into the ReceivedInspection, so the list must not outlive it.
    const CString* value;
    int maxLength;
};

// The number, the ten texts and the date, in the order they came.
std::vector<NamedValue> ValuesOf(const ReceivedInspection& received)
{
    std::vector<NamedValue> values{{L"InspectionNum", &received.number, kColumnLength}};
    // Stops at the shorter of the two, so an inspection with fewer than ten texts is listed with
    // those it has.
    for (size_t i = 0; i < kInspectionTextColumns.size() && i < received.texts.size(); ++i)
        values.push_back({kInspectionTextColumns[i].name, &received.texts[i], kInspectionTextColumns[i].maxLength});
    // Length 0 turns the length check off; ReceivedDate judges the date instead.
    values.push_back({L"InspectionDate", &received.date, 0});
    return values;
}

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
    // Cut before the controls are replaced, one character for one, so a text of 45 characters
    // shows its first 40 and then "...".
    const CString start = text.Left(40);
    CString shown;
    for (const wchar_t ch : start.str())
        shown += CString(std::wstring(1, IsControlCharacter(ch) ? L'?' : ch));
    if (text.GetLength() > 40)
        shown += L"...";
    return L"\"" + shown + L"\"";
}

}  // namespace

CString OutOfStepProblem(const ReceivedInspection& received)
{
    CString problem;
    for (const NamedValue& value : ValuesOf(received)) {
        // A carriage return passes this test, so a value of "CNFM" plus carriage return reaches
        // the reply test and is reported there, quoted as "CNFM?".
        if (HoldsControl(*value.value))
            problem.Format(L"its %s holds a control character", value.column);
        else if (syncwire::IsProtocolReply(*value.value))
            problem.Format(L"its %s is the reply %s", value.column, Quoted(*value.value).GetString());
        if (!problem.IsEmpty())
            return problem;
    }
    return problem;
}

CString UnstorableProblem(const ReceivedInspection& received)
{
    if (received.number.IsEmpty())
        return L"it has no number";
    CString problem;
    for (const NamedValue& value : ValuesOf(received)) {
        // A text of 255 characters passes and one of 256 is refused; a limit of 0 skips the check.
        if (value.maxLength > 0 && value.value->GetLength() > value.maxLength) {
            problem.Format(L"its %s is longer than the %d characters it may hold", value.column, value.maxLength);
            return problem;
        }
    }
    // Filled only to learn whether the text gives a day; the result is dropped. "3/14/24" is
    // reported as having no year of four digits, while "2024-03-14", without its two slashes, is
    // reported as not a month/day/year.
    SYSTEMTIME date{};
    if (!syncwire::ReceivedDate(received.date, date))
        return L"its date " + Quoted(received.date) +
               (syncwire::HasMisshapenYear(received.date) ? L" has no year of four digits"
                                                          : L" is not a month/day/year");
    return problem;
}

CString NamedInspection(const ReceivedInspection& received, int place, int count)
{
    CString named;
    // The second of three, numbered A-12, becomes: inspection 2 of 3 ("A-12").
    named.Format(L"inspection %d of %d", place, count);
    if (!received.number.IsEmpty())
        named += L" (" + Quoted(received.number) + L")";
    return named;
}
