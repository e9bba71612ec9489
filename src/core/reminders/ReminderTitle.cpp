/*
 * Rewrites composed cheque and instalment titles for display, taking the closing amount through
 * one formatter and the remaining words through another; other reminder types return unchanged.
 */
#include "core/reminders/ReminderTitle.h"

#include "core/reminders/ReminderRow.h"
#include "core/reminders/ReminderStore.h"

#include <QRegularExpression>
#include <QStringList>

QString ReminderTitle::shown(const ReminderRow &reminder, const DisplayFormat::Options &options)
{
    if (reminder.remType != ReminderStore::InstalmentType && reminder.remType != ReminderStore::ChequeType)
        return reminder.remTitle;
    QString title = reminder.remTitle;
    // The amount the title closes with, as formatAmount wrote it.
    static const QRegularExpression closingAmount(QStringLiteral(" به مبلغ ([0-9]{1,3}(?:,[0-9]{3})*)\\z"));
    QString amount;
    const QRegularExpressionMatch match = closingAmount.match(title);
    if (match.hasMatch()) {
        bool ok = false;
        const double rials = QString(match.captured(1)).remove(u',').toDouble(&ok);
        if (ok) {
            amount = DisplayFormat::amount(rials, options);
            // Cuts off "2,600,000", by now parsed as 2600000, so the word loop does not touch the
            // formatted amount. The space before it stays as an empty last word, and the join
            // restores it.
            title.truncate(match.capturedStart(1));
        }
    }
    // The term's number, the cheque's number and date: each word without letters.
    QStringList words = title.split(u' ');
    for (QString &word : words)
        word = DisplayFormat::figure(word, options);
    return words.join(u' ') + amount;
}
