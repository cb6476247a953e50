// A small RTF reader for the writer tests: checks that a file is a sound RTF
// document and hands back its visible text and its pictures.
#pragma once

#include <QByteArray>
#include <string>
#include <vector>

struct RtfPictureFound {
    std::string blip;   // "jpegblip" or "pngblip"
    QByteArray bytes;   // the hexadecimal data decoded
    int widthGoal = 0;  // \picwgoal, 0 without
    int heightGoal = 0;
    // Inside a "\*" group, which a reader may skip (as "\shppict").
    bool skippable = false;
};

struct RtfCheck {
    // Empty when the file is sound: it starts with "{\rtf1", its groups
    // balance (escaped braces and picture data aside), the root group closes
    // exactly at its end, picture data are even runs of lowercase hexadecimal
    // digits, no text runs into a control word, every "\u" word is followed
    // by its fallback "\'3f", no control byte but CR and LF stands raw, no
    // byte above 127 stands raw, and every "\'hh" is a character of
    // Windows-1252 above 127 (read as that character).
    std::string problem;
    // Text outside the font, colour and style tables and the "\*" groups;
    // "\par" gives LF, "\tab" TAB, "\cell" "|", "\row" LF.
    std::wstring text;
    // The same without the page headers and footers.
    std::wstring runningText;
    std::vector<RtfPictureFound> pictures;
    // Every control word in order, with its number ("fs24", "cellx612").
    std::vector<std::string> words;
    // Words joined only by a column or section break ("end\sect Next"):
    // readers that ignore the break show them as one word.
    int wordsJoinedByBreaks = 0;

    bool Ok() const { return problem.empty(); }
    bool HasText(const std::wstring& part) const { return text.find(part) != std::wstring::npos; }
    int CountWord(const std::string& word) const;
};

RtfCheck CheckRtf(const std::string& rtf);

// Row definitions ("\trowd") that no cell follows before the next
// definition, section break or the end of the file.
int RowDefinitionsWithoutACell(const RtfCheck& check);

// Occurrences of a fragment in the raw file.
int CountOf(const std::string& haystack, const std::string& fragment);
