#include "core/LogLines.h"

#include "calendar/Clock.h"
#include "calendar/SolarHijriCalendar.h"

#include <QFile>

#include <cstdio>

using namespace Qt::StringLiterals;

void LogLines::append(const QString &path, const QStringList &messages, const QString &caption)
{
    if (messages.isEmpty())
        return;
    const QDateTime now = Clock::now();
    const QString tail = u"; "_s + dateToSolarHijriText(now.date()) + u"; "_s + now.toString(u"hh:mm:ss"_s) +
                         u"; "_s + caption + u"\r\n"_s;
    QString lines;
    for (const QString &message : messages)
        lines += message + tail;
    const QByteArray bytes = lines.toUtf8();
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Append) && file.write(bytes) == bytes.size() &&
        file.flush())
        return;
    // A full disk or a read-only folder must not lose the record: it goes to standard error
    // together with the reason it could not be kept.
    const QString failure =
        u"Cannot write "_s + file.fileName() + u": "_s + file.errorString() + u"\n"_s + lines;
    std::fputs(failure.toLocal8Bit().constData(), stderr);
    std::fflush(stderr);
}
