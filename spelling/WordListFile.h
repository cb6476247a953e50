// Reading a plain word list: UTF-8 text, one word per line.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/text/CString.h"

// The words in the ANSI code page; a character it cannot hold becomes "?".
// Empty lines are skipped and a carriage return before the line feed is dropped.
bool ReadWordList(const std::filesystem::path& path, std::vector<std::string>& words, CString& error);
