#include "../../core/charts/ChartFixture.h"
#include "ModalWatchdog.h"
#include "TestShell.h"
#include "app/MainWindow.h"
#include "calendar/Clock.h"
#include "charts/ChartLook.h"
#include "core/DataFolder.h"
#include "core/InstanceLock.h"
#include "core/charts/AccountSeries.h"
#include "forms/charts/AccountChartWindow.h"
#include "forms/charts/ChartDateRangeBox.h"
#include "forms/charts/GroupsChartWindow.h"
#include "forms/charts/IncomeExpenseChartWindow.h"
#include "forms/charts/MonthlyChartWindow.h"
#include "forms/reference/AccountPicker.h"
#include "ui/EntryEdit.h"
#include "ui/MessageDlgRtl.h"
#include "ui/SolarDateEdit.h"

#include <QAction>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QFile>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsTextItem>
#include <QGuiApplication>
#include <QLineSeries>
#include <QSpinBox>
#include <QPieSeries>
#include <QPieSlice>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QToolButton>
#include <QValueAxis>

using namespace ChartFixture;

namespace {

// Every text drawn in the chart: Qt's axis labels and the marks over the bars.
QStringList chartTexts(const QChartView *view)
{
    QStringList texts;
    for (QGraphicsItem *item : view->scene()->items()) {
        if (!item->isVisible())
            continue;
        if (auto *text = dynamic_cast<QGraphicsTextItem *>(item))
            texts << text->toPlainText();
        else if (auto *simple = dynamic_cast<QGraphicsSimpleTextItem *>(item))
            texts << simple->text();
    }
    return texts;
}

QBarSeries *barSeries(const QChartView *view)
{
    return qobject_cast<QBarSeries *>(view->chart()->series().value(0));
}

QStringList categories(const QChartView *view)
{
    const auto axes = view->chart()->axes(Qt::Horizontal);
    auto *axis = axes.isEmpty() ? nullptr : qobject_cast<QBarCategoryAxis *>(axes.first());
    return axis ? axis->categories() : QStringList();
}

} // namespace

// The chart windows as a user meets them: what each draws from the fixture, right to left and
// unelided at the default size, their conditions and checks, and the picture, print and copy
// commands; and the menu items that open them.
class TestChartWindows : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void incomeExpenseByYearRightToLeft();
    void monthlyOfEachKind_data();
    void monthlyOfEachKind();
    void groupsOpenOnTheDefaultRange_data();
    void groupsOpenOnTheDefaultRange();
    void groupsRunAgainWithoutMessage();
    void accountChecksThenDrawsBySide();
    void accountPickerAndClearButton();
    void pictureCopyAndPrint();
    void menuOpensEachChart_data();
    void menuOpensEachChart();

private:
    std::unique_ptr<TestShell> m_shell;
};

void TestChartWindows::initTestCase()
{
    setUpApplicationLook();
}

void TestChartWindows::init()
{
    Clock::setFixedNow(today());
    MessageDlgRtlSeam::reset();
    m_shell = std::make_unique<TestShell>();
    fill(m_shell->db);
}

void TestChartWindows::cleanup()
{
    m_shell.reset();
    MessageDlgRtlSeam::reset();
    Clock::setFixedNow({});
}

