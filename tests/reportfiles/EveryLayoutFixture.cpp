/*
 * Prepares the inspections, pictures and options the RTF layouts are written from, lists the
 * layouts with the texts and picture counts expected of them, and writes one on request. A test
 * adds the inspections first, may then add foreign text to them, and passes the entries of the
 * list to Write one by one. Write stores the entry's style in the inspection's row just before the
 * writer runs, so several entries can share one inspection. Style and logo files stay behind after
 * the call, so the order of the entries matters where logos are concerned.
 */
#include "tests/reportfiles/EveryLayoutFixture.h"

#include <QProcess>
#include <memory>

#include "reportfiles/ReportKinds.h"
#include "reportfiles/ReportRTFFile.h"
#include "reportfiles/RtfWriterFactory.h"
#include "reportfiles/TexasInspectionRTFFile.h"
#include "tests/support/OwnerRecord.h"

const std::string kForeignNames = "O'Brien & S\xC3\xB8n, Zo\xC3\xAB";
// The literal is split after the degree sign because a hexadecimal escape takes in every hex digit
// that follows, and the "F" would become part of it.
const std::string kForeignSymbols =
    "\xC2\xB0"
    "F \xC2\xBD \xC2\xB1 \xE2\x80\x94 \xE2\x80\x9Cquoted\xE2\x80\x9D \xE2\x80\xA2 \xE2\x84\xA2";
const std::string kForeignBeyond = "\xE2\x89\xA5 \xE2\x9C\x93 \xCE\xA9 \xE5\x8C\x97";
// Joined when the program starts, from the three strings above; it has to stay below them, since
// globals of one source file are initialised in the order they are defined.
const std::string kForeignAll = kForeignNames + " " + kForeignSymbols + " " + kForeignBeyond;

// Needed before Write, whose UPDATE would change no row for an inspection that does not exist.
void EveryLayoutTest::AddLayoutInspections()
{
    AddFixtureInspection(STYLE_4_COLUMN);
    AddRelocationInspection(STYLE_4_COLUMN);
    // Braces open and close groups in RTF, so this text and the agent's name below come back whole
    // only if the writers escape them. The relocation entries expect the amount twice, as
    // "$1,200.00" and, without the comma, as "$1200.00".
    SetStep(5, 1, "Defective", "Cracked {beam} $1,200.00 replace");
    RunSql(INSPECTION_DATABASE, "UPDATE Inspection SET ClientsAgent = 'A{B}' WHERE InspectionID = 60");
    // Inspection 44 of the full-narrative layout: a tagged picture and the
    // house photo.
    AddInspection(44, STYLE_FULL_NARRATIVE, "B44", "BW Buyers Inspection");
    AddCategory(440, 44, 1, "Roof");
    AddStep(4401, 440, "1.1", "Covering", "Functional", "Worn shingles ***Picture-1;Scaling=50***");
    // The option's value is passed as SQL text and brings its own quotes, as Sql() supplies them
    // in AddForeignTexts.
    SetOption("DefaultPictCardPath", "'\\Pictures\\'");
    WriteJpeg("Pictures/p1.jpg", 300, 200);
    WriteJpeg("HousePhotoB44.jpg", 200, 150);
    // Inspection 43 is the one the "franchise" entry names.
    AddFranchiseInspection(43);
}

// The wait has no time limit, so a program that hangs holds up the test. One that cannot be
// started gives an empty string, and neither the exit code nor the error output reaches the
// caller.
std::string RunProgram(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(-1);
    return process.readAllStandardOutput().toStdString();
}

// The updates have no WHERE clause and touch the rows present at the time, so the inspections must
// be added first. In SQL, NULL joined with || stays NULL, so a field without a value does not gain
// the text. ClientName is replaced instead of extended.
void EveryLayoutTest::AddForeignTexts()
{
    // The names contain an apostrophe, which would end an SQL literal early, so each text passes
    // through Sql before it joins a statement.
    const std::string all = Sql(" " + kForeignAll);
    RunSql(INSPECTION_DATABASE, "UPDATE Inspection SET ClientName = " + Sql(kForeignNames) +
                                    ", DwellingAddress = DwellingAddress || " + all +
                                    ", GeneralComment = GeneralComment || " + all +
                                    ", InspectionNum = InspectionNum || " + Sql(" " + kForeignNames));
    RunSql(INSPECTION_DATABASE, "UPDATE Category SET CategoryComments = CategoryComments || " + all);
    RunSql(INSPECTION_DATABASE, "UPDATE Step SET Comments = Comments || " + all);
    SetOption("String4", Sql("Footer " + kForeignAll));
    SetOption("String5", Sql("Legal " + kForeignAll));
    SetOption("SummaryDisclaimer", Sql("Disclaimer " + kForeignAll));
    StoreOwnerRecord(L"Zo\u00EB S\u00F8n#TX1234", CString::FromUtf8(kForeignNames).str(),
                     L"1 Main St\r\nSuite 2\r\nBox 3\r\nSpringfield \u2265 \u00BD", L"555-0100 \u2022");
}

