// Where pandoc, unrtf or LibreOffice is installed (none is a dependency),
// every layout written with texts outside ASCII in its fields and comments
// is read by them: each text stands in what they read as often as in the
// file's running text (page headers and footers aside, which they leave
// out of plain text).
#include <gtest/gtest.h>

#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextDocumentFragment>
#include <regex>

#include "tests/reportfiles/EveryLayoutFixture.h"

namespace {

struct Reader {
    const char* program;
    QStringList arguments;  // the file's path follows them
    bool html;              // its output is HTML
};

const Reader kReaders[] = {
    {"pandoc", {"--from=rtf", "--to=plain", "--wrap=none"}, false},
    {"unrtf", {"--nopict", "--html"}, true},
};

// Blanks, line ends and the signs that draw plain-text tables become one
// blank, so a text broken over lines or cells still reads whole.
std::wstring Flattened(const std::wstring& text)
{
    static const std::wregex layout(LR"([\s|+]+)");
    return std::regex_replace(text, layout, L" ");
}

int Occurrences(const std::wstring& text, const std::wstring& part)
{
    int count = 0;
    for (size_t at = text.find(part); at != std::wstring::npos; at = text.find(part, at + part.size()))
        ++count;
    return count;
}

class OtherReadersTest : public EveryLayoutTest {
protected:
    // Every layout written, with its check.
    void WriteEveryLayout()
    {
        AddLayoutInspections();
        AddForeignTexts();
        for (const LayoutFile& file : EveryLayout()) {
            m_checks.push_back(CheckRtf(Write(file)));
            ASSERT_TRUE(m_checks.back().Ok()) << file.name << ": " << m_checks.back().problem;
        }
    }
    QString PathOf(const LayoutFile& file)
    {
        return QString::fromStdString(device.HostPath("My Documents/" + file.name + ".rtf").string());
    }
    // The foreign texts stand in what a reader read of the file as often as
    // in the file's running text.
    void ExpectReadAlike(const char* reader, size_t index, const QString& read)
    {
        SCOPED_TRACE(std::string(reader) + " " + EveryLayout()[index].name);
        const std::wstring ours = Flattened(m_checks[index].runningText);
        const std::wstring theirs = Flattened(read.toStdWString());
        for (const std::string& text : {kForeignAll, kForeignNames}) {
            const std::wstring wide = CString::FromUtf8(text).str();
            EXPECT_GE(Occurrences(ours, wide), 1) << text;
            EXPECT_EQ(Occurrences(theirs, wide), Occurrences(ours, wide)) << text;
        }
    }

    std::vector<RtfCheck> m_checks;
};

TEST_F(OtherReadersTest, EveryLayoutReadsAlikeInPandocUnrtfAndLibreOffice)
{
    int readers = 0;
    for (const Reader& reader : kReaders) {
        const QString program = QStandardPaths::findExecutable(reader.program);
        if (program.isEmpty())
            continue;
        if (readers++ == 0)
            WriteEveryLayout();
        for (size_t i = 0; i < EveryLayout().size(); ++i) {
            const QString output =
                QString::fromUtf8(RunProgram(program, QStringList(reader.arguments) << PathOf(EveryLayout()[i])));
            ExpectReadAlike(reader.program, i,
                            reader.html ? QTextDocumentFragment::fromHtml(output).toPlainText() : output);
        }
    }
    // LibreOffice converts every file in one run, to text files beside each other.
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (!soffice.isEmpty()) {
        if (readers++ == 0)
            WriteEveryLayout();
        QTemporaryDir work;
        QStringList arguments = {"-env:UserInstallation=file://" + work.path() + "/profile",
                                 "--headless",
                                 "--convert-to",
                                 "txt:Text (encoded):UTF8",
                                 "--outdir",
                                 work.path()};
        for (const LayoutFile& file : EveryLayout())
            arguments << PathOf(file);
        RunProgram(soffice, arguments);
        for (size_t i = 0; i < EveryLayout().size(); ++i) {
            QFile text(work.path() + "/" + QString::fromStdString(EveryLayout()[i].name) + ".txt");
            ASSERT_TRUE(text.open(QIODevice::ReadOnly)) << EveryLayout()[i].name << ": no text came out";
            ExpectReadAlike("LibreOffice", i, QString::fromUtf8(text.readAll()));
        }
    }
    if (readers == 0)
        GTEST_SKIP() << "neither pandoc, unrtf nor LibreOffice is installed: the other readers are not tried";
}

// pandoc keeps to plain RTF pictures: it shows every picture a layout holds.
TEST_F(OtherReadersTest, PandocShowsEveryPictureOfEveryLayout)
{
    const QString pandoc = QStandardPaths::findExecutable(QStringLiteral("pandoc"));
    if (pandoc.isEmpty())
        GTEST_SKIP() << "pandoc is not installed: its pictures are not counted";
    WriteEveryLayout();
    for (size_t i = 0; i < EveryLayout().size(); ++i) {
        const LayoutFile& file = EveryLayout()[i];
        const std::string html = RunProgram(pandoc, {"--from=rtf", "--to=html", PathOf(file)});
        size_t pictures = 0;
        for (size_t at = html.find("<img"); at != std::string::npos; at = html.find("<img", at + 1))
            ++pictures;
        EXPECT_EQ(pictures, m_checks[i].pictures.size()) << file.name;
        EXPECT_EQ(m_checks[i].pictures.empty(), file.pictures == 0) << file.name;
    }
}

}  // namespace
