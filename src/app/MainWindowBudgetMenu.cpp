#include "app/MainWindow.h"

#include "core/budget/BudgetYears.h"
#include "db/Database.h"
#include "db/DbError.h"
#include "forms/budget/BudgetWindow.h"
#include "forms/budget/BudgetYearsWindow.h"
#include "ui/ErrorReporter.h"

#include <QAction>
#include <QMenu>

// The budget items of the file menu: N40 opens the budget years, and the submenu N37 holds one
// item per budget year that opens its budget. The submenu is filled from BudgetYears each time
// the file menu opens, so it always shows the years as they are (after the years window, and
// after a restore), and again when the years window closes.
void MainWindow::connectBudgetMenu()
{
    QMenu *yearsMenu = m_menu.submenu(QStringLiteral("N37"));
    const auto rebuildYearsMenu = [this, yearsMenu] {
        yearsMenu->clear();
        if (m_context.db.isOpen()) {
            try {
                for (const BudgetYears::YearRow &year : BudgetYears::listYears(m_context.db)) {
                    QAction *item = yearsMenu->addAction(BudgetYears::yearCaption(year.bgyYear));
                    connect(item, &QAction::triggered, this, [this, year] {
                        BudgetWindow window(m_context, this);
                        window.setBudgetYear(year.bgyId, year.bgyYear);
                        window.exec();
                    });
                }
            } catch (const DbError &) {
                // The file menu still opens, without years; the next opening reads them again.
                m_context.errorReporter.reportError();
            }
        }
        // An empty submenu has nothing to open.
        yearsMenu->menuAction()->setEnabled(!yearsMenu->isEmpty());
    };
    connect(m_menu.submenu(QStringLiteral("N1")), &QMenu::aboutToShow, this, rebuildYearsMenu);

    QAction *yearsItem = m_menu.item(QStringLiteral("N40"));
    yearsItem->setEnabled(true);
    connect(yearsItem, &QAction::triggered, this, [this, rebuildYearsMenu] {
        {
            BudgetYearsWindow window(m_context, this);
            window.exec();
        }
        rebuildYearsMenu();
    });
}
