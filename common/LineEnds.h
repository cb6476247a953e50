// Stored text keeps the handheld's CR LF line ends; Qt's editors and labels
// work with LF. Multi-line fields convert on the way in and out.
#pragma once

#include <QString>

#include "platform/text/CString.h"

// Every CR LF of the stored text becomes LF.
QString StoredToEditorText(const CString& stored);
// Every LF of the editor's text becomes CR LF (an LF already after a CR
// stays one line end).
CString EditorToStoredText(const QString& edited);

// Caret positions between the two forms: the position in the editor's text
// of a position in the stored text (a position inside a CR LF counts as
// before it), and the stored position of an editor position.
int StoredToEditorPosition(const CString& stored, int storedPosition);
int EditorToStoredPosition(const QString& edited, int editorPosition);
