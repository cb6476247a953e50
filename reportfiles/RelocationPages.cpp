// The four rated pages of the relocation form. Each section shows the
// category at its position; each line the step (or steps) at the positions
// it names.
#include <functional>

#include "reportfiles/RelocationFormTexts.h"
#include "reportfiles/RelocationRTFFile.h"

// One line of a section, whose kind decides which fields WriteSectionLine reads: ITEM uses number,
// label and step, AGE_ITEM also age and life, WATER only number and step, and TEXT only the text
// function. The number is what the form prints, while step, age and life are 0-based positions
// among the section's steps, so the two seldom agree.
struct RelocationLine {
    enum Kind { ITEM, AGE_ITEM, WATER, TEXT };
    Kind kind = TEXT;
    int number = 0;
    const wchar_t* label = L"";
    int step = 0;
    int age = 0;
    int life = 0;
    // The whole line of a TEXT line, built when it is written.
    std::function<CString()> text;
};

// The category is a 0-based position handed to SelectSection, not a category number or ID. The
// heading and opening are bare pointers that are not owned, so they must point to text that
// outlives the section, as literals do.
struct RelocationSection {
    const wchar_t* heading;
    int category;
    // The section's opening, in order: P the paragraph setting, F a
    // small-print paragraph, H the boxed heading.
    const wchar_t* opening;
    // Written in this order once the opening is out. Reordering lines changes only the page,
    // because each line names its steps itself.
    std::vector<RelocationLine> lines;
};

namespace {

// \pard first drops the paragraph settings left by whatever came before. The tab stops are in
// twips, 1440 to the inch, so 1800 is 1.25 inches. They last until the next \pard, and
// WriteBoxedLine writes one.
const wchar_t kParagraphSetting[] = L"\\pard \\s15\\nowidctlpar\\widctlpar\\tx1800\\tx3686\\tx5314\\adjustright ";
// Sets 9 points and then ends the paragraph, which leaves a small gap.
const wchar_t kSmallPrint[] = L"\\fs18\\par ";
// \sect ends the RTF section and \sectd returns to the default section settings, under which the
// next section starts on a new page.
const wchar_t kPageEnd[] = L"\\pard \\sect \\sectd ";

// Keeps the label pointer without copying the text, so the label must outlive the line. Item(1,
// L"Walks", 0) prints number 1 and reads the section's first step.
RelocationLine Item(int number, const wchar_t* label, int step)
{
    RelocationLine line;
    line.kind = RelocationLine::ITEM;
    line.number = number;
    line.label = label;
    line.step = step;
    return line;
}

// Takes three positions because age and design life are steps of their own. AgeItem(3, L"#2", 4,
// 5, 6) prints number 3, marks the boxes from step 4 and takes the age from the comments of step 5
// and the design life from those of step 6.
RelocationLine AgeItem(int number, const wchar_t* label, int step, int age, int life)
{
    RelocationLine line = Item(number, label, step);
    line.kind = RelocationLine::AGE_ITEM;
    line.age = age;
    line.life = life;
    return line;
}

// Needs no label, since WriteWaterLine writes the question itself.
RelocationLine Water(int number, int step)
{
    RelocationLine line;
    line.kind = RelocationLine::WATER;
    line.number = number;
    line.step = step;
    return line;
}

// Leaves the kind at its default, TEXT. The function is stored and not called here: the list of
// sections is built before any section is selected, so answers read at this point would come from
// the wrong section's steps.
RelocationLine Text(std::function<CString()> text)
{
    RelocationLine line;
    line.text = std::move(text);
    return line;
}

// The lambda captures the pointer and not the characters, so the text must still exist when the
// line is written. It is not escaped and may hold control words.
RelocationLine Fixed(const wchar_t* text)
{
    return Text([text] { return CString(text); });
}

// The count must not be negative, as the cast to size_t would turn it into an enormous length.
CString Underscores(int count)
{
    return CString(std::wstring(static_cast<size_t>(count), L'_').c_str());
}

}  // namespace

// Takes one section at a time: selects its steps, writes the opening, then the lines. The stored
// text functions depend on this order, because they read whichever section is current when they
// run.
void CRelocationRTFFile::WriteSections(const std::vector<RelocationSection>& sections)
{
    for (const RelocationSection& section : sections) {
        SelectSection(section.category);
        // Walks the opening letter by letter up to its terminator. "PFHF" gives the paragraph
        // setting, a small gap, the boxed heading and another gap; a letter other than these three
        // writes nothing.
        for (const wchar_t* part = section.opening; *part; ++part) {
            if (*part == L'P')
                WriteString(kParagraphSetting);
            if (*part == L'F')
                WriteString(kSmallPrint);
            // The heading is joined in as RTF without escaping, so it must stay fixed text. The
            // leading \tab also ends the control word that WriteBoxedLine writes just before the
            // text.
            if (*part == L'H')
                WriteBoxedLine(L"20", CString(L"\\tab\\tab ") + section.heading);
        }
        for (const RelocationLine& line : section.lines)
            WriteSectionLine(line, section.category);
    }
}

