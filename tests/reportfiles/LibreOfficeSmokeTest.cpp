// Where LibreOffice is installed, every layout and the summary are converted
// to PDF by it and read back: the texts are there, and the pictures.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>

#include "reportfiles/ReportKinds.h"
#include "reportfiles/RtfWriterFactory.h"
#include "reportfiles/ReportRTFFile.h"
#include "reportfiles/TexasInspectionRTFFile.h"
#include "tests/reportfiles/RelocationFixture.h"

namespace {

struct ConvertedFile {
    std::string name;
    int style;
    int kind;
    std::vector<std::string> texts;
    int pictures;
    RtfWriter writer = RtfWriter::Standard;
    int inspection = 42;
    // The logos are written before this file and stay for the files after
    // it (the standard layouts show logo 1 too).
    bool logos = false;
};

// Runs a program to its end; its standard output.
std::string RunProgram(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(-1);
    return process.readAllStandardOutput().toStdString();
}

int PictureCount(const QString& popplerDir, const std::string& pdf)
{
    const std::string list = RunProgram(popplerDir + "/pdfimages", {"-list", QString::fromStdString(pdf)});
    int lines = 0;
    for (char ch : list) lines += ch == '\n';
    return std::max(0, lines - 2);  // two heading lines
}

class LibreOfficeSmokeTest : public RelocationTest {
protected:
    // Inspection 44 of the full-narrative layout: a tagged picture and the
    // house photo.
    void AddNarrativeInspection()
    {
        AddInspection(44, STYLE_FULL_NARRATIVE, "B44", "BW Buyers Inspection");
        AddCategory(440, 44, 1, "Roof");
        AddStep(4401, 440, "1.1", "Covering", "Functional", "Worn shingles ***Picture-1;Scaling=50***");
        SetOption("DefaultPictCardPath", "'\\Pictures\\'");
        WriteJpeg("Pictures/p1.jpg", 300, 200);
        WriteJpeg("HousePhotoB44.jpg", 200, 150);
    }
    // The file's writer on its inspection, with pictures included.
    std::string Write(const ConvertedFile& file)
    {
        if (file.writer == RtfWriter::Standard) return RunStandard(file.inspection, file.kind, file.name + ".rtf");
        const std::unique_ptr<CReportRTFFile> writer = CreateRtfWriter(file.writer);
        if (auto* texas = dynamic_cast<CTexasInspectionRTFFile*>(writer.get())) texas->SetIncludePictures(TRUE);
        return RunWriter(*writer, file.inspection, file.kind, file.name + ".rtf");
    }
};

TEST_F(LibreOfficeSmokeTest, EveryLayoutOpensWithItsTextsAndPictures)
{
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (soffice.isEmpty() || pdftotext.isEmpty())
        GTEST_SKIP() << "LibreOffice (soffice) or pdftotext is not installed: the RTF smoke test is skipped";
    const QString popplerDir = QFileInfo(pdftotext).absolutePath();

    AddFixtureInspection(STYLE_4_COLUMN);
    AddRelocationInspection(STYLE_4_COLUMN);
    SetStep(5, 1, "Defective", "Cracked {beam} $1,200.00 replace");
    RunSql(INSPECTION_DATABASE, "UPDATE Inspection SET ClientsAgent = 'A{B}' WHERE InspectionID = 60");
    const std::vector<std::string> relocationTexts = {
        "Relocation Home Inspection Report", "Contact: A{B}", "<HOMEOWNER NAME>", "STATUS DEFINITIONS",
        "STRUCTURE (S)", "Foundation", "K05P00", "Cracked {beam}", "(C5)-02", "$1,200.00", "Total Estimated Cost",
        "$1200.00", "FINAL COMMENTS", "K18P00"};
    AddNarrativeInspection();
    AddFranchiseInspection(43);
    // Short texts: a narrow cell wraps longer ones.
    const std::vector<std::string> rowTexts = {"Worn {edge}", "C:\\", "second line", "lone line", "Jo {Client}",
                                               "Asphalt,", "Legal text", "Footer text", "Covering"};
    const std::vector<ConvertedFile> files = {
        {"four", STYLE_4_COLUMN, RTF_KIND_INSPECTION, rowTexts, 2},
        {"three", STYLE_3_COLUMN, RTF_KIND_INSPECTION, rowTexts, 2},
        {"two", STYLE_2_COLUMN, RTF_KIND_INSPECTION, rowTexts, 2},
        {"french", STYLE_2_COLUMN_FRENCH, RTF_KIND_INSPECTION, {"CONDITIONS GENERALES", "Inspecteur", "Worn {edge}"}, 2},
        {"narrative", STYLE_NARRATIVE, RTF_KIND_INSPECTION, rowTexts, 2},
        {"full", STYLE_FULL_NARRATIVE, RTF_KIND_INSPECTION, {"Worn {edge} near C:\\temp\\new", "OMITTED TEXT", "Legal text"}, 0},
        {"summary", STYLE_4_COLUMN, RTF_KIND_SUMMARY, {"SUMMARY REPORT", "Worn {edge}", "see photo", "Summary disclaimer"}, 0},
        {"major", STYLE_4_COLUMN, RTF_KIND_MAJOR_SYSTEMS,
         {"MAJOR SYSTEMS REPORT", "Worn {edge}", "Loose panel --- see photo", "Summary disclaimer"}, 0,
         RtfWriter::MajorSystems},
        {"relocation4", STYLE_4_COLUMN, RTF_KIND_INSPECTION, relocationTexts, 0, RtfWriter::Relocation, kInspection},
        {"relocation2", STYLE_2_COLUMN, RTF_KIND_INSPECTION, relocationTexts, 0, RtfWriter::Relocation, kInspection},
        {"brackwell", STYLE_FULL_NARRATIVE, RTF_KIND_INSPECTION, {"Brackwell", "Worn shingles", "Legal text"}, 2,
         RtfWriter::FullNarrative, 44},
        {"texas", STYLE_4_COLUMN, RTF_KIND_INSPECTION,
         {"PROPERTY INSPECTION REPORT", "Prepared For:", "Worn {edge}", "Legal text", "REI 7A-0", "Footer text"}, 2,
         RtfWriter::TexasInspection},
        {"texasitems", STYLE_4_COLUMN, RTF_KIND_MAJOR_SYSTEMS,
         {"PROPERTY INSPECTION REPORT", "Prepared For:", "Covering -", "Worn {edge}", "Footer text"}, 0,
         RtfWriter::TexasMajorSystems},
        {"franchise", STYLE_2_COLUMN, RTF_KIND_INSPECTION,
         {"PROPERTY INFORMATION", "Brick home", "REPORT TERMINOLOGY", "INTRODUCTION: 1.1", "ROOF: 2.1", "Roof Covering",
          "Gable", "roofer@example.com", "LIMITATIONS:", "Roof Certification", "Radon Test", "ATTIC: 4.1"},
         12, RtfWriter::Franchise, 43, true},
    };
    QTemporaryDir work;
    QStringList arguments = {"-env:UserInstallation=file://" + work.path() + "/profile", "--headless",
                             "--convert-to", "pdf", "--outdir", work.path()};
    for (const ConvertedFile& file : files) {
        if (file.logos) {
            WriteJpeg("Program Files/Velmora/Logos/Logo1.jpg", 120, 40);
            WriteJpeg("Program Files/Velmora/Logos/Logo2.jpg", 80, 30);
            WriteJpeg("Program Files/Velmora/Logos/Logo3.jpg", 240, 190);
        }
        RunSql(INSPECTION_DATABASE, "UPDATE Inspection SET DocTypeID = " + std::to_string(file.style) +
                                        " WHERE InspectionID = " + std::to_string(file.inspection));
        const std::string rtf = Write(file);
        ASSERT_TRUE(CheckRtf(rtf).Ok()) << file.name;
        arguments << QString::fromStdString(device.HostPath("My Documents/" + file.name + ".rtf").string());
    }
    RunProgram(soffice, arguments);

    for (const ConvertedFile& file : files) {
        const std::string pdf = (work.path() + "/" + QString::fromStdString(file.name) + ".pdf").toStdString();
        const std::string text = RunProgram(pdftotext, {QString::fromStdString(pdf), "-"});
        ASSERT_FALSE(text.empty()) << file.name << ": no PDF came out";
        for (const std::string& expected : file.texts)
            EXPECT_NE(text.find(expected), std::string::npos) << file.name << " lacks " << expected;
        EXPECT_EQ(PictureCount(popplerDir, pdf), file.pictures) << file.name;
    }
}

}  // namespace
