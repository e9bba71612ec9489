/*
 * Gives windows their standard actions by matching each action's object name against a fixed table
 * of names. The entries are read from the shared actions member on each call, so captions and
 * shortcuts changed there reach a window the next time it is set up.
 */
#include "ui/AppServices.h"

#include "ui/UndoCommands.h"

#include <QAction>
#include <QWidget>

using namespace Qt::StringLiterals;

AppServices::AppServices()
{
    actions.applyValuesInForce();
}

// Can run again on the same window, as it does at each show: an action already added keeps its
// place, where adding it again would move it to the end of the window's list.
void AppServices::setupFormActions(QWidget *window) const
{
    const QObjectList children = window->children();
    for (QObject *child : children) {
        auto *action = qobject_cast<QAction *>(child);
        if (!action || !applyStandardAction(action))
            continue;
        // A shortcut only fires for an action that belongs to a shown widget.
        if (!window->actions().contains(action))
            window->addAction(action);
    }
    if (m_undoCommands)
        m_undoCommands->addTo(window);
}

bool AppServices::applyStandardAction(QAction *action) const
{
    const std::pair<QString, const StandardActionEntry *> table[] = {
        {u"ACTIONSAVE"_s, &actions.actionSave},         {u"ACTIONCONFIRM"_s, &actions.actionConfirm},
        {u"ACTIONCLOSE"_s, &actions.actionClose},       {u"ACTIONCANCEL"_s, &actions.actionCancel},
        {u"ACTIONEDIT"_s, &actions.actionEdit},         {u"ACTIONDEL"_s, &actions.actionDel},
        {u"ACTIONNEW"_s, &actions.actionNew},           {u"ACTIONAPPROVE"_s, &actions.actionApprove},
        {u"ACTIONPRINT"_s, &actions.actionPrint},       {u"ACTIONCLEAR"_s, &actions.actionClear},
        {u"ACTIONRUN"_s, &actions.actionRun},           {u"ACTIONFIND"_s, &actions.actionFind},
        {u"ACTIONEDITGRID"_s, &actions.actionEditGrid}, {u"ACTIONDELGRID"_s, &actions.actionDelGrid},
        {u"ACTIONNEWGRID"_s, &actions.actionNewGrid},
    };
    // The table's names are in upper case, so the action's name is raised to match:
    // "ActionConfirm" finds ACTIONCONFIRM.
    const QString name = action->objectName().toUpper();
    for (const auto &[upperName, standard] : table) {
        if (name != upperName)
            continue;
        action->setText(standard->caption);
        action->setShortcut(standard->shortcut);
        // The key is learnt where the command is seen: on the button's tooltip and in the
        // grid's popup menu, which some platforms' styles would leave without it.
        action->setToolTip(standard->hint + u" ("_s +
                           standard->shortcut.toString(QKeySequence::PortableText) + u')');
        // The status tip has the hint alone. The tooltip above adds the shortcut in portable form,
        // such as Ctrl+S, which is written the same on each platform.
        action->setStatusTip(standard->hint);
        action->setShortcutVisibleInContextMenu(true);
        return true;
    }
    return false;
}

QString AppServices::versionText()
{
    // The macro has to expand to a string literal, because QStringLiteral accepts nothing else.
    return QStringLiteral(KVR_VERSION_TEXT);
}
