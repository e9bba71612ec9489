/*
 * Finds for each draft a stored transaction with the same date, amount and account side. The set
 * of taken ids is carried from draft to draft, so one transaction stands for at most one draft.
 */
#include "core/sms/SmsDuplicates.h"

#include "core/BalanceRule.h"
#include "db/DataHelpers.h"
#include "db/Database.h"

#include <QSet>
#include <QSqlQuery>

namespace SmsDuplicates {

QStringList match(Database &db, const QString &accountId, const QList<SmsDraft> &drafts)
{
    QStringList matched;
    QSet<QString> taken;
    for (const SmsDraft &draft : drafts) {
        const BalanceRule::Side side =
            draft.kind == TransactionType::Receipt ? BalanceRule::Side::Receiver : BalanceRule::Side::Payer;
        QSqlQuery query =
            db.exec(QStringLiteral(
                        "SELECT TransId FROM Transactions WHERE TransDate = :Date AND TransAmount = :Amount "
                        "AND %1 = :AccID ORDER BY TransId")
                        .arg(BalanceRule::accountColumn(side)),
                    QVariantMap{{QStringLiteral("Date"), draft.date},
                                {QStringLiteral("Amount"), draft.amount},
                                {QStringLiteral("AccID"), sqlId(accountId)}});
        QString found;
        // With ids 7 and 9 stored for two equal drafts, the first takes 7 and the second skips it
        // and takes 9. If only 7 is stored, the second stays unmatched.
        while (found.isEmpty() && query.next()) {
            const QString id = sqlValueText(query.value(0));
            if (!taken.contains(id))
                found = id;
        }
        if (!found.isEmpty())
            taken.insert(found);
        // Appended even when empty, so that matched[i] belongs to drafts[i].
        matched << found;
    }
    return matched;
}

} // namespace SmsDuplicates
