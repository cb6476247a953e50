// One file of every RTF layout, written from inspections that hold what
// each layout shows: texts with braces and backslashes, step pictures,
// logos, the relocation form and the franchise layout.
#pragma once

#include <QString>
#include <QStringList>
#include <string>
#include <vector>

#include "reportfiles/RtfWriterChoice.h"
#include "tests/reportfiles/RelocationFixture.h"

struct LayoutFile {
    std::string name;
    int style;
    int kind;
    // Texts a reader of the file finds in it; the pictures it shows.
    std::vector<std::string> texts;
    int pictures;
    RtfWriter writer = RtfWriter::Standard;
    int inspection = 42;
    // The logos are written before this file and stay for the files after
    // it (the standard layouts show logo 1 too).
    bool logos = false;
};

// Texts outside ASCII, in UTF-8: Windows-1252 letters beside ASCII
// punctuation, Windows-1252 symbols above 127, and characters the code page
// cannot hold; and the three joined by blanks.
extern const std::string kForeignNames;
extern const std::string kForeignSymbols;
extern const std::string kForeignBeyond;
extern const std::string kForeignAll;

// Runs a program to its end; its standard output.
std::string RunProgram(const QString& program, const QStringList& arguments);

class EveryLayoutTest : public RelocationTest {
protected:
    // The inspections every layout below is written from.
    void AddLayoutInspections();
    // The foreign texts after what every field and comment the layouts
    // print already holds (the markers and "---" the layouts read stay),
    // and in the options' texts and the owner information.
    void AddForeignTexts();
    static const std::vector<LayoutFile>& EveryLayout();
    // The file's writer on its inspection, with pictures included; the
    // file is "My Documents/<name>.rtf".
    std::string Write(const LayoutFile& file);
};
