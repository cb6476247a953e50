#include "common/LineEnds.h"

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
        if (edited[i] == u'\n' && (i == 0 || edited[i - 1] != u'\r')) text += u'\r';
        text += edited[i];
    }
    return CString::FromQString(text);
}
