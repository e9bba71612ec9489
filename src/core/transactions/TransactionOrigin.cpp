/*
 * Translates between a row's origin and its column value through one shared text.
 */
#include "core/transactions/TransactionOrigin.h"

#include <QString>

namespace {

const QString AutomaticText = QStringLiteral("1");

} // namespace

QVariant TransactionOriginCode::stored(TransactionOrigin origin)
{
    return origin == TransactionOrigin::Automatic ? QVariant(AutomaticText) : QVariant();
}

TransactionOrigin TransactionOriginCode::read(const QVariant &stored)
{
    // Compared as text, so a column holding the integer 1 reads as automatic too.
    return stored.toString() == AutomaticText ? TransactionOrigin::Automatic : TransactionOrigin::Ordinary;
}
