/*
 * Sets a spin box's locale once at the call, then hands DisplayChoiceNotice a callback that works
 * the locale out afresh from the choice then in force.
 */
#include "ui/SpinBoxDigits.h"

#include "core/DisplayFormat.h"
#include "ui/DisplayChoiceNotice.h"

#include <QAbstractSpinBox>
#include <QLocale>

namespace {

QLocale chosenLocale()
{
    if (!DisplayFormat::current().persianDigits)
        return QLocale::c();
    QLocale persian(QLocale::Persian, QLocale::Iran);
    persian.setNumberOptions(QLocale::OmitGroupSeparator);
    return persian;
}

} // namespace

void useChosenDigits(QAbstractSpinBox *box)
{
    box->setLocale(chosenLocale());
    DisplayChoiceNotice::follow(box, [box] { box->setLocale(chosenLocale()); });
}
