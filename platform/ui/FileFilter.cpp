/*
 * Splits the handheld's filter at its bars and rebuilds each description and pattern pair as a Qt
 * name filter.
 */
#include "platform/ui/FileFilter.h"

namespace {

QString DescriptionWithoutPatterns(QString description)
{
    description = description.trimmed();
    // The last bracket counts, so "Notes (old) (*.txt)" keeps "Notes (old)". A description that
    // does not end in a bracket stays whole.
    const qsizetype open = description.lastIndexOf(u'(');
    if (open >= 0 && description.endsWith(u')'))
        description.truncate(open);
    return description.trimmed();
}

QStringList PatternsOf(const QString& patterns)
{
    QStringList result;
    for (const QString& part : patterns.split(u';', Qt::SkipEmptyParts)) {
        const QString pattern = part.trimmed();
        // In Qt "*.*" would match only names with a dot.
        if (!pattern.isEmpty())
            result << (pattern == u"*.*" ? QStringLiteral("*") : pattern);
    }
    return result;
}

}  // namespace

QStringList ToQtNameFilters(const CString& filter)
{
    const QStringList parts = filter.ToQString().split(u'|');
    QStringList filters;
    // The bound on i + 1 drops a last description that has no patterns after it.
    for (qsizetype i = 0; i + 1 < parts.size() && !parts[i].isEmpty(); i += 2) {
        const QStringList patterns = PatternsOf(parts[i + 1]);
        if (patterns.isEmpty())
            continue;
        QString name = DescriptionWithoutPatterns(parts[i]);
        if (!name.isEmpty())
            name += u' ';
        filters << name + u'(' + patterns.join(u' ') + u')';
    }
    return filters;
}
