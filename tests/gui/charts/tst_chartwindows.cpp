#include "../../core/charts/ChartFixture.h"
#include "ColourContrast.h"
#include "LiveObjects.h"
#include "ModalWatchdog.h"
#include "TestShell.h"
#include "calendar/Clock.h"
#include "charts/ChartLook.h"
#include "core/charts/AccountSeries.h"
#include "core/charts/ChartCaptions.h"
#include "forms/charts/AccountChartWindow.h"
#include "forms/charts/ChartDateRangeBox.h"
#include "forms/charts/GroupsChartWindow.h"
#include "forms/charts/IncomeExpenseChartWindow.h"
#include "forms/charts/MonthlyChartWindow.h"
#include "ui/AccountPicker.h"
#include "ui/EntryEdit.h"
#include "ui/MessageDlgRtl.h"
#include "ui/SolarDateEdit.h"
#include "ui/skins/SkinCatalogue.h"

#include <QAbstractGraphicsShapeItem>
#include <QAction>
#include <QApplication>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QFile>
#include <QGraphicsPathItem>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsTextItem>
#include <QGuiApplication>
#include <QLabel>
#include <QLegend>
#include <QLineF>
#include <QLineSeries>
#include <QPainterPath>
#include <QPieSeries>
#include <QPieSlice>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QStyle>
#include <QTest>
#include <QToolButton>
#include <QValueAxis>

#include <cmath>
#include <functional>
#include <memory>
#include <numbers>

using namespace ChartFixture;

