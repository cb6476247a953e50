// Picture tags: marks in comment text where a report places a picture.
// A tag runs from a "***" to the end of the next "***" that starts at least
// three characters later. The editors write generic pictures,
// "***Picture-12;Scaling=100***"; "***Path=\dir\x.jpg;Scaling=50***" names
// a known picture file. Tags are taken and returned by value.
#pragma once

#include "platform/text/CString.h"

// The first complete tag of the text, markers included; empty when none.
CString FirstTag(const CString& text);
CString GetFirstTag(const CString& text);

// The tag without its three marker characters at each end.
CString StripTagMarkers(const CString& tag);

// The text with every tag removed; the characters around tags stay, and a
// "***" without a partner stays too.
CString StripAllTags(const CString& text);

// "Known Picture" for a tag holding "Path=", else "Generic Picture" for one
// holding "Picture-", else "ERROR".
CString TagKind(const CString& tag);

// A tag naming "C:\" has every "C:\" replaced by the picture-card folder
// (the options' default picture card path, used exactly as stored).
CString RebaseTagPath(const CString& tag, const CString& pictureCardPath);

// The file path of a known picture's tag, after rebasing.
CString TagPath(const CString& tag, const CString& pictureCardPath);

// The print size in percent after ";Scaling="; 100 without it, 0 when it
// is not a number.
int TagScaling(const CString& tag);

// The tag the comment editors write for picture number n (without the
// blank they put before it).
CString GenericPictureTag(int number);

// The picture number of a generic picture's tag, read the way the reports
// read it; 0 when there is none.
int GenericPictureNumber(const CString& tag);
