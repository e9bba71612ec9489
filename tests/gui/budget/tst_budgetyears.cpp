#include "BudgetGuiFixture.h"
#include "ModalWatchdog.h"
#include "app/MainWindow.h"
#include "core/DataFolder.h"
#include "core/InstanceLock.h"
#include "forms/budget/BudgetWindow.h"
#include "forms/budget/BudgetYearEditor.h"
#include "forms/budget/BudgetYearsWindow.h"
#include "ui/ErrorReporter.h"
#include "ui/RowView.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QSpinBox>
#include <QSqlQuery>
#include <QStyle>
#include <QTest>

// The budget years: the year box's reading of a typed year, the duplicate refused with the
// editor left open, a delete that takes the year's lines, and the main menu's budget submenu
// that follows the years and reports years it cannot read.
class TestBudgetYears : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void yearBoxReadsTypedYear_data();
    void yearBoxReadsTypedYear();
    void newYearIsListedAndDuplicateRefused();
    void editorIsWideEnoughForItsTitle();
    void deleteYearAsksAndTakesItsLines();
    void submenuFollowsTheYears();

private:
    qint64 count(const QString &sql);

    std::unique_ptr<BudgetGuiFixture> m_fixture;
};

void TestBudgetYears::initTestCase()
{
    setUpApplicationLook(10);
}

void TestBudgetYears::init()
{
    m_fixture = std::make_unique<BudgetGuiFixture>();
}

void TestBudgetYears::cleanup()
{
    m_fixture.reset();
}

qint64 TestBudgetYears::count(const QString &sql)
{
    QSqlQuery query = m_fixture->db.exec(sql);
    return query.next() ? query.value(0).toLongLong() : -1;
}

void TestBudgetYears::yearBoxReadsTypedYear_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("year");

    // Today is 1405: the box runs from 1300 to 1415.
    QTest::newRow("88") << "88" << 1388;
    QTest::newRow("05") << "05" << 1405;
    QTest::newRow("1299") << "1299" << 1300;
    QTest::newRow("1416") << "1416" << 1415;
    QTest::newRow("five digits keep four") << "14123" << 1412;
}

void TestBudgetYears::yearBoxReadsTypedYear()
{
    QFETCH(QString, typed);
    QFETCH(int, year);

    BudgetYearEditor editor(m_fixture->context);
    QVERIFY(showActive(&editor));
    auto *yearBox = namedChild<QSpinBox>(&editor, "edtYear");
    QCOMPARE(yearBox->value(), 1405);
    QCOMPARE(yearBox->text(), QStringLiteral("1405"));
    QTRY_VERIFY(yearBox->hasFocus());
    yearBox->selectAll();
    QTest::keyClicks(yearBox, typed);
    // Leaving the box reads the year.
    QTest::keyClick(yearBox, Qt::Key_Tab);
    QVERIFY(!yearBox->hasFocus());
    QCOMPARE(yearBox->value(), year);
    QCOMPARE(yearBox->text(), QString::number(year));
}

// The editor's fields alone leave too little of the title bar for its caption once the window's
// icon and its buttons, each about as wide as the bar is high, take their share.
void TestBudgetYears::editorIsWideEnoughForItsTitle()
{
    BudgetYearEditor editor(m_fixture->context);
    QVERIFY(showActive(&editor));
    QFont bold = editor.font();
    bold.setBold(true);
    const int bar = editor.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &editor);
    const int needed = QFontMetrics(bold).horizontalAdvance(editor.windowTitle()) + 4 * bar;
    QVERIFY2(editor.width() >= needed, qPrintable(QStringLiteral("%1 < %2").arg(editor.width()).arg(needed)));
}

void TestBudgetYears::newYearIsListedAndDuplicateRefused()
{
    BudgetYearsWindow list(m_fixture->context);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    QCOMPARE(list.objectName(), QStringLiteral("frmBudgetYear"));
    QCOMPARE(list.windowTitle(), QStringLiteral("ایجاد / حذف سال بودجه"));
    QCOMPARE(list.view()->rowCount(), 1);
    QCOMPARE(list.view()->headerItem()->text(0), QStringLiteral("سال بودجه"));
    QVERIFY(!list.actionEdit()->isVisible());
    QVERIFY(!list.actionEdit()->isEnabled());

    // 1388 comes before the fixture's 1405 and is selected where the year order puts it.
    ModalWatchdog watchdog;
    watchdog.whenModal([](QWidget *modal) {
        auto *editor = qobject_cast<BudgetYearEditor *>(modal);
        QVERIFY(editor);
        QCOMPARE(editor->windowTitle(), QStringLiteral("ایجاد سال بودجه"));
        auto *yearBox = namedChild<QSpinBox>(editor, "edtYear");
        yearBox->selectAll();
        QTest::keyClicks(yearBox, QStringLiteral("88"));
        // Saved with a key while the focus is still in the box: the typed year is read first.
        editor->actionSave()->trigger();
    });
    list.actionNew()->trigger();
    QVERIFY(watchdog.fired());
    QCOMPARE(list.view()->rowCount(), 2);
    QCOMPARE(list.view()->topLevelItem(0)->text(0), QStringLiteral("سال 1388"));
    QCOMPARE(list.view()->currentItem()->text(0), QStringLiteral("سال 1388"));

    ModalWatchdog again;
    again.whenModal([](QWidget *modal) {
        auto *editor = qobject_cast<BudgetYearEditor *>(modal);
        QVERIFY(editor);
        // The editor starts at this year, which already has a budget.
        MessageDlgRtlSeam::queueAnswer(MsgResult::Ok);
        editor->actionSave()->trigger();
        QVERIFY(editor->isVisible());
        QCOMPARE(MessageDlgRtlSeam::shownTexts(),
                 QStringList{QStringLiteral("شما قبلا برای این سال بودجه ایجاد کرده اید")});
        editor->actionCancel()->trigger();
    });
    list.actionNew()->trigger();
    QVERIFY(again.fired());
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM BudgetYears")), 2);
    QCOMPARE(list.view()->rowCount(), 2);
}

