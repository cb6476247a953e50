// Where the words of a PDF file stand, read with poppler's pdftotext.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

// Each word of the file that reaches past the printable area of a Letter
// printer (0.25 in in from every edge of the sheet), as "page N: word at
// (left, top, right, bottom)" in points; empty when every word is inside.
std::vector<std::string> WordsOutsideThePrintableArea(const std::filesystem::path& pdf);