void TestChartWindows::incomeExpenseByYearRightToLeft()
{
    IncomeExpenseChartWindow window(m_shell->context);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.windowTitle(), QStringLiteral("نمودار مقايسه اي هزينه ها و درآمد ها"));
    QCOMPARE(window.year(), 1403);
    // In Latin digits, as the chart's title and every other number of the program.
    QCOMPARE(window.findChild<QSpinBox *>(QStringLiteral("seYear"))->text(), QStringLiteral("1403"));
    QChartView *view = window.chartView();

    // فروردين at the right end, every month there; the value axis on the right.
    const QStringList months = categories(view);
    QCOMPARE(months.size(), 12);
    QCOMPARE(months.first(), QStringLiteral("اسفند"));
    QCOMPARE(months.last(), QStringLiteral("فروردين"));
    QCOMPARE(view->chart()->axes(Qt::Vertical).first()->alignment(), Qt::AlignRight);
    // "هزينه" is the first series: it stands at the right of each pair, and of the legend.
    QBarSeries *bars = barSeries(view);
    QCOMPARE(bars->barSets().at(1)->label(), QStringLiteral("هزينه"));
    QCOMPARE(bars->barSets().at(0)->label(), QStringLiteral("درآمد"));
    QCOMPARE(bars->barSets().at(1)->at(11), 2300000.0);
    QCOMPARE(bars->barSets().at(0)->at(11), 8000000.0);

    // At the default size no month name is cut and the marks are grouped, zero bars unmarked.
    const QStringList texts = chartTexts(view);
    for (const QString &month : months)
        QVERIFY2(texts.contains(month), qPrintable(month));
    // No text is cut, and no mark is in scientific notation ("1.2e+07").
    for (const QString &text : texts) {
        QVERIFY2(!text.contains(QStringLiteral("...")) && !text.contains(QChar(0x2026)), qPrintable(text));
        QVERIFY2(!text.contains(QStringLiteral("e+"), Qt::CaseInsensitive), qPrintable(text));
    }
    for (const char *mark : {"2,300,000", "8,000,000", "700,000", "400,000"})
        QVERIFY2(texts.contains(QString::fromLatin1(mark)), mark);

    // Another year draws that year; a year without data keeps all twelve months at zero.
    window.setYear(1399);
    QCOMPARE(categories(window.chartView()).size(), 12);
    for (QBarSet *set : barSeries(window.chartView())->barSets()) {
        for (int month = 0; month < set->count(); ++month)
            QCOMPARE(set->at(month), 0.0);
    }
    QCOMPARE(window.table().rows.size(), 12);
    QCOMPARE(window.chartView()->chart()->title(), QStringLiteral("نمودار مقايسه اي هزينه ها و درآمد ها 1399"));
}

void TestChartWindows::monthlyOfEachKind_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<QStringList>("months");
    QTest::newRow("incomes") << int(ChartKind::Income) << QStringLiteral("نمودار مقايسه اي درآمد هاي ماهانه")
                             << ChartLook::IncomeColor << QStringList{"فروردين"};
    QTest::newRow("expenses") << int(ChartKind::Expense) << QStringLiteral("نمودار مقايسه اي هزينه هاي ماهانه")
                              << ChartLook::ExpenseColor << QStringList{"اسفند", "مهر", "فروردين"};
}

void TestChartWindows::monthlyOfEachKind()
{
    QFETCH(int, kind);
    QFETCH(QString, caption);
    QFETCH(QColor, colour);
    QFETCH(QStringList, months);
    MonthlyChartWindow window(m_shell->context);
    window.setKind(ChartKind(kind));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.windowTitle(), caption);
    QCOMPARE(categories(window.chartView()), months);
    QCOMPARE(barSeries(window.chartView())->barSets().first()->color(), colour);
    QCOMPARE(window.chartView()->chart()->title(), QString());
}

void TestChartWindows::groupsOpenOnTheDefaultRange_data()
{
    QTest::addColumn<int>("condition");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::newRow("none") << 0 << "" << "";
    QTest::newRow("today") << 1 << "1403/05/15" << "1403/05/15";
    QTest::newRow("this week, Saturday to Friday") << 2 << "1403/05/13" << "1403/05/19";
    QTest::newRow("this month") << 3 << "1403/05/01" << "1403/05/31";
    QTest::newRow("this leap year") << 4 << "1403/01/01" << "1403/12/30";
}

void TestChartWindows::groupsOpenOnTheDefaultRange()
{
    QFETCH(int, condition);
    QFETCH(QString, from);
    QFETCH(QString, to);
    m_shell->preferences.dateCondition = condition;
    GroupsChartWindow window(m_shell->context);
    window.show();
    QCOMPARE(window.dateRange()->fromEdit()->edit()->text(), from);
    QCOMPARE(window.dateRange()->toEdit()->edit()->text(), to);
}

