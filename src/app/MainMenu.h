#pragma once

#include <QHash>
#include <QString>

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

// The main menu, built from one table: every item keeps its numbered name (N1 ... N56) as
// its object name, so windows wire their commands by name. Items whose windows are not part
// of the program yet stay disabled.
struct MainMenu
{
    QHash<QString, QAction *> items;   // leaf items by name
    QHash<QString, QMenu *> submenus;  // submenus by name

    void build(QMenuBar *bar, QWidget *owner);
    QAction *item(const QString &name) const { return items.value(name); }
    QMenu *submenu(const QString &name) const { return submenus.value(name); }
};
