/*
 * Swaps the process-wide display options, then refreshes every existing widget according to its
 * type, and ends with the signal for labels.
 */
#include "ui/DisplayChoice.h"

#include "ui/DisplayChoiceNotice.h"
#include "ui/EntryEdit.h"
#include "ui/SolarDateEdit.h"

#include <QAbstractItemView>
#include <QApplication>

void applyDisplayChoice(const DisplayFormat::Options &options)
{
    // Kept from before the switch: an amount box holds only text, and redisplayAmount() needs the
    // old options to turn it back into rials.
    const DisplayFormat::Options before = DisplayFormat::current();
    DisplayFormat::setCurrent(options);
    const QWidgetList widgets = QApplication::allWidgets();
    for (QWidget *widget : widgets) {
        if (auto *amountBox = qobject_cast<EntryEdit *>(widget))
            amountBox->redisplayAmount(before);
        else if (auto *dateBox = qobject_cast<SolarDateEdit *>(widget))
            dateBox->redisplayDigits();
        else if (auto *view = qobject_cast<QAbstractItemView *>(widget))
            view->viewport()->update();
        widget->update();
    }
    emit DisplayChoiceNotice::instance().changed();
}
