// Where LibreOffice is installed, every layout and the summary are converted
// to PDF by it and read back: the texts are there, and the pictures.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>

#include "tests/reportfiles/EveryLayoutFixture.h"

namespace {

// Each newline of the listing counts as one line, so five lines make three pictures. Empty output
// would give -2, which the clamp turns into 0.
int PictureCount(const QString& popplerDir, const std::string& pdf)
{
    const std::string list = RunProgram(popplerDir + "/pdfimages", {"-list", QString::fromStdString(pdf)});
    int lines = 0;
    for (char ch : list)
        lines += ch == '\n';
    return std::max(0, lines - 2);  // two heading lines
}

using LibreOfficeSmokeTest = EveryLayoutTest;

TEST_F(LibreOfficeSmokeTest, EveryLayoutOpensWithItsTextsAndPictures)
{
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (soffice.isEmpty() || pdftotext.isEmpty())
        GTEST_SKIP() << "LibreOffice (soffice) or pdftotext is not installed: the RTF smoke test is skipped";
    // pdfimages is run from the directory where pdftotext was found, so both come from the same
    // installation.
    const QString popplerDir = QFileInfo(pdftotext).absolutePath();

    AddLayoutInspections();
    QTemporaryDir work;
    // A profile inside the temporary directory keeps this run apart from the user's own
    // LibreOffice settings and from an instance already open.
    QStringList arguments = {"-env:UserInstallation=file://" + work.path() + "/profile",
                             "--headless",
                             "--convert-to",
                             "pdf",
                             "--outdir",
                             work.path()};
    for (const LayoutFile& file : EveryLayout()) {
        const std::string rtf = Write(file);
        // A file that fails our own check ends the test here, before any conversion, so later
        // failures concern readable RTF.
        ASSERT_TRUE(CheckRtf(rtf).Ok()) << file.name;
        arguments << QString::fromStdString(device.HostPath("My Documents/" + file.name + ".rtf").string());
    }
    // One start of LibreOffice converts the whole list. Each PDF takes its source's base name,
    // which the loop below relies on to find it.
    RunProgram(soffice, arguments);

    for (const LayoutFile& file : EveryLayout()) {
        const std::string pdf = (work.path() + "/" + QString::fromStdString(file.name) + ".pdf").toStdString();
        const std::string text = RunProgram(pdftotext, {QString::fromStdString(pdf), "-"});
        ASSERT_FALSE(text.empty()) << file.name << ": no PDF came out";
        for (const std::string& expected : file.texts)
            EXPECT_NE(text.find(expected), std::string::npos) << file.name << " lacks " << expected;
        EXPECT_EQ(PictureCount(popplerDir, pdf), file.pictures) << file.name;
    }
}

}  // namespace
