/*
 * Sorts an account into one of five kinds and gives each kind its code word and its Persian
 * caption. The account type decides first, and the balance's sign counts only for an account that
 * is neither cash nor bank. The other functions work from the resulting kind alone, so nothing
 * here keeps state or reads the database.
 */
#include "core/overview/OverviewKind.h"

#include "core/reference/Accounts.h"

namespace OverviewKinds {

namespace {

const QString CashKind = QStringLiteral("1");

} // namespace

OverviewKind of(const QString &accType, double balance)
{
    // Type is tested before sign, so a bank account at -500 stays Bank instead of turning into
    // FamilyOwes, and isOwnMoney() still holds for it.
    if (accType == CashKind)
        return OverviewKind::Cash;
    if (accType == Accounts::BankKind)
        return OverviewKind::Bank;
    // The sign tests have no tolerance: a leftover of 0.01 still makes the account OwesFamily, not
    // Settled.
    if (balance > 0)
        return OverviewKind::OwesFamily;
    if (balance < 0)
        return OverviewKind::FamilyOwes;
    return OverviewKind::Settled;
}

bool isOwnMoney(OverviewKind kind)
{
    return kind == OverviewKind::Cash || kind == OverviewKind::Bank;
}

QString code(OverviewKind kind)
{
    switch (kind) {
    case OverviewKind::Cash:
        return QStringLiteral("cash");
    case OverviewKind::Bank:
        return QStringLiteral("bank");
    case OverviewKind::OwesFamily:
        return QStringLiteral("owes-family");
    case OverviewKind::FamilyOwes:
        return QStringLiteral("family-owes");
    case OverviewKind::Settled:
        break;
    }
    return QStringLiteral("settled");
}

QString caption(OverviewKind kind)
{
    switch (kind) {
    case OverviewKind::Cash:
        return QStringLiteral("حساب‌های نقدی");
    case OverviewKind::Bank:
        return QStringLiteral("حساب‌های بانکی");
    case OverviewKind::OwesFamily:
        return QStringLiteral("طلب‌ها (بدهکاران به خانواده)");
    case OverviewKind::FamilyOwes:
        return QStringLiteral("بدهی‌ها (بستانکاران از خانواده)");
    case OverviewKind::Settled:
        break;
    }
    return QStringLiteral("طرف حساب‌های تسویه‌شده");
}

} // namespace OverviewKinds
