// The relocation form's first page: the title, the GENERAL block and the
// form's instructions.
#include "reportfiles/RelocationFormTexts.h"
#include "reportfiles/RelocationRTFFile.h"

namespace {

// Starts with \pard, which drops the settings of the paragraph before, and then sets the tab stops
// in twips: 1800 is 1.25 inches. The trailing space ends the last control word and is not printed.
const wchar_t kParagraphSetting[] = L"\\pard \\s15\\nowidctlpar\\widctlpar\\tx1800\\tx3686\\tx5314\\adjustright ";

// The general-information category and the positions of its steps.
constexpr int kGeneralCategory = 0;
// The values are passed to LoadStep as positions, so they must match the order of the steps in the
// category; a shifted value would print, say, the weather as the time.
enum GeneralStep {
    TIME = 0,
    WEATHER = 1,
    TEMPERATURE = 2,
    AGE_OF_HOME = 3,
    ADDITIONS = 4,
    PERMITS = 5,
    HOW_VERIFIED = 6,
    PEOPLE_PRESENT = 7,
    OCCUPIED = 8,
};

}  // namespace

void CRelocationRTFFile::WriteInstructionsPage()
{
    // The prologue comes before any other output of this page, and it opens the small-print group
    // that is closed further down.
    WritePrologue(CString(), CString());
    // \fs counts half-points, so 40 sets the title in 20 point; \qc centres it.
    WriteString(L"\\fs40\\qc Relocation Home Inspection Report \\par ");
    WriteString(L"\\fs16 \\par ");
    WriteGeneralBlock();

    WriteBoxedLine(L"24", L"     PURPOSE OF THE RELOCATION HOME INSPECTION REPORT");
    WriteString(L"\\fs18\\par ");
    // Without a legal page the small-print group of the prologue ends here.
    if (m_nColumns <= 2)
        WriteString(L"}");
    // The form texts are written raw through WriteString, so they must already be valid RTF.
    WriteString(kRelocationPurpose);

    const struct {
        const wchar_t* heading;
        const wchar_t* text;
    } sections[] = {
        {L"     OBJECTIVE OF THE RELOCATION HOME INSPECTION REPORT", kRelocationObjective},
        {L"     DEFINITION OF THE RELOCATION HOME INSPECTION", kRelocationDefinition},
        {L"     PROCEDURAL GUIDELINES", kRelocationGuidelines},
    };
    for (const auto& section : sections) {
        // Renewed for each section, so paragraph settings left by the text before do not carry
        // over into the next heading.
        WriteString(kParagraphSetting);
        WriteBoxedLine(L"24", section.heading);
        WriteString(L"\\fs18\\par ");
        WriteString(section.text);
    }
    WriteString(L"\\par ");
    // \sect ends this section and \sectd resets the section settings, so what follows starts from
    // the defaults.
    WriteString(L"\\pard \\sect \\sectd ");
}

void CRelocationRTFFile::WriteGeneralBlock()
{
    // Shared by both lambdas below and passed to LoadStep on each call. The lambdas therefore
    // return strings of their own, which the next load cannot change.
    CString rating, materials, comments;
    auto comment = [&](int step) {
        LoadStep(kGeneralCategory, step, rating, materials, comments);
        return EscapeRTF(comments);
    };
    // For steps answered by their rating: the rating is turned into the text to print by
    // FormatYesNo, and the step's comments are not used.
    auto answer = [&](int step) {
        LoadStep(kGeneralCategory, step, rating, materials, comments);
        CString yesNo;
        FormatYesNo(rating, L"Yes", yesNo);
        return yesNo;
    };
    // All steps are loaded before the lines are put together, because several values share one
    // line, such as time, weather, temperature and age.
    const CString time = comment(TIME);
    const CString weather = comment(WEATHER);
    const CString temperature = comment(TEMPERATURE);
    const CString ageOfHome = comment(AGE_OF_HOME);
    const CString additions = answer(ADDITIONS);
    const CString permits = answer(PERMITS);
    const CString howVerified = comment(HOW_VERIFIED);
    const CString peoplePresent = comment(PEOPLE_PRESENT);
    const CString occupied = answer(OCCUPIED);

    const ReportHeader& h = m_Header;
    const COwnerInfo& owner = m_OwnerInfo;
    const CString docNumber = EscapeRTF(h.DocNumber);
    // Each value is escaped on its own and then joined with raw \tab control words; escaping a
    // finished line would turn those tabs into visible text. The tab counts and leading spaces
    // line up the columns by hand, so changing a label can shift what follows it. The empty last
    // entry gives one more boxed line without text.
    const CString lines[] = {
        L"       File #: " + docNumber + L"\\tab\\tab Client: " + EscapeRTF(h.RealEstateCompany),
        L"          Contact: " + EscapeRTF(h.ClientsAgent) +
            L"\\tab\\tab\\tab\\tab Ph.# <PHONE NUM>\\tab Fax#  <FAX NUM>",
        L"          Address: " + EscapeRTF(h.DwellingAddress),
        L"          City/State/Zip: " + EscapeRTF(h.DwellingCSZ),
        L"       Homeowners: <HOMEOWNER NAME>",
        L"          Address: " + EscapeRTF(h.ClientAddress),
        L"          City/State/Zip: " + EscapeRTF(h.ClientCSZ),
        L"       Inspection Co.: " + EscapeRTF(owner.m_Company) + L"\\tab\\tab\\tab\\tab\\tab\\tab\\tab File#: " +
            docNumber,
        L"          Address: " + EscapeRTF(owner.m_Address1),
        L"          City/State/Zip: " + EscapeRTF(owner.m_Address),
        L"          Inspector: " + EscapeRTF(h.OwnerName) + L"\\tab\\tab\\tab\\tab\\tab\\tab\\tab\\tab Ph. # " +
            EscapeRTF(owner.m_Phone),
        L"       Date:" + EscapeRTF(h.DateText) + L"\\tab\\tab Time: " + time + L"\\tab\\tab Weather: " + weather +
            L"\\tab Temp: " + temperature + L"\\tab Age of Home(yrs): " + ageOfHome,
        L"       Additions/Modifications: " + additions + L"\\tab Permits: " + permits + L"\\tab How Verified: " +
            howVerified,
        L"       People present: " + peoplePresent + L"\\tab\\tab\\tab\\tab Occupied: " + occupied,
        CString(),
    };
    WriteBoxedLine(L"24", L"     GENERAL");
    for (const CString& line : lines)
        WriteBoxedLine(L"18", line);
}
