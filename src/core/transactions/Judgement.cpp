/*
 * Turns a judgement into its column text and back, both directions sharing the same two constants
 * so that they stay in step.
 */
#include "core/transactions/Judgement.h"

#include <QString>

namespace {

const QString NecessaryText = QStringLiteral("T");
const QString ExtraText = QStringLiteral("F");

} // namespace

QVariant JudgementCode::stored(Judgement judgement)
{
    switch (judgement) {
    case Judgement::Necessary:
        return NecessaryText;
    case Judgement::Extra:
        return ExtraText;
    case Judgement::Unjudged:
        break;
    }
    return QVariant();
}

Judgement JudgementCode::read(const QVariant &stored)
{
    // NULL becomes an empty string here, which equals neither text and so ends as Unjudged.
    const QString text = stored.toString();
    if (text == NecessaryText)
        return Judgement::Necessary;
    if (text == ExtraText)
        return Judgement::Extra;
    return Judgement::Unjudged;
}
