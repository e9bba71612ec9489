#include "core/backup/RestoreLog.h"

#include "calendar/Clock.h"
#include "calendar/SolarHijriCalendar.h"
#include "core/DataFolder.h"

#include <QFile>

bool RestoreLog::append(const QStringList &notes)
{
    if (notes.isEmpty())
        return true;
    QFile file(dataFilePath(QStringLiteral("ErrorLog.log")));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        return false;
    const QDateTime now = Clock::now();
    QByteArray lines;
    for (const QString &note : notes) {
        lines += (note + QStringLiteral("; ") + DateToSolarHijriText(now.date()) + QStringLiteral("; ") +
                  now.toString(QStringLiteral("hh:mm:ss")) + QStringLiteral("; دريافت اطلاعات\r\n"))
                     .toUtf8();
    }
    return file.write(lines) == lines.size();
}
