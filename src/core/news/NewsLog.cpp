#include "core/news/NewsLog.h"

#include "calendar/Clock.h"
#include "calendar/SolarHijriCalendar.h"
#include "core/DataFolder.h"

#include <QFile>

bool NewsLog::append(const QStringList &notes)
{
    if (notes.isEmpty())
        return true;
    QFile file(dataFilePath(QStringLiteral("ErrorLog.log")));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        return false;
    const QDateTime now = Clock::now();
    const QString tail = QStringLiteral("; ") + DateToSolarHijriText(now.date()) + QStringLiteral("; ") +
                         now.toString(QStringLiteral("hh:mm:ss")) + QStringLiteral("; دریافت خبرنامه های جدید\r\n");
    QByteArray lines;
    for (const QString &note : notes)
        lines += (note + tail).toUtf8();
    return file.write(lines) == lines.size();
}
