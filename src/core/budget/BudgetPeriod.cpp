/*
 * Maps period codes to captions and yearly counts by using the code itself as an index, with
 * isPeriod() guarding the lookups.
 */
#include "core/budget/BudgetPeriod.h"

namespace BudgetPeriod {

namespace {
// Same order and length as captions(), whose size is the bound isPeriod() checks.
constexpr int PeriodsPerYear[] = {52, 12, 4, 2, 1};
} // namespace

const QStringList &captions()
{
    static const QStringList list{QStringLiteral("هفتگی"), QStringLiteral("ماهانه"),
                                  QStringLiteral("سه ماهه"), QStringLiteral("شش ماهه"),
                                  QStringLiteral("سالانه")};
    return list;
}

bool isPeriod(const QString &code)
{
    bool ok = false;
    const int index = code.toInt(&ok);
    // The size test refuses "01" and "+1", which toInt() accepts.
    return ok && code.size() == 1 && index >= 0 && index < captions().size();
}

QString caption(const QString &code)
{
    return isPeriod(code) ? captions().at(code.toInt()) : NoLineCaption;
}

int periodsPerYear(const QString &code)
{
    return isPeriod(code) ? PeriodsPerYear[code.toInt()] : 0;
}

std::optional<double> estimate(double amount, const QString &code)
{
    if (!isPeriod(code))
        return std::nullopt;
    // An amount of 500 with code "2" gives 500 * 4 = 2000.
    return amount * periodsPerYear(code);
}

} // namespace BudgetPeriod
