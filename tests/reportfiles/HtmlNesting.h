// A strict reading of an HTML page's tags: every element that is opened is
// closed, in the order opened, and nothing is closed that was not opened.
// Elements without content (BR, IMG, FRAME, META, HR) take no end tag; P is
// read as one too, since the pages use it only as a spacer.
#pragma once

#include <string>

// Empty when the page's tags nest; otherwise the first fault, with the byte
// offset where it was found.
std::string HtmlNestingFault(const std::string& page);
