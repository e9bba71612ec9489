#pragma once

#include <QString>

struct AppContext;

// "حذف تمامي دريافت و پرداخت ها": after a question and a warning, deletes every transaction and
// every opening-balance link in one transaction. Returns true when they were deleted; the caller
// then refreshes the main window.
namespace TransactionsClearingCommand {

inline const QString Question = QStringLiteral("آيا مايل به حذف تمامي دريافت و پرداخت هاي ثبت شده هستيد؟");
inline const QString Warning =
    QStringLiteral("در صورت حذف تمامي دريافت و پرداخت هاي ثبت شده ديگر قادر به "
                   "بازگرداني آنها نيستيد!\r\nآيا تمامي دريافت و پرداخت ها حذف شود؟؟");
inline const QString FailureMessage = QStringLiteral("خطا در حذف تمامي دريافت و پرداخت ها");

bool run(AppContext &context);

} // namespace TransactionsClearingCommand
