#pragma once

#include <QString>

#include <optional>

class EntryEdit;
class QLabel;
class QLayout;
class QWidget;

// The pieces the entry windows share (loans, recurring transactions): amount boxes held to their
// digits, and reading a box as "empty" or a number.
namespace FormParts {

// Digits only, grouped by thousands outside the box; an amount box refuses more digits than any
// amount may have (EntryEdit).
void setUpAmountBox(EntryEdit *box, const QString &name);
// A digits-only box of at most maxDigits digits (the rate, the number of instalments).
void setUpCountBox(EntryEdit *box, const QString &name, int maxDigits);

// The amount typed; nothing for an empty box.
std::optional<double> amountOf(const EntryEdit *box);
// The whole number typed; nothing for an empty box.
std::optional<int> countOf(const EntryEdit *box);

// A label for a value the window shows in bold (the instalment's number, date and amount).
QLabel *boldLabel(const QString &name, QWidget *parent);

// The field followed by the unit word of amounts ("ریال" or "تومان"), or by the percent sign
// ("%" or "٪"), which changes with the display choice. The label is named after the field with
// "Unit" after it.
QLayout *withAmountUnit(QWidget *field, QWidget *parent);
QLayout *withPercentSign(QWidget *field, QWidget *parent);

} // namespace FormParts
