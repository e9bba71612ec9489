#pragma once

#include <QString>

// The texts every report shares, in the engine so that the windows and kelvaro-cli say the same.
namespace ReportTexts {

// The report title when the ReportTitle preference is missing.
inline const QString DefaultTitle = QStringLiteral("كنترل و مديريت پول Kelvaro");

// A run whose conditions match nothing.
inline const QString EmptyResultMessage = QStringLiteral("هيچ ركوردي جهت گزارش يافت نشد.");

inline const QString ChooseFamilyMemberMessage =
    QStringLiteral("جهت ارائه گزارش باید یکی از افراد خانواده را انتخاب کنید.");
inline const QString ChooseTagMessage = QStringLiteral("جهت ارائه گزارش باید یک برچسب را انتخاب کنید.");
inline const QString ChooseAccountMessage = QStringLiteral("جهت ارائه گزارش يك حساب را انتخاب كنيد.");
inline const QString ChooseDateRangeMessage = QStringLiteral("جهت ارائه گزارش محدوده تاريخي را انتخاب كنيد.");

// "از تاريخ " + from + " تا تاريخ " + to, the range line under the report name.
QString rangeLine(const QString &dateFrom, const QString &dateTo);

} // namespace ReportTexts
