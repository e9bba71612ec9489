#include "ModalWatchdog.h"
#include "ReferenceGuiFixture.h"
#include "app/MainWindow.h"
#include "core/DataFolder.h"
#include "core/InstanceLock.h"

#include <QAction>
#include <QTest>

// The main menu opens each reference window: the three group trees by their type, the
// accounts, the family members and the tags.
class TestReferenceMenu : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void itemOpensItsWindow_data();
    void itemOpensItsWindow();
};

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
                                    << "frmGroups" << QStringLiteral("گروه هاي هزينه") << true;
    QTest::newRow("income groups") << "N6"
                                   << "frmGroups" << QStringLiteral("گروه هاي درآمد") << true;
    QTest::newRow("budget groups") << "N8"
                                   << "frmGroups" << QStringLiteral("گروه هاي بودجه") << false;
    QTest::newRow("accounts") << "N9"
                              << "frmPayees" << QStringLiteral("طرف حساب ها") << true;
    QTest::newRow("family") << "N38"
                            << "frmFamily" << QStringLiteral("افراد خانواده") << true;
    QTest::newRow("tags") << "N48"
                          << "frmTags" << QStringLiteral("برچسب ها") << true;
}

void TestReferenceMenu::itemOpensItsWindow()
{
    QFETCH(QString, item);
    QFETCH(QString, windowClass);
    QFETCH(QString, caption);
    QFETCH(bool, visible);

    TestShell shell(OpenDatabase::No);
    InstanceLock lock(dataFolder());
    MainWindow window(shell.context, lock);
    QCOMPARE(window.startUp(), MainWindow::StartResult::Ready);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QAction *action = window.mainMenu().item(item);
    // A hidden item cannot be chosen (Qt reports it disabled), but it is wired all the same.
    QCOMPARE(action->isVisible(), visible);
    QCOMPARE(action->isEnabled(), visible);

    ModalWatchdog watchdog;
    watchdog.whenModal([&](QWidget *modal) {
        QCOMPARE(modal->objectName(), windowClass);
        QCOMPARE(modal->windowTitle(), caption);
        modal->close();
    });
    action->trigger();
    QVERIFY(watchdog.fired());
}

QTEST_MAIN(TestReferenceMenu)
#include "tst_referencemenu.moc"
