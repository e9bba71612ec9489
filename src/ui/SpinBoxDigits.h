#pragma once

class QAbstractSpinBox;

// A number box (a year, a page, a day count) in the digits chosen for the display, following a
// new choice at once. A spin box writes its number through its locale: the Persian one for
// Persian digits (without group separators, so that a year reads "۱۴۰۳"), the C locale for
// Latin digits. Either reads what is typed in Persian or Latin digits.
void useChosenDigits(QAbstractSpinBox *box);
