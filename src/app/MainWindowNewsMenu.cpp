#include "app/MainWindow.h"

#include "forms/hafez/HafezImportCommand.h"
#include "forms/hafez/HafezStrip.h"
#include "forms/news/FeedsWindow.h"
#include "forms/news/NewsFetchCommand.h"
#include "forms/news/NewsNotice.h"

#include <QAction>
#include <QMenu>

// The newsletter's submenu under "را&هبري" (shown), its two items, and the importer of the Divan
// next to it. The notice of unread messages and the Hafez strip live on the main window; they are
// found by type, so every notice shown counts again after a fetch or a visit to the messages,
// and the strip draws a verse from the newly imported Divan at once.
void MainWindow::connectNewsMenu()
{
    const auto refreshNotices = [this] {
        for (NewsNotice *notice : findChildren<NewsNotice *>())
            notice->refresh();
    };
    m_menu.submenu(QStringLiteral("N47"))->menuAction()->setVisible(true);

    QAction *showMessages = m_menu.item(QStringLiteral("N34"));
    showMessages->setEnabled(true);
    connect(showMessages, &QAction::triggered, this, [this, refreshNotices] {
        {
            FeedsWindow window(m_context, this);
            window.exec();
        }
        refreshNotices();
    });

    QAction *fetch = m_menu.item(QStringLiteral("N36"));
    fetch->setEnabled(true);
    connect(fetch, &QAction::triggered, this, [this, refreshNotices] {
        NewsFetchCommand::fetch(m_context, this);
        refreshNotices();
    });

    // The importer stands after the newsletter's submenu, before the separator N33.
    QMenu *administration = m_menu.submenu(QStringLiteral("N22"));
    auto *importHafez = new QAction(HafezImportCommand::MenuCaption, this);
    importHafez->setObjectName(QStringLiteral("actHafezImport"));
    QAction *before = nullptr;
    for (QAction *entry : administration->actions()) {
        if (entry->objectName() == QLatin1String("N33"))
            before = entry;
    }
    administration->insertAction(before, importHafez);
    connect(importHafez, &QAction::triggered, this, [this] {
        if (!HafezImportCommand::chooseAndImport(m_context, this))
            return;
        for (HafezStrip *strip : findChildren<HafezStrip *>())
            strip->showNewVerse();
    });
}