namespace {

// Every text drawn in the chart: Qt's axis labels and the marks over the bars.
QStringList chartTexts(const QChartView *view)
{
    // Scene items are not QObjects, so dynamic_cast tells the two unrelated text classes apart. A
    // hidden item is skipped: a label that the chart has hidden counts as missing for the tests.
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

// Null when the chart has no series or its first one is of another kind; value(0) gives a null
// pointer for an empty list where first() would not be allowed.
QBarSeries *barSeries(const QChartView *view)
{
    return qobject_cast<QBarSeries *>(view->chart()->series().value(0));
}

// The captions in axis order, which runs from left to right, so a right-to-left chart lists its
// rightmost category last. Empty when there is no horizontal axis or it is not a category axis.
QStringList categories(const QChartView *view)
{
    const auto axes = view->chart()->axes(Qt::Horizontal);
    auto *axis = axes.isEmpty() ? nullptr : qobject_cast<QBarCategoryAxis *>(axes.first());
    return axis ? axis->categories() : QStringList();
}

// The visible text item of the chart that reads text, or null.
QGraphicsItem *textItem(const QChartView *view, const QString &text)
{
    for (QGraphicsItem *item : view->scene()->items()) {
        auto *simple = dynamic_cast<QGraphicsSimpleTextItem *>(item);
        auto *rich = dynamic_cast<QGraphicsTextItem *>(item);
        if (item->isVisible() &&
            ((simple && simple->text() == text) || (rich && rich->toPlainText() == text)))
            return item;
    }
    return nullptr;
}

// Whether the line from a to b runs through the rectangle.
bool crosses(const QPointF &a, const QPointF &b, const QRectF &rect)
{
    if (rect.contains(a) || rect.contains(b))
        return true;
    const QLineF line(a, b);
    const QLineF edges[] = {{rect.topLeft(), rect.topRight()},
                            {rect.topRight(), rect.bottomRight()},
                            {rect.bottomRight(), rect.bottomLeft()},
                            {rect.bottomLeft(), rect.topLeft()}};
    for (const QLineF &edge : edges) {
        if (line.intersects(edge, nullptr) == QLineF::BoundedIntersection)
            return true;
    }
    return false;
}

// The text of a text item of either kind, empty for any other item.
QString itemText(const QGraphicsItem *item)
{
    if (auto *rich = dynamic_cast<const QGraphicsTextItem *>(item))
        return rich->toPlainText();
    if (auto *simple = dynamic_cast<const QGraphicsSimpleTextItem *>(item))
        return simple->text();
    return {};
}

// The legend entry whose caption starts with caption: the caption's item and the colour square
// beside it under the same parent (the labels of a pie, which stand right on the chart, are no
// entries). Null items when there is none.
std::pair<QGraphicsItem *, QGraphicsItem *> legendEntry(const QChartView *view, const QString &caption)
{
    QList<QGraphicsItem *> items = view->chart()->childItems();
    while (!items.isEmpty()) {
        QGraphicsItem *item = items.takeFirst();
        items << item->childItems();
        if (!item->isVisible() || item->parentItem() == view->chart() || !itemText(item).startsWith(caption))
            continue;
        for (QGraphicsItem *sibling : item->parentItem()->childItems()) {
            if (dynamic_cast<QAbstractGraphicsShapeItem *>(sibling))
                return {item, sibling};
        }
    }
    return {nullptr, nullptr};
}

// The legend entry of each caption (the start of its text) has its colour square at its right.
void checkSquaresRightOfCaptions(const QChartView *view, const QStringList &captions)
{
    for (const QString &caption : captions) {
        const auto [text, square] = legendEntry(view, caption);
        QVERIFY2(text && square, qPrintable(caption));
        // Qt's caption box has a margin of a few pixels around the letters.
        QVERIFY2(square->sceneBoundingRect().left() >= text->sceneBoundingRect().right() - 4,
                 qPrintable(caption));
    }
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
    // Qt Test calls init() and cleanup() around each test function and again around each row of a
    // data-driven one, so rows share no database changes.
    void init();
    void cleanup();

    void incomeExpenseByYearRightToLeft();
    void yearDrawnWhenCommitted();
    void monthlyOfEachKind_data();
    void monthlyOfEachKind();
    void groupsOpenOnTheDefaultRange_data();
    void groupsOpenOnTheDefaultRange();
    void groupsRunAgainWithoutMessage();
    void groupLabelsOfNarrowSlicesApart();
    void manyGroupsInColoursOfTheirOwn_data();
    void manyGroupsInColoursOfTheirOwn();
    void accountChecksThenDrawsBySide();
    void accountPickerAndClearButton();
    void pictureCopyAndPrint();
    void closedWindowLeavesNoChart();

private:
    std::unique_ptr<TestShell> m_shell;
};

void TestChartWindows::initTestCase()
{
    setUpApplicationLook();
}

void TestChartWindows::init()
{
    // The clock comes first, since the windows take their opening year and date ranges from the
    // current day. It stands at 1403/05/15, the day expected for the "today" range below.
    Clock::setFixedNow(today());
    // The recorded messages are static state. Without the reset, texts from an earlier test would
    // show up in the shownTexts() comparisons.
    MessageDlgRtlSeam::reset();
    m_shell = std::make_unique<TestShell>();
    fill(m_shell->db);
}

void TestChartWindows::cleanup()
{
    m_shell.reset();
    // Back from any skin a test chose to the plain look the others expect.
    qApp->setStyleSheet(QString());
    QApplication::setPalette(QApplication::style()->standardPalette());
    MessageDlgRtlSeam::reset();
    Clock::setFixedNow({});
}

void TestChartWindows::incomeExpenseByYearRightToLeft()
{
    IncomeExpenseChartWindow window(m_shell->context);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.windowTitle(),
             QStringLiteral("نمودار مقایسه ای هزینه‌ها و درآمد‌ها"));
    QCOMPARE(window.year(), 1403);
    // In Latin digits, as the chart's title and every other number of the program.
    QCOMPARE(window.findChild<QSpinBox *>(QStringLiteral("seYear"))->text(), QStringLiteral("1403"));
    QChartView *view = window.chartView();

    // فروردين at the right end, every month there; the value axis on the right.
    const QStringList months = categories(view);
    QCOMPARE(months.size(), 12);
    QCOMPARE(months.first(), QStringLiteral("اسفند"));
    QCOMPARE(months.last(), QStringLiteral("فروردین"));
    QCOMPARE(view->chart()->axes(Qt::Vertical).first()->alignment(), Qt::AlignRight);
    // "هزينه" is the first series: it stands at the right of each pair, and of the legend.
    QBarSeries *bars = barSeries(view);
    QCOMPARE(bars->barSets().at(1)->label(), QStringLiteral("هزینه"));
    QCOMPARE(bars->barSets().at(0)->label(), QStringLiteral("درآمد"));
    checkSquaresRightOfCaptions(view, {QStringLiteral("هزینه"), QStringLiteral("درآمد")});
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
    // Every account is in rials: nothing was priced, and nothing is said under the chart.
    QVERIFY(window.findChild<QLabel *>(QStringLiteral("lblPricesNote"))->isHidden());

    // Another year draws that year; a year without data keeps all twelve months at zero.
    window.setYear(1399);
    QCOMPARE(categories(window.chartView()).size(), 12);
    for (QBarSet *set : barSeries(window.chartView())->barSets()) {
        for (int month = 0; month < set->count(); ++month)
            QCOMPARE(set->at(month), 0.0);
    }
    QCOMPARE(window.table().rows.size(), 12);
    QCOMPARE(window.chartView()->chart()->title(),
             QStringLiteral("نمودار مقایسه ای هزینه‌ها و درآمد‌ها 1399"));
}

void TestChartWindows::yearDrawnWhenCommitted()
{
    IncomeExpenseChartWindow window(m_shell->context);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *yearBox = window.findChild<QSpinBox *>(QStringLiteral("seYear"));
    // Asks the window for its chart on each call, so a chart replaced by a redraw is read too. The
    // title carries the year and thus shows which year was drawn last.
    const auto title = [&window] { return window.chartView()->chart()->title(); };
    const QString shown1403 = ChartCaptions::incomeExpenseTitle(1403);

    // Typed digit by digit, the years on the way (1, 13, 139) are not drawn.
    yearBox->setFocus();
    // With the old year selected, the typed digits replace 1403 instead of being added to it.
    yearBox->selectAll();
    QTest::keyClicks(yearBox, QStringLiteral("139"));
    QCOMPARE(title(), shown1403);
    // The fourth digit completes 1399, and still the chart waits: a full year is not enough, the
    // Return key has to commit it.
    QTest::keyClicks(yearBox, QStringLiteral("9"));
    QCOMPARE(title(), shown1403);
    QTest::keyClick(yearBox, Qt::Key_Return);
    QCOMPARE(title(), ChartCaptions::incomeExpenseTitle(1399));

    // The arrow key and the arrow buttons step at once.
    QTest::keyClick(yearBox, Qt::Key_Up);
    QCOMPARE(title(), ChartCaptions::incomeExpenseTitle(1400));
    // stepDown() stands for a click on the down button: 1400 goes back to 1399 and is drawn
    // without Return.
    yearBox->stepDown();
    QCOMPARE(title(), ChartCaptions::incomeExpenseTitle(1399));
}

void TestChartWindows::monthlyOfEachKind_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<QStringList>("months");
    QTest::newRow("incomes") << int(ChartKind::Income)
                             << QStringLiteral(
                                    "نمودار مقایسه ای درآمد‌های ماهانه")
                             << ChartLook::IncomeColor << QStringList{"فروردین"};
    QTest::newRow("expenses") << int(ChartKind::Expense)
                              << QStringLiteral(
                                     "نمودار مقایسه ای هزینه‌های ماهانه")
                              << ChartLook::ExpenseColor << QStringList{"اسفند", "مهر", "فروردین"};
}