void TestChartWindows::groupsRunAgainWithoutMessage()
{
    m_shell->preferences.dateCondition = 4;
    GroupsChartWindow window(m_shell->context);
    window.setKind(ChartKind::Expense);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.windowTitle(), QStringLiteral("نمودار مقايسه اي هزينه ها به تفكيك گروه"));
    window.actionRun()->trigger();
    // 1403: خوراک 2,000,000 + 700,000 + 400,000 and its subgroup میوه 300,000 of 3,400,000.
    auto *pie = qobject_cast<QPieSeries *>(window.chartView()->chart()->series().value(0));
    QVERIFY(pie);
    QStringList labels;
    for (const QPieSlice *slice : pie->slices())
        labels << slice->label();
    QCOMPARE(labels, (QStringList{QStringLiteral("خوراک 91.2%"), QStringLiteral("میوه 8.8%")}));

    // A month without expenses: the pie empties, and nothing is said.
    window.dateRange()->setRange({QStringLiteral("1403/05/01"), QStringLiteral("1403/05/31")});
    window.actionRun()->trigger();
    pie = qobject_cast<QPieSeries *>(window.chartView()->chart()->series().value(0));
    QVERIFY(pie);
    QCOMPARE(pie->count(), 0);
    QCOMPARE(window.table().rows.size(), 0);
    QCOMPARE(MessageDlgRtlSeam::shownTexts(), QStringList());
}

void TestChartWindows::accountChecksThenDrawsBySide()
{
    AccountChartWindow window(m_shell->context);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.windowTitle(), QStringLiteral("نمودار مقايسه اي دريافت ها و پرداخت هاي يك حساب"));
    const QChart *before = window.chartView()->chart();

    // The account first, then the dates; the first failure only, and nothing drawn.
    MessageDlgRtlSeam::queueAnswer(mrOk);
    window.actionRun()->trigger();
    window.setAccount(ShopC, QStringLiteral("فروشگاه"));
    MessageDlgRtlSeam::queueAnswer(mrOk);
    window.actionRun()->trigger();
    QCOMPARE(MessageDlgRtlSeam::shownTexts(),
             (QStringList{ChartSeries::NoAccountMessage, ChartSeries::NoDateRangeMessage}));
    QCOMPARE(window.chartView()->chart(), before);

    window.dateRange()->setRange({QStringLiteral("1403/01/01"), QStringLiteral("1403/03/31")});
    window.actionRun()->trigger();
    const QList<QAbstractSeries *> lines = window.chartView()->chart()->series();
    QCOMPARE(lines.size(), 3);
    QHash<QString, QList<double>> values;
    for (QAbstractSeries *series : lines) {
        for (const QPointF &point : static_cast<QLineSeries *>(series)->points())
            values[series->name()] << point.y();
    }
    // What the shop received is its receipt, whatever the type of the transaction.
    QCOMPARE(values.value(QStringLiteral("دريافت")), (QList<double>{2000000, 300000, 999000}));
    QCOMPARE(values.value(QStringLiteral("پرداخت")), (QList<double>{0, 0, 0}));
    QCOMPARE(values.value(QStringLiteral("مانده")), (QList<double>{3200000, 3500000, 4499000}));
    // The first transaction at the right: the order axis runs backwards.
    auto *order = qobject_cast<QValueAxis *>(window.chartView()->chart()->axes(Qt::Horizontal).first());
    QVERIFY(order && order->isReverse());
    QCOMPARE(window.chartView()->chart()->axes(Qt::Vertical).first()->alignment(), Qt::AlignRight);
    QVERIFY(chartTexts(window.chartView()).contains(QStringLiteral("1403/01/10")));
}

