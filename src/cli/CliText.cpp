/*
 * Formats values and messages for the commands' output. Amounts and digits come out plain until
 * useDisplayFormat switches the whole process to the stored display options, so it must run before
 * anything is printed.
 */
#include "cli/CliText.h"

#include "core/DisplaySettings.h"
#include "core/SystemErrorText.h"
#include "db/DataHelpers.h"

#include <QVariant>

namespace CliText {

namespace {
bool g_displayFormat = false;
} // namespace

void useDisplayFormat()
{
    g_displayFormat = true;
    DisplayFormat::setCurrent(storedDisplayOptions());
}

QString plainAmount(double amount)
{
    return g_displayFormat ? DisplayFormat::amountOrZero(amount) : sqlValueText(QVariant(amount));
}

QString plainDigits(const QString &text)
{
    return g_displayFormat ? DisplayFormat::digits(text) : text;
}

// Keeps a value within its column and line: each tab or line break becomes one space, so "\r\n"
// gives two.
QString field(QString text)
{
    for (const QChar separator : {u'\t', u'\n', u'\r'})
        text.replace(separator, u' ');
    return text;
}

QString usage(const QString &synopsis)
{
    return QStringLiteral("طرز استفاده: kelvaro-cli ") + synopsis;
}

QString invalidYear(const QString &typed)
{
    return typed + QStringLiteral(": سال وارد شده معتبر نمی‌باشد");
}

QString fileNotWritten(const QString &filePath, const QString &cause)
{
    return QStringLiteral("فایل «%1» نوشته نشد (%2).").arg(filePath, SystemErrorText::persian(cause));
}

} // namespace CliText
