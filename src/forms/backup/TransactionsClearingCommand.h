#pragma once

#include <QString>

struct AppContext;

// "حذف تمامی دریافت و پرداخت‌ها": after a question and a warning, takes a snapshot
// of the database and deletes every transaction and every opening-balance link in one transaction, then tells
// where the snapshot is. Returns true when they were deleted; the caller then refreshes the main window.
namespace TransactionsClearingCommand {

inline const QString Question = QStringLiteral(
    "آیا مایل به حذف تمامی دریافت و پرداخت‌های ثبت شده هستید؟");
inline const QString Warning = QStringLiteral(
    "در صورت حذف تمامی دریافت و پرداخت‌های ثبت شده دیگر قادر به "
    "بازگردانی آنها نیستید!\r\nآیا تمامی دریافت و پرداخت‌ها حذف شود؟؟");
inline const QString FailureMessage =
    QStringLiteral("خطا در حذف تمامی دریافت و پرداخت‌ها");
// Followed by a line break and the snapshot's path.
inline const QString DoneMessage =
    QStringLiteral("تمامی دریافت و پرداخت‌ها حذف شد.\n"
                   "نسخه‌ای از اطلاعات پیش از حذف در این پرونده است:");
// The path reads left to right inside the right-to-left message, its slashes where they belong.
QString doneText(const QString &snapshotPath);

bool run(AppContext &context);

} // namespace TransactionsClearingCommand