// Built at the first call and kept until the program ends, so the reference stays valid between
// tests.
const std::vector<LayoutFile>& EveryLayoutTest::EveryLayout()
{
    static const std::vector<std::string> relocationTexts = {"Relocation Home Inspection Report",
                                                             "Contact: A{B}",
                                                             "<HOMEOWNER NAME>",
                                                             "STATUS DEFINITIONS",
                                                             "STRUCTURE (S)",
                                                             "Foundation",
                                                             "K05P00",
                                                             "Cracked {beam}",
                                                             "(C5)-02",
                                                             "$1,200.00",
                                                             "Total Estimated Cost",
                                                             "$1200.00",
                                                             "FINAL COMMENTS",
                                                             "K18P00"};
    // Short texts: a narrow cell wraps longer ones.
    static const std::vector<std::string> rowTexts = {"Worn {edge}", "C:\\",        "second line",
                                                      "lone line",   "Jo {Client}", "Asphalt,",
                                                      "Legal text",  "Footer text", "Covering"};
    // Entries that stop after the picture count take the defaults of LayoutFile: the standard
    // writer, inspection 42 and no logos. The franchise entry comes last because its logos stay on
    // disk, and logo 1 would raise the picture counts of standard layouts written after it.
    static const std::vector<LayoutFile> files = {
        {"four", STYLE_4_COLUMN, RTF_KIND_INSPECTION, rowTexts, 2},
        {"three", STYLE_3_COLUMN, RTF_KIND_INSPECTION, rowTexts, 2},
        {"two", STYLE_2_COLUMN, RTF_KIND_INSPECTION, rowTexts, 2},
        {"french",
         STYLE_2_COLUMN_FRENCH,
         RTF_KIND_INSPECTION,
         {"CONDITIONS GENERALES", "Inspecteur", "Worn {edge}"},
         2},
        {"narrative", STYLE_NARRATIVE, RTF_KIND_INSPECTION, rowTexts, 2},
        {"full",
         STYLE_FULL_NARRATIVE,
         RTF_KIND_INSPECTION,
         {"Worn {edge} near C:\\temp\\new", "OMITTED TEXT", "Legal text"},
         0},
        {"summary",
         STYLE_4_COLUMN,
         RTF_KIND_SUMMARY,
         {"SUMMARY REPORT", "Worn {edge}", "see photo", "Summary disclaimer"},
         0},
        {"major",
         STYLE_4_COLUMN,
         RTF_KIND_MAJOR_SYSTEMS,
         {"MAJOR SYSTEMS REPORT", "Worn {edge}", "Loose panel --- see photo", "Summary disclaimer"},
         0,
         RtfWriter::MajorSystems},
        {"relocation4", STYLE_4_COLUMN, RTF_KIND_INSPECTION, relocationTexts, 0, RtfWriter::Relocation, kInspection},
        {"relocation2", STYLE_2_COLUMN, RTF_KIND_INSPECTION, relocationTexts, 0, RtfWriter::Relocation, kInspection},
        {"brackwell",
         STYLE_FULL_NARRATIVE,
         RTF_KIND_INSPECTION,
         {"Brackwell", "Worn shingles", "Legal text"},
         2,
         RtfWriter::FullNarrative,
         44},
        {"texas",
         STYLE_4_COLUMN,
         RTF_KIND_INSPECTION,
         {"PROPERTY INSPECTION REPORT", "Prepared For:", "Worn {edge}", "Legal text", "REI 7A-0", "Footer text"},
         2,
         RtfWriter::TexasInspection},
        {"texasitems",
         STYLE_4_COLUMN,
         RTF_KIND_MAJOR_SYSTEMS,
         {"PROPERTY INSPECTION REPORT", "Prepared For:", "Covering -", "Worn {edge}", "Footer text"},
         0,
         RtfWriter::TexasMajorSystems},
        // LibreOffice starts the last section on a new page, with its own
        // footer, only when a section break ends the file; a break there
        // leaves an empty last page in other word processors, so the file
        // ends without one and LibreOffice shows the section before's footer.
        {"franchise",
         STYLE_2_COLUMN,
         RTF_KIND_INSPECTION,
         {"PROPERTY INFORMATION", "Brick home", "REPORT TERMINOLOGY", "INTRODUCTION: 1.1", "ROOF: 2.1", "Roof Covering",
          "Gable", "roofer@example.com", "LIMITATIONS:", "Roof Certification", "Radon Test", "EXTERIOR: 3.1", "ATTIC"},
         12,
         RtfWriter::Franchise,
         43,
         true},
    };
    return files;
}

std::string EveryLayoutTest::Write(const LayoutFile& file)
{
    if (file.logos) {
        WriteJpeg("Program Files/Velmora/Logos/Logo1.jpg", 120, 40);
        WriteJpeg("Program Files/Velmora/Logos/Logo2.jpg", 80, 30);
        WriteJpeg("Program Files/Velmora/Logos/Logo3.jpg", 240, 190);
    }
    // Set on each call because an earlier entry may have left another style on the same
    // inspection; 42 is written as four, three and two columns in turn.
    RunSql(INSPECTION_DATABASE, "UPDATE Inspection SET DocTypeID = " + std::to_string(file.style) +
                                    " WHERE InspectionID = " + std::to_string(file.inspection));
    if (file.writer == RtfWriter::Standard)
        return RunStandard(file.inspection, file.kind, file.name + ".rtf");
    const std::unique_ptr<CReportRTFFile> writer = CreateRtfWriter(file.writer);
    // The cast gives null for the other writers, which are run as the factory made them.
    if (auto* texas = dynamic_cast<CTexasInspectionRTFFile*>(writer.get()))
        texas->SetIncludePictures(TRUE);
    return RunWriter(*writer, file.inspection, file.kind, file.name + ".rtf");
}
