#include "app/MainWindow.h"

#include "forms/recurring/RecurringDueWatcher.h"
#include "forms/undo/UndoHistoryWindow.h"
#include "ui/AppServices.h"
#include "ui/UndoCommands.h"

#include <QAction>
#include <QMenu>
#include <QToolBar>

// Undo, redo and the history of steps: first in "&پرونده" and on the main toolbar. The two
// commands belong to the whole program (AppServices gives them to every window); the menu reads
// their captions again each time it opens, so that it names the step a click would take.
void MainWindow::connectUndoMenu()
{
    m_undoCommands = new UndoCommands(m_context.db, m_context.errorReporter, this);
    m_context.services.setUndoCommands(m_undoCommands);
    m_undoCommands->addTo(this);

    QMenu *file = m_menu.submenu(QStringLiteral("N1"));
    QAction *first = file->actions().value(0);
    auto *history = new QAction(UndoHistoryWindow::Caption + QStringLiteral("..."), this);
    history->setObjectName(QStringLiteral("actUndoHistory"));
    file->insertActions(first, {m_undoCommands->undoAction(), m_undoCommands->redoAction(), history});
    file->insertSeparator(first);
    connect(file, &QMenu::aboutToShow, m_undoCommands, &UndoCommands::refresh);
    connect(history, &QAction::triggered, this, [this] {
        UndoHistoryWindow window(m_context, *m_undoCommands, this);
        window.exec();
    });

    auto *bar = addToolBar(QStringLiteral("نوار ابزار"));
    bar->setObjectName(QStringLiteral("MainToolBar"));
    bar->setMovable(false);
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    bar->addAction(m_undoCommands->undoAction());
    bar->addAction(m_undoCommands->redoAction());
    bar->addAction(history);

    // The due recurring transactions are written from a window of their own, which moves no focus
    // back to a window when it closes by itself.
    connect(m_recurring, &RecurringDueWatcher::written, m_undoCommands, &UndoCommands::refresh);
}