// Only a WATER line needs the category, because WriteWaterLine loads its step by both positions;
// the other kinds read the section that WriteSections has selected.
void CRelocationRTFFile::WriteSectionLine(const RelocationLine& line, int category)
{
    const CString number = FormatString(L"%d", line.number);
    switch (line.kind) {
    case RelocationLine::ITEM:
        WriteItemRow(number, line.label, line.step);
        break;
    case RelocationLine::AGE_ITEM:
        WriteItemAgeRow(number, line.label, line.step, line.age, line.life);
        break;
    // This selects the same category again, so the lines after it still read the right section.
    case RelocationLine::WATER:
        WriteWaterLine(number, category, line.step);
        break;
    // The answers are read now, while the section is current.
    case RelocationLine::TEXT:
        WriteString(line.text());
        break;
    }
}

// Covers category positions 1 to 4 and is the one rated page that also prints the status
// definitions, ahead of its column caption.
void CRelocationRTFFile::WriteExteriorPage()
{
    WriteString(kParagraphSetting);
    // WriteBoxedLine writes \ql before the text, so this later \qc wins and centers the title.
    WriteBoxedLine(L"20", L"\\qc STATUS DEFINITIONS");
    // Needs no blank at its end: the first definition starts with a backslash, which ends the
    // control word.
    WriteString(L"\\fs16");
    for (const wchar_t* text : kRelocationStatusDefinitions)
        WriteString(text);
    WriteColumnCaption();

    WriteSections({
        {L"LOTS & GROUNDS (LG)",
         1,
         L"PHF",
         {Item(1, L"Walks", 0), Item(2, L"Stoops/Steps", 1), Item(3, L"Patio", 2), Item(4, L"Deck/balcony", 3),
          Item(5, L"Porch", 4), Item(6, L"Retaining walls", 5), Fixed(L"7 \\tab \\tab SURFACE WATER CONTROL: \\par "),
          Item(8, L"Grading", 6), Item(9, L"Swales", 7), Item(10, L"Basement stairwell drain", 8),
          Item(11, L"Window wells", 9), Item(12, L"Exterior surface drain", 10)}},
        {L"ROOF (R)",
         2,
         L"PFHF",
         {Text([this] { return L"1\\tab\\tab\\tab Method of Inspection: " + C(0) + L"\\par "; }),
          AgeItem(2, L"#1", 1, 2, 3), AgeItem(3, L"#2", 4, 5, 6), AgeItem(4, L"#3", 7, 8, 9),
          AgeItem(5, L"#4", 10, 11, 12), AgeItem(6, L"#5", 13, 14, 15), Item(7, L"Flashing", 16),
          Item(8, L"Skylights", 17), Item(9, L"Chimney", 18), Fixed(L"10 \\tab \\tab ROOF WATER CONTROL: \\par "),
          Item(11, L"Gutters", 19), Item(12, L"Downspouts & extensions", 20)}},
        {L"EXTERIOR SURFACE (ES)",
         3,
         L"PFHF",
         {Item(1, L"#1", 0), Item(2, L"#2", 1), Item(3, L"#3", 2), Item(4, L"Trim", 3), Item(5, L"Fascia", 4),
          Item(6, L"Soffits", 5)}},
        {L"GARAGE/CARPORTS (G/C)",
         4,
         L"FHF",
         {Text([this] {
              // All four marks come from the materials of step 0, each looked up on its own.
              // Materials holding both "Garage" and "Attached" mark two boxes.
              return L"1 \\tab\\tab\\tab " + X(0, L"Garage") + L" Garage\\tab " + X(0, L"Carport") + L" Carport\\tab " +
                     X(0, L"Attached") + L" Attached\\tab " + X(0, L"Detached") + L" Detached\\par ";
          }),
          Item(2, L"Door Operation", 1), Item(3, L"Automatic Door Opener", 2),
          Item(4, L"Condition (Structural, roof, electrical, slab, etc.)", 3)}},
    });
    WriteString(kPageEnd);
}

