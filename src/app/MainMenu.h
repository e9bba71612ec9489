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
class MainMenu
{
public:
    void build(QMenuBar *bar, QWidget *owner);
    // Null when the name belongs to no item (or no submenu).
    QAction *item(const QString &name) const { return m_items.value(name); }
    QMenu *submenu(const QString &name) const { return m_submenus.value(name); }

private:
    QHash<QString, QAction *> m_items;  // leaf items by name
    QHash<QString, QMenu *> m_submenus; // submenus by name
};
