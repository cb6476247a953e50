// One file of every RTF layout, written from inspections that hold what
// each layout shows: texts with braces and backslashes, step pictures,
// logos, the relocation form and the franchise layout.
#pragma once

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

class EveryLayoutTest : public RelocationTest {
protected:
    // The inspections every layout below is written from.
    void AddLayoutInspections();
    static const std::vector<LayoutFile>& EveryLayout();
    // The file's writer on its inspection, with pictures included; the
    // file is "My Documents/<name>.rtf".
    std::string Write(const LayoutFile& file);
};
