#pragma once

#include <QString>

// The texts every report shares, in the engine so that the windows and kelvaro-cli say the same.
namespace ReportTexts {

// The report title when the ReportTitle preference is missing.
inline const QString DefaultTitle = QStringLiteral("کنترل و مدیریت پول Kelvaro");

// A run whose conditions match nothing.
inline const QString EmptyResultMessage = QStringLiteral("هیچ رکوردی جهت گزارش یافت نشد.");

inline const QString ChooseFamilyMemberMessage =
    QStringLiteral("جهت ارائه گزارش باید یکی از افراد خانواده را انتخاب کنید.");
inline const QString ChooseTagMessage = QStringLiteral("جهت ارائه گزارش باید یک برچسب را انتخاب کنید.");
inline const QString ChooseAccountMessage = QStringLiteral("جهت ارائه گزارش یک حساب را انتخاب کنید.");
inline const QString ChooseDateRangeMessage = QStringLiteral("جهت ارائه گزارش محدوده تاریخی را انتخاب کنید.");

// "از تاريخ " + from + " تا تاريخ " + to, the range line under the report name.
QString rangeLine(const QString &dateFrom, const QString &dateTo);

} // namespace ReportTexts