void TestChartWindows::monthlyOfEachKind()
{
    QFETCH(int, kind);
    QFETCH(QString, caption);
    QFETCH(QColor, colour);
    QFETCH(QStringList, months);
    MonthlyChartWindow window(m_shell->context);
    // The kind is chosen before the window is shown, and the window title, the months and the bar
    // colour are all expected to follow it.
    window.setKind(ChartKind(kind));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.windowTitle(), caption);
    QCOMPARE(categories(window.chartView()), months);
    QCOMPARE(barSeries(window.chartView())->barSets().first()->color(), colour);
    // The caption belongs to the window title alone; the chart itself has none.
    QCOMPARE(window.chartView()->chart()->title(), QString());
}

void TestChartWindows::groupsOpenOnTheDefaultRange_data()
{
    QTest::addColumn<int>("condition");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::newRow("none") << 0 << ""
                          << "";
    QTest::newRow("today") << 1 << "1403/05/15"
                           << "1403/05/15";
    QTest::newRow("this week, Saturday to Friday") << 2 << "1403/05/13"
                                                   << "1403/05/19";
    QTest::newRow("this month") << 3 << "1403/05/01"
                                << "1403/05/31";
    QTest::newRow("this leap year") << 4 << "1403/01/01"
                                    << "1403/12/30";
}

