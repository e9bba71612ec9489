#include "app/MainWindow.h"

#include "core/Settings.h"
#include "forms/ledger/LedgerModel.h"
#include "forms/ledger/LedgerView.h"
#include "forms/overview/OverviewPanel.h"

#include <QAction>
#include <QDockWidget>

using namespace Qt::StringLiterals;

// The overview stands in a dock beside the ledger, shown unless the user closed it, where the
// user last left it.
void MainWindow::buildOverview()
{
    m_overviewDock = new QDockWidget(u"وضعیت کلی"_s, this);
    m_overviewDock->setObjectName(u"OverviewDock"_s);
    m_overview = new OverviewPanel(m_context, m_overviewDock);
    m_overviewDock->setWidget(m_overview);
    addDockWidget(Qt::LeftDockWidgetArea, m_overviewDock);
    const QByteArray place = QByteArray::fromBase64(Settings::value(Settings::Key::OverviewPlace).toLatin1());
    if (!place.isEmpty())
        restoreState(place);
    m_overviewDock->setVisible(Settings::value(Settings::Key::OverviewShown) == u"1"_s);
}

void MainWindow::connectOverview()
{
    QAction *item = m_menu.item(u"NOverview"_s);
    item->setEnabled(true);
    item->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_0));
    // The short-cut brings a hidden or buried panel forward and puts away one already in front.
    connect(item, &QAction::triggered, this, [this] {
        const bool inFront = !m_overviewDock->isHidden() && !m_overviewDock->visibleRegion().isEmpty();
        if (inFront && isVisible()) {
            m_overviewDock->hide();
        } else {
            m_overviewDock->show();
            m_overviewDock->raise();
        }
        rememberOverview();
    });
    // Its own close button hides it too; closing the main window hides it only with the window.
    connect(m_overviewDock, &QDockWidget::visibilityChanged, this, [this] {
        if (isVisible())
            rememberOverview();
    });
    connect(m_overviewDock, &QDockWidget::dockLocationChanged, this, &MainWindow::rememberOverview);
    connect(m_overviewDock, &QDockWidget::topLevelChanged, this, &MainWindow::rememberOverview);

    // Every write the main window learns of (a save, a delete, an import, a restore) reloads the
    // ledger; the overview follows it.
    connect(&m_ledger->model(), &QAbstractItemModel::modelReset, m_overview, &OverviewPanel::refresh);
    connect(m_overview, &OverviewPanel::accountOpened, this, [this](const QString &accountId) {
        if (m_ledger->switchToAccount(accountId))
            m_ledger->reloadLedger();
    });
}

void MainWindow::rememberOverview()
{
    Settings::setValue(Settings::Key::OverviewShown, m_overviewDock->isHidden() ? u"0"_s : u"1"_s);
    Settings::setValue(Settings::Key::OverviewPlace, QString::fromLatin1(saveState().toBase64()));
}
