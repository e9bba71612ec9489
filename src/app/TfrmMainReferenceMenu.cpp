#include "app/TfrmMain.h"

#include "core/reference/Groups.h"
#include "forms/reference/TfrmFamily.h"
#include "forms/reference/TfrmGroups.h"
#include "forms/reference/TfrmPayees.h"
#include "forms/reference/TfrmTags.h"

#include <QAction>

// The menu items of the reference data: the three group trees, the accounts, the family
// members and the tags. The budget tree's item stays hidden, as the menu built it.
void TfrmMain::connectReferenceMenu()
{
    const auto wire = [this](const QString &name, auto open) {
        QAction *item = m_menu.item(name);
        item->setEnabled(true);
        connect(item, &QAction::triggered, this, open);
    };
    const auto groupsOf = [this](const QString &groupType) {
        return [this, groupType] {
            TfrmGroups window(m_context, this);
            window.GroupType = groupType;
            window.exec();
        };
    };
    wire(QStringLiteral("N5"), groupsOf(Groups::ExpenseType));
    wire(QStringLiteral("N6"), groupsOf(Groups::IncomeType));
    wire(QStringLiteral("N8"), groupsOf(Groups::BudgetType));
    wire(QStringLiteral("N9"), [this] {
        {
            TfrmPayees window(m_context, this);
            window.exec();
        }
        // Accounts may have been added, renamed or deleted: the ledger reloads them.
        FormShow();
    });
    wire(QStringLiteral("N38"), [this] {
        TfrmFamily window(m_context, this);
        window.exec();
    });
    wire(QStringLiteral("N48"), [this] {
        TfrmTags window(m_context, this);
        window.exec();
    });
}
