#pragma once

#include <QString>

class Database;

// Transactions that another writer keeps, so that the ledger may not change them: an account's
// opening balance (the account editor keeps it, through its PayeeTrans link) and the automatic
// rows of cheques and loans (TransactionOrigin::Automatic). Neither is edited by hand, and an automatic row
// is not deleted by hand; the transaction writer and the ledger's delete refuse them themselves, not only the
// ledger window.

inline const QString OpeningBalanceEditRefusalMessage =
    QStringLiteral(
        "این تراکنش مربوط به مانده از قبل طرف‌حساب می‌باشد. شما نمی‌توانید آن را ویرایش کنید. ") +
    u'\n' +
    QStringLiteral(
        "برای ویرایش این تراکنش از منوی اطلاعات پایه، اطلاعات طرف‌حساب‌ها را انتخاب کنید");
inline const QString AutomaticEditRefusalMessage = QStringLiteral(
    "این تراکنش به صورت اتوماتیک ایجاد شده است و نمی‌توانید آن را ویرایش کنید");
inline const QString AutomaticDeleteRefusalMessage = QStringLiteral(
    "این تراکنش به صورت اتوماتیک ایجاد شده است و نمی‌توانید آن را حذف کنید");

namespace KeptTransactions {

enum class Keeper
{
    None,
    OpeningBalance,
    Automatic,
};

// An opening balance first, then an automatic row; None also for a row that is not there.
// Throws DbError.
Keeper keeperOf(Database &db, const QString &transId);

} // namespace KeptTransactions
