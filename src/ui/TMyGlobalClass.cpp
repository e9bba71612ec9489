/*
 * Gives windows their standard commands by matching the object names of their actions against one
 * table, which the constructor brings to the values in force before any window can use it. It also
 * passes settings reads and writes on to the free functions of the same names.
 */
#include "ui/TMyGlobalClass.h"

#include "core/Settings.h"

#include <QAction>
#include <QWidget>

using namespace Qt::StringLiterals;

TMyGlobalClass::TMyGlobalClass()
{
    MyActions.ApplyValuesInForce();
}

// Only direct children of the window are looked at, so an action owned by a nested widget is not
// set up. Actions with other names are left as they are.
void TMyGlobalClass::SetupFormActions(QWidget *window) const
{
    const QObjectList children = window->children();
    for (QObject *child : children) {
        auto *action = qobject_cast<QAction *>(child);
        if (!action || !ApplyStandardAction(action))
            continue;
        // A shortcut only fires for an action that belongs to a shown widget.
        if (!window->actions().contains(action))
            window->addAction(action);
    }
}

bool TMyGlobalClass::ApplyStandardAction(QAction *action) const
{
    const std::pair<QString, const TMyCustomAction *> table[] = {
        {u"ACTIONSAVE"_s, &MyActions.ActionSave},         {u"ACTIONCONFIRM"_s, &MyActions.ActionConfirm},
        {u"ACTIONCLOSE"_s, &MyActions.ActionClose},       {u"ACTIONCANCEL"_s, &MyActions.ActionCancel},
        {u"ACTIONEDIT"_s, &MyActions.ActionEdit},         {u"ACTIONDEL"_s, &MyActions.ActionDel},
        {u"ACTIONNEW"_s, &MyActions.ActionNew},           {u"ACTIONAPPROVE"_s, &MyActions.ActionApprove},
        {u"ACTIONPRINT"_s, &MyActions.ActionPrint},       {u"ACTIONCLEAR"_s, &MyActions.ActionClear},
        {u"ACTIONRUN"_s, &MyActions.ActionRun},           {u"ACTIONFIND"_s, &MyActions.ActionFind},
        {u"ACTIONEDITGRID"_s, &MyActions.ActionEditGrid}, {u"ACTIONDELGRID"_s, &MyActions.ActionDelGrid},
        {u"ACTIONNEWGRID"_s, &MyActions.ActionNewGrid},
    };
    // Case is ignored but the whole name must match: "ActionNew" becomes "ACTIONNEW" and does not
    // pick up the entry for "ACTIONNEWGRID".
    const QString name = action->objectName().toUpper();
    for (const auto &[upperName, standard] : table) {
        if (name != upperName)
            continue;
        action->setText(standard->Caption);
        action->setShortcut(standard->ShortCut);
        action->setToolTip(standard->Hint);
        action->setStatusTip(standard->Hint);
        return true;
    }
    return false;
}

QString TMyGlobalClass::VersionText()
{
    return QStringLiteral(KVR_VERSION_TEXT);
}

// The leading :: is needed: without it the name would find this method again and the call would
// recurse without end. WriteRegValue() has the same need.
QString TMyGlobalClass::ReadRegValue(const QString &key, const QString &valueName) const
{
    return ::ReadRegValue(key, valueName);
}

void TMyGlobalClass::WriteRegValue(const QString &key, const QString &valueName, const QString &value) const
{
    ::WriteRegValue(key, valueName, value);
}