void TestChartWindows::accountPickerAndClearButton()
{
    AccountChartWindow window(m_shell->context);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *accountButton = window.findChild<QPushButton *>(QStringLiteral("btnAccounts"));
    QVERIFY(accountButton);
    QCOMPARE(accountButton->text(), QStringLiteral("از ليست انتخاب كنيد..."));

    ModalWatchdog watchdog;
    watchdog.whenModal([](QWidget *modal) {
        auto *picker = qobject_cast<AccountPicker *>(modal);
        QVERIFY(picker);
        picker->actionApprove()->trigger();
    });
    accountButton->click();
    QVERIFY(watchdog.fired());
    QVERIFY(!window.accountId().isEmpty());
    QCOMPARE(accountButton->text(), window.accountName());

    window.findChild<QToolButton *>(QStringLiteral("SpeedButton3"))->click();
    QCOMPARE(window.accountId(), QString());
    QCOMPARE(accountButton->text(), QStringLiteral("از ليست انتخاب كنيد..."));
}

void TestChartWindows::pictureCopyAndPrint()
{
    IncomeExpenseChartWindow window(m_shell->context);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    const QString png = m_shell->env.filePath(QStringLiteral("chart.png"));
    QVERIFY(window.savePng(png));
    QCOMPARE(QImage(png).size(), window.chartView()->size());
    QVERIFY(!window.savePng(m_shell->env.filePath(QStringLiteral("missing/chart.png"))));

    window.actionCopyNumbers()->trigger();
    const QStringList lines = QGuiApplication::clipboard()->text().split(u'\n');
    QCOMPARE(lines.size(), 14); // heads, twelve months, and the last line's end
    QCOMPARE(lines.at(0), QStringLiteral("ماه\tنام ماه\tهزينه\tدرآمد"));
    QCOMPARE(lines.at(1), QStringLiteral("1\tفروردين\t2300000\t8000000"));
    QCOMPARE(lines.at(12), QStringLiteral("12\tاسفند\t400000\t0"));

    const QString pdf = m_shell->env.filePath(QStringLiteral("chart.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    window.printChart(printer);
    QFile file(pdf);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray content = file.readAll();
    QVERIFY(content.startsWith("%PDF"));
    // One page, with the picture on it.
    QCOMPARE(QString::fromLatin1(content).count(QRegularExpression(QStringLiteral("/Type\\s*/Page[^s]"))), 1);
    QVERIFY(content.contains("/Subtype /Image"));
}

void TestChartWindows::menuOpensEachChart_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("windowName");
    QTest::addColumn<QString>("caption");
    QTest::newRow("N32") << "N32" << "frmChartIncExp" << QStringLiteral("نمودار مقايسه اي هزينه ها و درآمد ها");
    QTest::newRow("N27") << "N27" << "frmChartMonthIncExp" << QStringLiteral("نمودار مقايسه اي درآمد هاي ماهانه");
    QTest::newRow("N30") << "N30" << "frmChartMonthIncExp" << QStringLiteral("نمودار مقايسه اي هزينه هاي ماهانه");
    QTest::newRow("N26") << "N26" << "frmChartGroups" << QStringLiteral("نمودار مقايسه اي درآمد ها به تفكيك گروه");
    QTest::newRow("N29") << "N29" << "frmChartGroups" << QStringLiteral("نمودار مقايسه اي هزينه ها به تفكيك گروه");
    QTest::newRow("N35") << "N35" << "frmChatAccounts"
                         << QStringLiteral("نمودار مقايسه اي دريافت ها و پرداخت هاي يك حساب");
}

void TestChartWindows::menuOpensEachChart()
{
    QFETCH(QString, item);
    QFETCH(QString, windowName);
    QFETCH(QString, caption);
    m_shell.reset();
    TestShell shell(OpenDatabase::No);
    InstanceLock lock(dataFolder());
    MainWindow window(shell.context, lock);
    QCOMPARE(window.startUp(), MainWindow::StartResult::Ready);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QAction *action = window.mainMenu().item(item);
    QVERIFY(action->isEnabled());
    ModalWatchdog watchdog;
    watchdog.whenModal([&](QWidget *modal) {
        QCOMPARE(modal->objectName(), windowName);
        QCOMPARE(modal->windowTitle(), caption);
        modal->close();
    });
    action->trigger();
    QVERIFY(watchdog.fired());
}

QTEST_MAIN(TestChartWindows)
#include "tst_chartwindows.moc"
