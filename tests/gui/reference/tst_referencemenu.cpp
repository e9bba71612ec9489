#include "../../core/LedgerFixture.h"
#include "ModalWatchdog.h"
#include "ReferenceGuiFixture.h"
#include "StartedMainWindow.h"
#include "app/MainWindow.h"
#include "calendar/Clock.h"
#include "core/DataFolder.h"
#include "core/InstanceLock.h"
#include "core/Settings.h"
#include "core/reference/Groups.h"
#include "forms/ledger/LedgerModel.h"
#include "forms/ledger/LedgerView.h"

#include <QAction>
#include <QTest>

// The main menu opens each reference window: the three group trees by their type, the
// accounts, the family members and the tags; once one closes, the ledger shows what it changed.
class TestReferenceMenu : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup() { Clock::setFixedNow({}); }
    void itemOpensItsWindow_data();
    void itemOpensItsWindow();
    void ledgerReadsAgainAfterTheWindowCloses_data();
    void ledgerReadsAgainAfterTheWindowCloses();
};

namespace {
// The group column of the ledger grid, top to bottom, as the user reads it.
QStringList groupColumn(const LedgerView &ledger)
{
    const QAbstractItemModel &model = ledger.model();
    QStringList titles;
    for (int row = 0; row < model.rowCount(); ++row)
        titles << model.index(row, LedgerModel::GrpTitleColumn).data().toString();
    return titles;
}
} // namespace

void TestReferenceMenu::initTestCase()
{
    ReferenceGuiFixture::setUpApplication();
}

void TestReferenceMenu::itemOpensItsWindow_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("windowClass");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("visible");

    QTest::newRow("expense groups") << "N5"
                                    << "frmGroups" << QStringLiteral("گروه‌های هزینه") << true;
    QTest::newRow("income groups") << "N6"
                                   << "frmGroups" << QStringLiteral("گروه‌های درآمد") << true;
    QTest::newRow("budget groups") << "N8"
                                   << "frmGroups" << QStringLiteral("گروه‌های بودجه") << false;
    QTest::newRow("accounts") << "N9"
                              << "frmPayees" << QStringLiteral("طرف‌حساب‌ها") << true;
    QTest::newRow("family") << "N38"
                            << "frmFamily" << QStringLiteral("افراد خانواده") << true;
    QTest::newRow("tags") << "N48"
                          << "frmTags" << QStringLiteral("برچسب‌ها") << true;
    QTest::newRow("units") << "NUnits"
                           << "frmUnits" << QStringLiteral("واحدها") << true;
    QTest::newRow("unit prices") << "NUnitPrices"
                                 << "frmUnitPrices" << QStringLiteral("نرخ ها") << true;
}

void TestReferenceMenu::itemOpensItsWindow()
{
    QFETCH(QString, item);
    QFETCH(QString, windowClass);
    QFETCH(QString, caption);
    QFETCH(bool, visible);

    StartedMainWindow main;
    QVERIFY(main.ready());
    QAction *action = main.window().mainMenu().item(item);
    // A hidden item cannot be chosen (Qt reports it disabled), but it is wired all the same.
    QCOMPARE(action->isVisible(), visible);
    QCOMPARE(action->isEnabled(), visible);
    if (!visible)
        action->setVisible(true);

    const StartedMainWindow::Opened opened = main.openFromMenu(item);
    QCOMPARE(opened.objectName, windowClass);
    QCOMPARE(opened.caption, caption);
}

void TestReferenceMenu::ledgerReadsAgainAfterTheWindowCloses_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("windowClass");

    QTest::newRow("expense groups") << "N5"
                                    << "frmGroups";
    QTest::newRow("income groups") << "N6"
                                   << "frmGroups";
    QTest::newRow("accounts") << "N9"
                              << "frmPayees";
    QTest::newRow("family") << "N38"
                            << "frmFamily";
    QTest::newRow("tags") << "N48"
                          << "frmTags";
    QTest::newRow("units") << "NUnits"
                           << "frmUnits";
}

void TestReferenceMenu::ledgerReadsAgainAfterTheWindowCloses()
{
    QFETCH(QString, item);
    QFETCH(QString, windowClass);

    Clock::setFixedNow(LedgerFixture::today());
    TestShell shell(OpenDatabase::No);
    {
        Database db;
        shell.env.openDatabase(db);
        LedgerFixture::fill(db);
    }
    Settings::setValue(Settings::Key::DefaultAccount, LedgerFixture::AccountA);
    InstanceLock lock(dataFolder());
    MainWindow window(shell.context, lock);
    QCOMPARE(window.startUp(), MainWindow::StartResult::Ready);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Account A in Mordad: the salary, the payment and the transfer of the 10th, the instalment.
    QCOMPARE(groupColumn(*window.ledger()),
             (QStringList{QStringLiteral("حقوق"), QStringLiteral("خوراک"), QString(), QString()}));

    // Tags and family members have no column in the ledger, so every window gets the same change
    // behind its back while it is open: both groups renamed. Only reading the rows again after the
    // window closes brings the new titles into the grid.
    ModalWatchdog watchdog;
    watchdog.whenModal([&](QWidget *modal) {
        QCOMPARE(modal->objectName(), windowClass);
        Groups::renameGroup(shell.db, QStringLiteral("10"), QStringLiteral("خواربار"));
        Groups::renameGroup(shell.db, QStringLiteral("20"), QStringLiteral("دستمزد"));
        QCOMPARE(groupColumn(*window.ledger()).value(1), QStringLiteral("خوراک"));
        modal->close();
    });
    window.mainMenu().item(item)->trigger();
    QVERIFY(watchdog.fired());
    QCOMPARE(groupColumn(*window.ledger()),
             (QStringList{QStringLiteral("دستمزد"), QStringLiteral("خواربار"), QString(), QString()}));
}

QTEST_MAIN(TestReferenceMenu)
#include "tst_referencemenu.moc"