void TestBudgetYears::deleteYearAsksAndTakesItsLines()
{
    BudgetYears::insertYear(m_fixture->db, 1404, 1405);
    BudgetYearsWindow list(m_fixture->context);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    QVERIFY(list.view()->locate(m_fixture->yearId));

    MessageDlgRtlSeam::queueAnswer(MsgResult::No);
    list.actionDel()->trigger();
    QCOMPARE(list.view()->rowCount(), 2);
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM Budget")), 2);

    MessageDlgRtlSeam::queueAnswer(MsgResult::Yes);
    list.actionDel()->trigger();
    QCOMPARE(MessageDlgRtlSeam::shownTexts(), QStringList(2, BudgetYears::DeleteQuestion));
    QCOMPARE(list.view()->rowCount(), 1);
    QCOMPARE(list.view()->topLevelItem(0)->text(0), QStringLiteral("سال 1404"));
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM Budget")), 0);
}

void TestBudgetYears::submenuFollowsTheYears()
{
    // The main window opens its own database in a data folder of its own.
    m_fixture.reset();
    TestShell shell(OpenDatabase::No);
    InstanceLock lock(dataFolder());
    MainWindow window(shell.context, lock);
    QCOMPARE(window.startUp(), MainWindow::StartResult::Ready);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QMenu *years = window.mainMenu().submenu(QStringLiteral("N37"));
    QVERIFY(!years->menuAction()->isEnabled());

    QAction *yearsItem = window.mainMenu().item(QStringLiteral("N40"));
    QVERIFY(yearsItem->isEnabled());
    ModalWatchdog watchdog;
    watchdog.whenModal([&shell](QWidget *modal) {
        QCOMPARE(modal->objectName(), QStringLiteral("frmBudgetYear"));
        BudgetYears::insertYear(shell.db, 1403, 1405);
        BudgetYears::insertYear(shell.db, 1401, 1405);
        modal->close();
    });
    yearsItem->trigger();
    QVERIFY(watchdog.fired());

    // Rebuilt when the years window closed, in year order.
    QVERIFY(years->menuAction()->isEnabled());
    QStringList captions;
    for (const QAction *item : years->actions())
        captions << item->text();
    QCOMPARE(captions, (QStringList{QStringLiteral("سال 1401"), QStringLiteral("سال 1403")}));

    ModalWatchdog budget;
    budget.whenModal([](QWidget *modal) {
        QVERIFY(qobject_cast<BudgetWindow *>(modal));
        QCOMPARE(modal->windowTitle(), QStringLiteral("بودجه مربوط به  سال 1403"));
        modal->close();
    });
    years->actions().at(1)->trigger();
    QVERIFY(budget.fired());

    // A year removed elsewhere leaves the submenu when the file menu opens next.
    shell.db.exec(QStringLiteral("DELETE FROM BudgetYears"));
    emit window.mainMenu().submenu(QStringLiteral("N1"))->aboutToShow();
    QVERIFY(years->actions().isEmpty());
    QVERIFY(!years->menuAction()->isEnabled());

    // Years that cannot be read are reported and logged, and the years shown before go: the
    // file menu still opens.
    shell.db.exec(QStringLiteral("INSERT INTO BudgetYears (bgyYear) VALUES ('1404')"));
    emit window.mainMenu().submenu(QStringLiteral("N1"))->aboutToShow();
    QCOMPARE(years->actions().size(), 1);
    shell.db.exec(QStringLiteral("ALTER TABLE BudgetYears RENAME TO BudgetYearsGone"));
    MessageDlgRtlSeam::reset();
    MessageDlgRtlSeam::queueAnswer(MsgResult::Ok);
    emit window.mainMenu().submenu(QStringLiteral("N1"))->aboutToShow();
    const QStringList shown = MessageDlgRtlSeam::shownTexts();
    QCOMPARE(shown.size(), 1);
    QVERIFY2(shown.first().startsWith(QStringLiteral("شرح خطای رخ داده:\n")), qPrintable(shown.first()));
    QVERIFY(shown.first().contains(QStringLiteral("BudgetYears")));
    QFile log(ErrorReporter::logFilePath());
    QVERIFY(log.open(QIODevice::ReadOnly));
    QVERIFY(QString::fromUtf8(log.readAll()).contains(QStringLiteral("BudgetYears")));
    QVERIFY(years->actions().isEmpty());
    QVERIFY(!years->menuAction()->isEnabled());
}

QTEST_MAIN(TestBudgetYears)
#include "tst_budgetyears.moc"
