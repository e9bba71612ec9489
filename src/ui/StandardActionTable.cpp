/*
 * Builds the standard actions from literal captions and shortcuts, then replaces two of them on
 * request. The constructor alone leaves the built-in values, so applyValuesInForce() has to run
 * before the entries are read for use. Save, run and confirm all answer to F10, and Qt triggers
 * none of several enabled actions that share a key in one context.
 */
#include "ui/StandardActionTable.h"

using namespace Qt::StringLiterals;

namespace {
// The hint of every standard action is its caption.
StandardActionEntry action(const QString &caption, const QKeySequence &shortcut)
{
    return StandardActionEntry{caption, caption, shortcut};
}
} // namespace

StandardActionTable::StandardActionTable()
    : actionSave(action(u"ذخیره"_s, QKeySequence(Qt::Key_F10))),
      actionClose(action(u"خروج"_s, QKeySequence(Qt::ALT | Qt::Key_F4))),
      actionApprove(action(u"تایید"_s, QKeySequence(Qt::CTRL | Qt::Key_F10))),
      actionDel(action(u"حذف"_s, QKeySequence(Qt::SHIFT | Qt::Key_F6))),
      actionEdit(action(u"ویرایش"_s, QKeySequence(Qt::Key_F2))),
      actionNew(action(u"جدید"_s, QKeySequence(Qt::Key_F6))),
      actionCancel(action(u"انصراف"_s, QKeySequence(Qt::Key_Escape))),
      actionPrint(action(u"چاپ"_s, QKeySequence(Qt::CTRL | Qt::Key_P))),
      actionClear(action(u"پاک کردن"_s, QKeySequence(Qt::SHIFT | Qt::Key_Delete))),
      actionFind(action(u"جستجو"_s, QKeySequence(Qt::CTRL | Qt::Key_F))),
      actionRun(action(u"اجرا"_s, QKeySequence(Qt::Key_F10))),
      actionNewGrid(action(u"جدید"_s, QKeySequence(Qt::CTRL | Qt::Key_F6))),
      actionDelGrid(action(u"حذف"_s, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F6))),
      actionEditGrid(action(u"ویرایش"_s, QKeySequence(Qt::CTRL | Qt::Key_F2))),
      actionConfirm(action(u"تایید"_s, QKeySequence(Qt::Key_F10)))
{
}

// Replaces whole entries, so the hint changes with the caption. For actionDel only the key
// differs: Shift+F6 gives way to Ctrl+Delete.
void StandardActionTable::applyValuesInForce()
{
    actionClose = action(u"بستن"_s, QKeySequence(Qt::ALT | Qt::Key_F4));
    actionDel = action(u"حذف"_s, QKeySequence(Qt::CTRL | Qt::Key_Delete));
}