// Covers category positions 5 to 9. The column caption is repeated because the rows start on a new
// page.
void CRelocationRTFFile::WriteStructurePage()
{
    WriteColumnCaption();
    WriteSections({
        {L"STRUCTURE (S)",
         5,
         L"HF",
         {Item(1, L"Foundation", 0), Item(2, L"Beams", 1), Item(3, L"Bearing Walls", 2), Item(4, L"Joists/Trusses", 3),
          Item(5, L"Piers/Posts", 4), Item(6, L"Floor/Slab", 5), Item(7, L"Hand Rails", 6)}},
        {L"ATTIC (A)",
         6,
         L"FHF",
         {Text([this] { return L"1\\tab\\tab\\tab Method of Inspection: " + C(0) + L"\\par "; }),
          Item(2, L"Roof Framing", 1), Item(3, L"Sheathing", 2), Item(4, L"Ventilation", 3), Item(5, L"Attic Fan", 4),
          Item(6, L"Whole House Fan", 5), Water(7, 6)}},
        {L"BASEMENT (B)",
         7,
         L"FHF",
         {Item(1, L"Sump Pump", 0), Item(2, L"Floor", 1), Item(3, L"Heat", 2), Water(4, 3)}},
        {L"CRAWL SPACE (C/S)",
         8,
         L"FHF",
         {Item(1, L"Method of Inspection:", 0), Item(2, L"Moisture", 1), Item(3, L"Access", 2), Water(4, 3)}},
        {L"ELECTRICAL (E)",
         9,
         L"FHF",
         {Text([this] { return L"1\\tab\\tab\\tab Amps: " + C(0) + L"\\tab\\tab Volts: " + C(1) + L"\\par "; }),
          Item(2, L"Service Cable", 2), Item(3, L"Panel", 3), Item(4, L"Branch Circuits", 4), Item(5, L"Ground", 5),
          Item(6, L"Wire Conductor", 6), Item(7, L"GFI", 7), Item(8, L"Smoke Detector", 8),
          Text([this] { return L"9\\tab\\tab\\tab " + CString(kRelocationServiceQuestion) + L"  " + YN(9); })}},
    });
    WriteString(kPageEnd);
}

// Covers category positions 10 to 13, where many lines gather several steps.
void CRelocationRTFFile::WriteSystemsPage()
{
    WriteColumnCaption();
    WriteSections({
        {L"HEATING SYSTEM (HS)",
         10,
         L"HF",
         {Text([this] {
              // The kind of heating is read from the materials of step 0, but age and design life
              // from the comments of steps 1 and 2.
              return L"1\\tab\\tab\\tab Primary: " + M(0) + L"\\tab\\tab Approx. Age: " + C(1) +
                     L"\\tab Design Life: " + C(2) + L"\\par ";
          }),
          Text([this] {
              // The same three readings, taken from steps 3 to 5. With the fuel at step 6, the
              // rated items start at step 7, so item 4 reads step 7 and item 15 reads step 18.
              return L"2\\tab\\tab\\tab Additional: " + M(3) + L"\\tab\\tab Approx. Age: " + C(4) +
                     L"\\tab Design Life: " + C(5) + L"\\par ";
          }),
          Text([this] { return L"3\\tab\\tab\\tab Fuel(s): " + C(6) + L"\\par "; }), Item(4, L"Primary Operation", 7),
          Item(5, L"Additional Operation", 8), Item(6, L"Draft Control", 9), Item(7, L"Exhaust System", 10),
          Item(8, L"Distribution", 11), Item(9, L"Fuel Tank/Lines", 12), Item(10, L"Thermostat", 13),
          Item(11, L"Blower", 14), Item(12, L"Humidifier", 15), Item(13, L"Heat Exchanger", 16),
          Item(14, L"Pressure Relief Valve (s)", 17), Item(15, L"Circulator Pump", 18)}},
        {L"AIR CONDITIONING SYSTEM (AC)",
         11,
         L"PFHF",
         {Text([this] { return L"1\\tab\\tab\\tab Type: " + C(0) + L"\\tab\\tab Fuel: " + C(1) + L"\\par "; }),
          Text([this] {
              // Steps 0 and 1 went to type and fuel and these two to age and life, which leaves
              // step 4 for item 3.
              return L"2\\tab\\tab\\tab Approx. Age: " + C(2) + L"\\tab\\tab Design Life: " + C(3) + L"\\par ";
          }),
          Item(3, L"System", 4)}},
        {L"PLUMBING (P)",
         12,
         L"PFHF",
         {Text([this] {
              // The marks search the materials of step 0, while the way it was verified is the
              // comment of step 1.
              return L"\\tab\\tab\\tab Water Source: " + X(0, L"Public") + L" Public\\tab " + X(0, L"Private") +
                     L" Private\\tab How Verified? " + C(1) + L"\\par ";
          }),
          Text([this] {
              // The same pairing for sewage, with steps 2 and 3.
              return L"1\\tab\\tab\\tab Sewage Service: " + X(2, L"Public") + L" Public\\tab " + X(2, L"Private") +
                     L" Private\\tab How Verified? " + C(3) + L"\\par ";
          }),
          Text([this] { return L"2\\tab\\tab\\tab Water Service On? " + YN(4) + L"\\par "; }),
          Item(4, L"Water Pipes", 5), Item(5, L"Drain Pipes", 6), Item(6, L"Vent Pipes", 7), Item(7, L"Laundry Tub", 8),
          Item(8, L"Laundry Tub Pump", 9), Item(9, L"Water Pressure", 10), Item(10, L"Toilet", 11),
          Item(11, L"Tub/Shower", 12), Item(12, L"Exhaust Fan", 13), Item(13, L"Sink", 14), Text([this] {
              // Two steps share this line, so the gap between number and position grows from one
              // to two: item 13 reads step 14, but item 15 reads step 17.
              return L"14\\tab\\tab WATER HEATER: Approx. Age (yrs):" + C(15) +
                     L"\\tab\\tab\\tab Approx. Design Life (yrs): " + C(16) + L"\\par ";
          }),
          Item(15, L"Water Heater", 17), Item(16, L"Exhaust System", 18),
          Item(17, L"Temperature/Pressure Relief Valve", 19)}},
        {L"ON-SITE SEWAGE DISPOSAL (SD)", 13, L"PFHF", {Item(1, L"System Operation", 0)}},
    });
    WriteString(kPageEnd);
}

