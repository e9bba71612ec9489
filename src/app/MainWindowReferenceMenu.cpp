#include "app/MainWindow.h"

#include "core/reference/Groups.h"
#include "forms/ledger/LedgerView.h"
#include "forms/reference/AccountsWindow.h"
#include "forms/reference/FamilyWindow.h"
#include "forms/reference/GroupsWindow.h"
#include "forms/reference/TagsWindow.h"
#include "forms/units/UnitPricesWindow.h"
#include "forms/units/UnitsWindow.h"

#include <QAction>

// The menu items of the reference data: the three group trees, the accounts, the family
// members, the tags, the units and their prices. The budget tree's item stays hidden, as the menu built it.
// Each window can change what the ledger shows (names, titles of groups, tags and members), so the ledger
// reads its rows again once the window is closed.
void MainWindow::connectReferenceMenu()
{
    const auto wire = [this](const QString &name, auto open) {
        QAction *item = m_menu.item(name);
        item->setEnabled(true);
        connect(item, &QAction::triggered, this, open);
    };
    const auto groupsOf = [this](const QString &groupType) {
        return [this, groupType] {
            {
                GroupsWindow window(m_context, this);
                window.setGroupType(groupType);
                window.exec();
            }
            m_ledger->reloadLedger();
        };
    };
    wire(QStringLiteral("N5"), groupsOf(Groups::ExpenseType));
    wire(QStringLiteral("N6"), groupsOf(Groups::IncomeType));
    wire(QStringLiteral("N8"), groupsOf(Groups::BudgetType));
    wire(QStringLiteral("N9"), [this] {
        {
            AccountsWindow window(m_context, this);
            window.exec();
        }
        // Accounts may have been added, renamed or deleted: the ledger reads them again and
        // stays on the account the user was looking at.
        m_ledger->reloadAccounts();
    });
    wire(QStringLiteral("N38"), [this] {
        {
            FamilyWindow window(m_context, this);
            window.exec();
        }
        m_ledger->reloadLedger();
    });
    wire(QStringLiteral("N48"), [this] {
        {
            TagsWindow window(m_context, this);
            window.exec();
        }
        m_ledger->reloadLedger();
    });
    // A unit's name or symbol shows in the ledger of every account in it.
    wire(QStringLiteral("NUnits"), [this] {
        {
            UnitsWindow window(m_context, this);
            window.exec();
        }
        m_ledger->reloadAccounts();
    });
    wire(QStringLiteral("NUnitPrices"), [this] {
        UnitPricesWindow window(m_context, this);
        window.exec();
    });
}
