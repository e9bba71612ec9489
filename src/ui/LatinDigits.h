#pragma once

#include <QAbstractSpinBox>
#include <QLocale>

// The program writes every number, date and amount in Latin digits ("1403/05/01", "2,300,000"),
// while the default locale is Persian, which would make a spin box alone show "۱۴۰۳". A number box
// reads and writes Latin digits like everything around it.
inline void useLatinDigits(QAbstractSpinBox *box)
{
    box->setLocale(QLocale::c());
}
