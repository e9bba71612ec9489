#pragma once

#include "core/DisplayFormat.h"

struct ReminderRow;

// How a reminder's title is shown. The titles of cheque and instalment reminders are composed
// when the reminder is written, with the figures in Latin digits and the amount in rials
// ("قسط شماره 2 وام مسکن به مبلغ 2,600,000"), and stay so in the file; they are shown in the
// reader's display choice: each figure of them in the chosen digits and the closing amount in
// rials or tomans, as the amount column beside it. Other titles are the user's own text, shown as
// typed.
namespace ReminderTitle {

QString shown(const ReminderRow &reminder, const DisplayFormat::Options &options = DisplayFormat::current());

} // namespace ReminderTitle
