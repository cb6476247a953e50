/*
 * Converts text and caret positions between CR LF and LF line ends, with each position function
 * counting the same line ends its text counterpart changes.
 */
#include "common/LineEnds.h"

#include <algorithm>

QString StoredToEditorText(const CString& stored)
{
    QString text = stored.ToQString();
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return text;
}

CString EditorToStoredText(const QString& edited)
{
    QString text;
    text.reserve(edited.size() + edited.count(u'\n'));
    for (qsizetype i = 0; i < edited.size(); ++i) {
        if (edited[i] == u'\n' && (i == 0 || edited[i - 1] != u'\r'))
            text += u'\r';
        text += edited[i];
    }
    return CString::FromQString(text);
}

int StoredToEditorPosition(const CString& stored, int storedPosition)
{
    const int end = std::clamp(storedPosition, 0, stored.GetLength());
    int position = end;
    // Takes off one for each CR LF whose CR lies before the position: in "a\r\nb" stored position
    // 3 becomes 2, and position 2, between CR and LF, becomes 1.
    for (int i = 0; i < end && i + 1 < stored.GetLength(); ++i)
        if (stored[i] == L'\r' && stored[i + 1] == L'\n')
            --position;
    return position;
}

int EditorToStoredPosition(const QString& edited, int editorPosition)
{
    const int end = std::clamp(editorPosition, 0, static_cast<int>(edited.size()));
    int position = end;
    // Adds the CR that EditorToStoredText would insert: in "a\nb" editor position 2 becomes 3.
    for (int i = 0; i < end; ++i)
        if (edited[i] == u'\n' && (i == 0 || edited[i - 1] != u'\r'))
            ++position;
    return position;
}