void TestChartWindows::groupsOpenOnTheDefaultRange()
{
    QFETCH(int, condition);
    QFETCH(QString, from);
    QFETCH(QString, to);
    // The preference has to be in place before the window is built, because the test checks the
    // range the window opens with.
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
    QCOMPARE(window.windowTitle(),
             QStringLiteral("نمودار مقایسه ای هزینه‌ها به تفکیک گروه"));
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

void TestChartWindows::groupLabelsOfNarrowSlicesApart()
{
    // Seven expense groups in 1403/05, the largest first: the five narrow slices (down to 1.4%)
    // come last and all lie just left of twelve o'clock.
    const QList<std::pair<QString, double>> groups{
        {QStringLiteral("اجاره خانه"), 18000000}, {QStringLiteral("خوراک روزانه"), 11630000},
        {QStringLiteral("تفریح و سفر"), 3200000}, {QStringLiteral("قبض‌ها"), 1450000},
        {QStringLiteral("رفت و آمد"), 1350000},   {QStringLiteral("میوه و سبزی"), 1070000},
        {QStringLiteral("نان و لبنیات"), 530000}};
    {
        DbTransaction transaction(m_shell->db);
        int code = 30;
        for (const auto &[title, amount] : groups) {
            m_shell->db.exec(
                QStringLiteral(
                    R"(INSERT INTO "Groups" (GrpCode, GrpTitle, GrpType, Parent) VALUES (?, ?, '0', 0))"),
                {code, title});
            m_shell->db.exec(
                QStringLiteral("INSERT INTO Transactions (TransId, TransTitle, TransDate, TransAmount, "
                               "AccIDPayer, AccIdReceiver, GrpCode, TransType, IsAuto) "
                               "VALUES (?, ?, '1403/05/10', ?, 1, 3, ?, '0', '0')"),
                {code + 100, title, amount, code});
            ++code;
        }
        transaction.commit();
    }
    GroupsChartWindow window(m_shell->context);
    window.setKind(ChartKind::Expense);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.dateRange()->setRange({QStringLiteral("1403/05/01"), QStringLiteral("1403/05/31")});
    window.actionRun()->trigger();
    QChartView *view = window.chartView();

    // Every slice keeps its label at the default size, and no two labels touch.
    // 37,230,000 in all: 530,000 is 1.4%, 1,070,000 is 2.9%.
    auto *pie = qobject_cast<QPieSeries *>(view->chart()->series().value(0));
    QVERIFY(pie);
    QCOMPARE(pie->count(), 7);
    QCOMPARE(pie->slices().at(6)->label(), QStringLiteral("نان و لبنیات 1.4%"));
    QCOMPARE(pie->slices().at(5)->label(), QStringLiteral("میوه و سبزی 2.9%"));
    QList<QRectF> labels;
    for (const QPieSlice *slice : pie->slices()) {
        QGraphicsItem *label = textItem(view, slice->label());
        QVERIFY2(label, qPrintable(slice->label()));
        const QRectF rect = label->sceneBoundingRect();
        QVERIFY2(view->chart()->sceneBoundingRect().contains(rect), qPrintable(slice->label()));
        for (const QRectF &other : labels)
            QVERIFY2(!rect.intersects(other), qPrintable(slice->label()));
        labels << rect;
    }
    // No line from a slice to its label runs through a label.
    int leaders = 0;
    for (QGraphicsItem *item : view->scene()->items()) {
        auto *leader = dynamic_cast<QGraphicsPathItem *>(item);
        if (!leader || !leader->isVisible())
            continue;
        ++leaders;
        const QPainterPath path = leader->path();
        for (int i = 1; i < path.elementCount(); ++i) {
            const QPointF from = leader->mapToScene(path.elementAt(i - 1));
            const QPointF to = leader->mapToScene(path.elementAt(i));
            for (const QRectF &label : labels)
                QVERIFY(!crosses(from, to, label));
        }
    }
    QCOMPARE(leaders, 7);
    checkSquaresRightOfCaptions(view,
                                {QStringLiteral("اجاره خانه 48.3%"), QStringLiteral("نان و لبنیات 1.4%")});
}

void TestChartWindows::manyGroupsInColoursOfTheirOwn_data()
{
    QTest::addColumn<int>("skin");
    QTest::addColumn<int>("count");
    // Fifteen groups run past the twelve colours; with thirteen the last slice meets the first.
    for (int skin = 0; skin < SkinCatalogue::SkinCount; ++skin)
        QTest::addRow("%s, 15 groups", qPrintable(SkinCatalogue::names().at(skin))) << skin << 15;
    QTest::addRow("13 groups") << SkinCatalogue::DefaultIndex << 13;
}

// Every group of a large pie has a slice that stands out from the background and from the
// slices beside it, and a legend entry that is seen whole, at the default size, in every skin.
void TestChartWindows::manyGroupsInColoursOfTheirOwn()
{
    QFETCH(int, skin);
    QFETCH(int, count);
    QVERIFY(SkinCatalogue::apply(skin));
    {
        DbTransaction transaction(m_shell->db);
        // Amounts falling from 3,000,000 to 200,000: even the narrowest slice is 1.2% wide.
        for (int i = 0; i < count; ++i) {
            m_shell->db.exec(
                QStringLiteral(
                    R"(INSERT INTO "Groups" (GrpCode, GrpTitle, GrpType, Parent) VALUES (?, ?, '0', 0))"),
                {60 + i, QStringLiteral("گروه هزینه %1").arg(i + 1)});
            m_shell->db.exec(
                QStringLiteral("INSERT INTO Transactions (TransId, TransTitle, TransDate, TransAmount, "
                               "AccIDPayer, AccIdReceiver, GrpCode, TransType, IsAuto) "
                               "VALUES (?, 'خرید', '1403/05/10', ?, 1, 3, ?, '0', '0')"),
                {160 + i, 3000000 - 200000 * i, 60 + i});
        }
        transaction.commit();
    }
    GroupsChartWindow window(m_shell->context);
    window.setKind(ChartKind::Expense);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.dateRange()->setRange({QStringLiteral("1403/05/01"), QStringLiteral("1403/05/31")});
    window.actionRun()->trigger();
    QChartView *view = window.chartView();
    auto *pie = qobject_cast<QPieSeries *>(view->chart()->series().value(0));
    QVERIFY(pie);
    QCOMPARE(pie->count(), count);

    // Each entry of the legend lies whole inside the chart, clear of the others and of the pie.
    const QRectF chartArea = view->chart()->sceneBoundingRect();
    const QRectF plot = view->chart()->mapRectToScene(view->chart()->plotArea());
    QList<QRectF> entries;
    for (const QPieSlice *slice : pie->slices()) {
        const auto [text, square] = legendEntry(view, slice->label() + QStringLiteral("  "));
        QVERIFY2(text && square, qPrintable(slice->label()));
        const QRectF entry = text->sceneBoundingRect().united(square->sceneBoundingRect());
        QVERIFY2(chartArea.contains(entry), qPrintable(slice->label()));
        QVERIFY2(!entry.intersects(plot), qPrintable(slice->label()));
        for (const QRectF &other : entries)
            QVERIFY2(!entry.intersects(other), qPrintable(slice->label()));
        entries << entry;
        QVERIFY2(square->sceneBoundingRect().left() >= text->sceneBoundingRect().right() - 4,
                 qPrintable(slice->label()));
    }

    // The colours as drawn: each slice's at the middle of its arc, half way out, and the
    // background's in the plot area's corner.
    const QImage picture = view->grab().toImage();
    const auto pixel = [&](const QPointF &scenePoint) {
        return picture.pixelColor(view->mapFromScene(scenePoint) * picture.devicePixelRatio());
    };
    const QColor background = pixel(plot.topLeft() + QPointF(2, 2));
    const double radius = pie->pieSize() * std::min(plot.width(), plot.height()) / 2;
    QList<QColor> colours;
    for (const QPieSlice *slice : pie->slices()) {
        // Qt measures the angles in degrees clockwise from twelve o'clock.
        const double angle = (slice->startAngle() + slice->angleSpan() / 2) * std::numbers::pi / 180;
        colours << pixel(plot.center() + 0.6 * radius * QPointF(std::sin(angle), -std::cos(angle)));
    }
    for (qsizetype i = 0; i < colours.size(); ++i) {
        const QColor &colour = colours.at(i);
        const QColor &next = colours.at((i + 1) % colours.size());
        QVERIFY2(
            ColourContrast::ratio(colour, background) >= 3,
            qPrintable(QStringLiteral("slice %1: %2 on %3").arg(i).arg(colour.name(), background.name())));
        QVERIFY2(ColourContrast::difference(colour, next) >= 20,
                 qPrintable(QStringLiteral("slices %1 and %2: %3, %4")
                                .arg(i)
                                .arg((i + 1) % colours.size())
                                .arg(colour.name(), next.name())));
    }
}

void TestChartWindows::accountChecksThenDrawsBySide()
{
    AccountChartWindow window(m_shell->context);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(
        window.windowTitle(),
        QStringLiteral(
            "نمودار مقایسه ای دریافت‌ها و پرداخت‌های یک حساب"));
    const QChart *before = window.chartView()->chart();

    // The account first, then the dates; the first failure only, and nothing drawn.
    MessageDlgRtlSeam::queueAnswer(MsgResult::Ok);
    window.actionRun()->trigger();
    window.setAccount(ShopC, QStringLiteral("فروشگاه"));
    MessageDlgRtlSeam::queueAnswer(MsgResult::Ok);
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
    QCOMPARE(values.value(QStringLiteral("دریافت")), (QList<double>{2000000, 300000, 999000}));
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
    QCOMPARE(accountButton->text(), QStringLiteral("از لیست انتخاب کنید..."));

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
    QCOMPARE(accountButton->text(), QStringLiteral("از لیست انتخاب کنید..."));
}

void TestChartWindows::pictureCopyAndPrint()
{
    IncomeExpenseChartWindow window(m_shell->context);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    const QString png = m_shell->env.filePath(QStringLiteral("chart.png"));
    QCOMPARE(window.savePng(png), QString());
    QCOMPARE(QImage(png).size(), window.chartView()->size());
    QVERIFY(!window.savePng(m_shell->env.filePath(QStringLiteral("missing/chart.png"))).isEmpty());

    window.actionCopyNumbers()->trigger();
    const QStringList lines = QGuiApplication::clipboard()->text().split(u'\n');
    QCOMPARE(lines.size(), 14); // heads, twelve months, and the last line's end
    QCOMPARE(lines.at(0), QStringLiteral("ماه\tنام ماه\tهزینه\tدرآمد"));
    QCOMPARE(lines.at(1), QStringLiteral("1\tفروردین\t2300000\t8000000"));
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

void TestChartWindows::closedWindowLeavesNoChart()
{
    // Each window shows a chart, draws its picture and is closed: no chart may outlive it.
    const QList<std::function<ChartWindowBase *()>> windows{
        [&] { return new IncomeExpenseChartWindow(m_shell->context); },
        [&] { return new MonthlyChartWindow(m_shell->context); },
        [&] { return new GroupsChartWindow(m_shell->context); },
        [&] { return new AccountChartWindow(m_shell->context); },
    };
    for (const auto &make : windows) {
        const LiveObjects objects;
        {
            const std::unique_ptr<ChartWindowBase> window(make());
            window->show();
            QVERIFY(QTest::qWaitForWindowExposed(window.get()));
            QVERIFY(!window->chartImage().isNull());
            QVERIFY(!objects.alive<QChart>().isEmpty());
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(objects.alive<QChart>().size(), 0);
    }
}

QTEST_MAIN(TestChartWindows)
#include "tst_chartwindows.moc"
