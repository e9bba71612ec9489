#pragma once

#include "core/sms/SmsImport.h"

#include <QString>

class GroupChooser;
class QWidget;
struct AppContext;

// The group box under a list of drafts (bank messages, statement rows): one chooser that shows
// and changes the group of the draft the list stands on. It says "بدون گروه" while the draft has
// none and keeps the focus on the button, as the list's other boxes do. clearName empty: the
// group, once chosen, cannot be cleared.
GroupChooser *draftGroupChooser(AppContext &context, const QString &clearName, QWidget *parent);

// Points the chooser at a draft, nullptr for none (the chooser is then disabled): a receipt takes
// an income group, anything else an expense group. hint, when not empty, is shown instead of
// "بدون گروه" while the draft has no group (a guess the user has not taken).
void showDraftGroup(GroupChooser *chooser, const SmsImport::Choice *choice, const QString &hint = {});
