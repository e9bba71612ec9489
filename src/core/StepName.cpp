/*
 * Whitespace in the subject is collapsed first, so a subject of blanks alone counts as no name.
 */
#include "core/StepName.h"

QString stepName(const QString &action, const QString &subject)
{
    const QString name = subject.simplified();
    if (name.isEmpty())
        return action;
    return action + QStringLiteral(" «") + name + QStringLiteral("»");
}