// Covers category positions 14 to 18. The last section reads only the comments of its step 0; its
// certification and signature lines read no step, so they are written even when that category is
// missing.
void CRelocationRTFFile::WriteAmenitiesPage()
{
    WriteColumnCaption();
    WriteSections({
        {L"WELL (W)",
         14,
         L"HF",
         {Text([this] {
              // One step serves the whole line: its materials set the two marks and its comments
              // name the community supply.
              return L"1\\tab\\tab\\tab " + X(0, L"Private") + L" Private\\tab " + X(0, L"Community") +
                     L" Community: " + C(0) + L"\\par ";
          }),
          Item(2, L"Pump", 1), Item(3, L"Shower Pressure (Top Floor)", 2), Text([this] {
              // Step 3 answers twice, its rating as yes or no and its comments as the date.
              return L"4\\tab\\tab\\tab Water sample sent to lab ? " + YN(3) + L"\\tab\\tab Date Sent: " + C(3) +
                     L"\\par ";
          }),
          Text([this] { return L"5\\tab\\tab\\tab " + CString(kRelocationWellFlowQuestion) + YN(4) + L"\\par "; }),
          Text([this] { return L"6\\tab\\tab\\tab " + CString(kRelocationWellFlowRequest) + C(5) + L" gpm\\par "; })}},
        {L"POOL AND HOT TUB (P/T)",
         15,
         L"PFHF",
         {Text([this] {
              return L"1\\tab\\tab\\tab Pool Type: " + C(0) + L"\\tab\\tab Hot Tub Type: " + C(1) + L"\\par ";
          }),
          Item(2, L"Pool", 2), Item(3, L"Deck/Apron", 3), Item(4, L"Heater", 4), Item(5, L"Pump", 5),
          Item(6, L"Filter", 6), Item(7, L"Fence", 7), Item(8, L"Hot Tub", 8)}},
        {L"FIREPLACE/WOODBURNING DEVICES (FP)",
         16,
         L"PFHF",
         {Item(1, L"Fireplace", 0), Item(2, L"Free-standing Stove", 1), Item(3, L"Fireplace Insert", 2),
          Item(4, L"Flue", 3)}},
        {L"KITCHEN (K)",
         17,
         L"PFHF",
         {Item(1, L"Cooking Appliances", 0), Item(2, L"Disposal", 1), Item(3, L"Dishwasher", 2),
          Item(4, L"Ventilator", 3), Item(5, L"Other Built-ins:", 4)}},
        {L"FINAL COMMENTS",
         18,
         L"PFHF",
         {Fixed(kRelocationHazardQuestion), Fixed(L"\\par \\par "),
          Text([this] { return L"\\par " + C(0) + L"\\par\\par\\par "; }), Fixed(kRelocationCertification),
          Fixed(L"\\par\\par "), Text([] { return L"Inspector's Signature " + Underscores(100) + L"\\par\\par "; }),
          Text([] {
              // The underscores leave room to fill in by hand; nothing of the inspection is read
              // here.
              return L"Inspector Name (please type) " + Underscores(70) + L" Date " + Underscores(18) + L"\\par ";
          }),
          Text([] { return L"Tax I.D. Number " + Underscores(102) + L"\\par "; })}},
    });
    WriteString(kPageEnd);
}
