/*
 * Tests a name against one rule after another and returns the first reason it fails, or an empty
 * string; printable() makes any name fit for a log line.
 */
#include "core/news/FeedName.h"

QString FeedName::refusal(const QString &name)
{
    if (name.isEmpty())
        return QStringLiteral("empty name");
    if (name.size() > MaxLength)
        return QStringLiteral("name longer than %1 characters").arg(MaxLength);
    if (name == QLatin1String(".") || name == QLatin1String(".."))
        return QStringLiteral("not a file name");
    for (const QChar c : name) {
        if (c == u'/' || c == u'\\')
            return QStringLiteral("name with a folder part");
        if (c.category() == QChar::Other_Control)
            return QStringLiteral("name with a control character");
    }
    return {};
}

QString FeedName::printable(const QString &name)
{
    // Four times 30 gives 120 characters, so a name slightly over the limit is still logged whole.
    QString shown = name.left(4 * MaxLength);
    for (QChar &c : shown) {
        if (c.category() == QChar::Other_Control)
            c = u'?';
    }
    return shown;
}
