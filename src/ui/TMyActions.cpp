/*
 * Fills the table of captions, hints and shortcuts: the constructor sets all the entries, then
 * ApplyValuesInForce() replaces two of them. Save, Run and Confirm share F10, and Qt treats a key
 * shared by enabled actions of one window as ambiguous, so a window should offer only one of them
 * at a time.
 */
#include "ui/TMyActions.h"

using namespace Qt::StringLiterals;

namespace {
// The hint of every standard action is its caption.
TMyCustomAction action(const QString &caption, const QKeySequence &shortCut)
{
    return TMyCustomAction{caption, caption, shortCut};
}
} // namespace

TMyActions::TMyActions()
    : ActionSave(action(u"ذخيره"_s, QKeySequence(Qt::Key_F10))),
      ActionClose(action(u"خروج"_s, QKeySequence(Qt::ALT | Qt::Key_F4))),
      ActionApprove(action(u"تاييد"_s, QKeySequence(Qt::CTRL | Qt::Key_F10))),
      ActionDel(action(u"حذف"_s, QKeySequence(Qt::SHIFT | Qt::Key_F6))),
      ActionEdit(action(u"ويرايش"_s, QKeySequence(Qt::Key_F2))),
      ActionNew(action(u"جديد"_s, QKeySequence(Qt::Key_F6))),
      ActionCancel(action(u"انصراف"_s, QKeySequence(Qt::Key_Escape))),
      ActionPrint(action(u"چاپ"_s, QKeySequence(Qt::CTRL | Qt::Key_P))),
      ActionClear(action(u"پاك كردن"_s, QKeySequence(Qt::SHIFT | Qt::Key_Delete))),
      ActionFind(action(u"جستجو"_s, QKeySequence(Qt::CTRL | Qt::Key_F))),
      ActionRun(action(u"اجرا"_s, QKeySequence(Qt::Key_F10))),
      ActionNewGrid(action(u"جديد"_s, QKeySequence(Qt::CTRL | Qt::Key_F6))),
      ActionDelGrid(action(u"حذف"_s, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F6))),
      ActionEditGrid(action(u"ويرايش"_s, QKeySequence(Qt::CTRL | Qt::Key_F2))),
      ActionConfirm(action(u"تاييد"_s, QKeySequence(Qt::Key_F10)))
{
}

// Whole entries are replaced, so the hints follow the captions. Close keeps Alt+F4 and changes its
// caption; Delete keeps its caption and moves from Shift+F6 to Ctrl+Del.
void TMyActions::ApplyValuesInForce()
{
    ActionClose = action(u"بستن"_s, QKeySequence(Qt::ALT | Qt::Key_F4));
    ActionDel = action(u"حذف"_s, QKeySequence(Qt::CTRL | Qt::Key_Delete));
}
