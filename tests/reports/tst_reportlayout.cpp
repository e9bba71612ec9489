#include "reports/FontTextMeasurer.h"
#include "reports/ReportDefinitions.h"
#include "reports/ReportLayout.h"
#include "reports/TextMeasurer.h"

#include <QGuiApplication>
#include <QTest>

#include <cmath>

Q_DECLARE_METATYPE(ReportDefinition)

// The layout of reports on pages, without fonts or a display: a measurer of round numbers makes
// every position one that can be worked out by hand.
//
// Landscape A4 is 297 x 210 mm. With margins of 6.35 mm and the 39.4 mm header band, rows start
// at y = 45.75 and must end by 203.65: 157.9 mm, room for 21 rows of 7.4 mm (155.4 mm).
class TestReportLayout : public QObject
{
    Q_OBJECT

private slots:
    void rowsBreakOntoPages_data();
    void rowsBreakOntoPages();
    void everyPageKnowsThePageCount();
    void wrappedTitleGrowsItsRow();
    void columnsRunFromTheRight();
    void groupIsKeptOnOnePage();
    void longGroupRepeatsItsHeading();
    void amountsPrintGroupedAndZeroAsNothing();
    void realFontsWrapALongTitle();
    void largeAmountsPrintWholeOnOneLine_data();
    void largeAmountsPrintWholeOnOneLine();
};

namespace {

// Every character 2 mm wide, every line 5 mm high: a line holds floor(width / 2) characters, and
// one line with its padding (1 mm above and below) is 7 mm, under the 7.4 mm of a detail row.
class GridMeasurer : public TextMeasurer
{
public:
    double advanceMm(const QString &text, const ReportFont &) const override { return 2.0 * text.size(); }
    QStringList breakLines(const QString &text, const ReportFont &, double widthMm) const override
    {
        const int perLine = std::max(1, int(std::floor(widthMm / 2 + 1e-9)));
        QStringList lines;
        for (qsizetype i = 0; i < text.size(); i += perLine)
            lines.append(text.mid(i, perLine));
        return lines.isEmpty() ? QStringList{text} : lines;
    }
    double lineHeightMm(const ReportFont &) const override { return 5.0; }
};

constexpr double BodyTop = 45.75;

ReportColumn column(const QString &head, double width, bool wrap = false)
{
    return {head, width, ReportFontRoles::Name, Qt::AlignRight, TextRun::RightToLeft, wrap};
}

// A list report: date, name, a wrapped title, amount.
ReportDefinition listDefinition(int rowCount, bool withSummary)
{
    ReportDefinition definition;
    definition.orientation = PageOrientation::Landscape;
    definition.header.title = QStringLiteral("عنوان گزارش");
    definition.header.name = QStringLiteral("گزارش");
    definition.columns = {column(QStringLiteral("تاریخ"), 20.4), column(QStringLiteral("نام"), 36.0),
                          column(QStringLiteral("عنوان"), 74.3, true), column(QStringLiteral("مبلغ"), 30.4)};
    ReportGroup group;
    for (int i = 1; i <= rowCount; ++i)
        group.rows.append(
            {QStringLiteral("d%1").arg(i), QStringLiteral("n"), QStringLiteral("t"), QStringLiteral("1")});
    definition.groups = {group};
    if (withSummary)
        definition.summary = {{2, 1, QStringLiteral("جمع کل"), ReportFontRoles::ColumnHead, Qt::AlignLeft,
                               TextRun::RightToLeft}};
    return definition;
}

QList<const ReportItem *> textItems(const ReportPage &page, const QString &prefix)
{
    QList<const ReportItem *> items;
    for (const ReportItem &item : page.items) {
        if (item.kind == ReportItem::Kind::Text && item.text.startsWith(prefix))
            items.append(&item);
    }
    return items;
}

const ReportItem *textItem(const ReportPage &page, const QString &text)
{
    for (const ReportItem &item : page.items) {
        if (item.kind == ReportItem::Kind::Text && item.text == text)
            return &item;
    }
    return nullptr;
}

// The frame of the cell whose text item is given: the text sits inside it by the padding.
QRectF frameAround(const ReportPage &page, const ReportItem *text)
{
    for (const ReportItem &item : page.items) {
        if (item.kind == ReportItem::Kind::Frame && item.rect.contains(text->rect))
            return item.rect;
    }
    return {};
}

} // namespace

void TestReportLayout::rowsBreakOntoPages_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<bool>("summary");
    QTest::addColumn<QList<int>>("rowsPerPage");
    QTest::addColumn<int>("summaryPage");

    QTest::newRow("one page") << 5 << true << QList<int>{5} << 0;
    QTest::newRow("a full page") << 21 << false << QList<int>{21} << -1;
    QTest::newRow("the 22nd row opens page 2") << 22 << false << QList<int>{21, 1} << -1;
    QTest::newRow("summary fits under the last row") << 30 << true << QList<int>{21, 9} << 1;
    // Two full pages: the summary has no room left and goes alone to a third page.
    QTest::newRow("summary alone on a new page") << 42 << true << QList<int>{21, 21, 0} << 2;
}

void TestReportLayout::rowsBreakOntoPages()
{
    QFETCH(int, rows);
    QFETCH(bool, summary);
    QFETCH(QList<int>, rowsPerPage);
    QFETCH(int, summaryPage);

    const ReportPages pages = ReportLayout::layout(listDefinition(rows, summary), GridMeasurer());
    QCOMPARE(pages.pageSizeMm, QSizeF(297, 210));
    QList<int> counted;
    int number = 0;
    for (const ReportPage &page : pages.pages) {
        const auto dates = textItems(page, QStringLiteral("d"));
        counted.append(int(dates.size()));
        // In order, the first at the top of the body, each 7.4 mm under the one before.
        for (int i = 0; i < dates.size(); ++i) {
            QCOMPARE(dates.at(i)->text, QStringLiteral("d%1").arg(++number));
            QCOMPARE(frameAround(page, dates.at(i)).top(), BodyTop + i * ReportLayout::DetailRowMm);
        }
    }
    QCOMPARE(counted, rowsPerPage);
    for (int i = 0; i < pages.count(); ++i)
        QCOMPARE(textItem(pages.pages.at(i), QStringLiteral("جمع کل")) != nullptr, i == summaryPage);
}

void TestReportLayout::everyPageKnowsThePageCount()
{
    const ReportPages pages = ReportLayout::layout(listDefinition(50, true), GridMeasurer());
    QCOMPARE(pages.count(), 3);
    for (int i = 0; i < 3; ++i) {
        const auto stamps = textItems(pages.pages.at(i), QStringLiteral("صفحه "));
        QCOMPARE(stamps.size(), 1);
        QCOMPARE(stamps.first()->text, QStringLiteral("صفحه %1 از 3").arg(i + 1));
        // At the top right: its right edge on the right margin.
        QCOMPARE(stamps.first()->rect.right(), 297 - ReportLayout::MarginMm - ReportLayout::CellPaddingMm);
        // Every page repeats the header band with the column heads.
        QVERIFY(textItem(pages.pages.at(i), QStringLiteral("گزارش")));
        QVERIFY(textItem(pages.pages.at(i), QStringLiteral("مبلغ")));
    }
}

void TestReportLayout::wrappedTitleGrowsItsRow()
{
    ReportDefinition definition = listDefinition(3, false);
    // 40 characters are 80 mm, over the 72.3 mm inside the 74.3 mm title cell: lines of 36 and 4
    // characters, 5 mm each, and the padding make the row 12 mm.
    definition.groups[0].rows[1][2] = QString(40, u'ب');
    // The name column does not wrap: a long name keeps its row at one line.
    definition.groups[0].rows[2][1] = QString(30, u'ن');
    const ReportPages pages = ReportLayout::layout(definition, GridMeasurer());
    const ReportPage &page = pages.pages.first();
    const auto dates = textItems(page, QStringLiteral("d"));
    QCOMPARE(frameAround(page, dates.at(0)).height(), 7.4);
    QCOMPARE(frameAround(page, dates.at(1)).height(), 12.0);
    QCOMPARE(frameAround(page, dates.at(2)).top(), BodyTop + 7.4 + 12.0);
    QCOMPARE(frameAround(page, dates.at(2)).height(), 7.4);
    // Every cell of the grown row grows with it, so the frames stay a grid.
    int framesOfRow = 0;
    for (const ReportItem &item : page.items) {
        if (item.kind == ReportItem::Kind::Frame && item.rect.top() == BodyTop + 7.4) {
            QCOMPARE(item.rect.height(), 12.0);
            ++framesOfRow;
        }
    }
    QCOMPARE(framesOfRow, 4);
    // One item a line, one under the other, centred in the row: 1 mm of padding above.
    const ReportItem *first = textItem(page, QString(36, u'ب'));
    const ReportItem *second = textItem(page, QString(4, u'ب'));
    QVERIFY(first && second);
    QVERIFY(std::abs(first->rect.top() - (BodyTop + 7.4 + 1.0)) < 1e-9);
    QVERIFY(std::abs(second->rect.top() - first->rect.bottom()) < 1e-9);
    // The long name prints on one line, in a smaller font that fits its 34 mm.
    const ReportItem *name = textItem(page, QString(30, u'ن'));
    QVERIFY(name);
    QVERIFY(name->font.pointSize < ReportFontRoles::Name.pointSize);
    QVERIFY(2.0 * 30 * name->font.pointSize / ReportFontRoles::Name.pointSize <= 34.0);
}

void TestReportLayout::columnsRunFromTheRight()
{
    const ReportPages pages = ReportLayout::layout(listDefinition(1, false), GridMeasurer());
    const ReportPage &page = pages.pages.first();
    // The first column ends at the right margin (297 - 6.35), each next one to its left.
    const QList<std::pair<QString, double>> heads{{QStringLiteral("تاریخ"), 290.65},
                                                  {QStringLiteral("نام"), 270.25},
                                                  {QStringLiteral("عنوان"), 234.25},
                                                  {QStringLiteral("مبلغ"), 159.95}};
    const QList<double> widths{20.4, 36.0, 74.3, 30.4};
    for (int i = 0; i < heads.size(); ++i) {
        const ReportItem *head = textItem(page, heads.at(i).first);
        QVERIFY(head);
        const QRectF frame = frameAround(page, head);
        QVERIFY(std::abs(frame.right() - heads.at(i).second) < 1e-9);
        QVERIFY(std::abs(frame.width() - widths.at(i)) < 1e-9);
        // The framed strip of heads ends where the rows begin.
        QVERIFY(std::abs(frame.bottom() - BodyTop) < 1e-9);
    }
}

namespace {

// A portrait report of groups: a 20.9 mm header puts the body from 27.25 to 290.65 mm (263.4 mm).
// A group takes its heading (7 mm), the column heads (7.4 mm), 7.4 mm a row and its footing
// (7.4 mm): 21.8 + 7.4 n.
ReportDefinition groupDefinition(const QList<int> &rowCounts)
{
    ReportDefinition definition;
    definition.orientation = PageOrientation::Portrait;
    definition.header.heightMm = 20.9;
    definition.columns = {column(QStringLiteral("تاریخ"), 19.1), column(QStringLiteral("عنوان"), 69.1, true),
                          column(QStringLiteral("مبلغ"), 26.2)};
    definition.columnHeadsInGroups = true;
    for (int g = 0; g < rowCounts.size(); ++g) {
        ReportGroup group;
        group.header = {{0, 3, QStringLiteral("H%1").arg(g), ReportFontRoles::GroupCaption, Qt::AlignRight,
                         TextRun::RightToLeft}};
        for (int i = 0; i < rowCounts.at(g); ++i)
            group.rows.append({QStringLiteral("d"), QStringLiteral("t"), QStringLiteral("1")});
        group.footer = {{0, 3, QStringLiteral("F%1").arg(g), ReportFontRoles::GroupCaption, Qt::AlignRight,
                         TextRun::RightToLeft}};
        definition.groups.append(group);
    }
    return definition;
}

} // namespace

void TestReportLayout::groupIsKeptOnOnePage()
{
    // The first group takes 21.8 + 148 = 169.8 mm; the second (95.8 mm) would end at
    // 27.25 + 169.8 + 95.8 = 292.85, past 290.65: it starts page 2 instead of being split.
    const ReportPages pages = ReportLayout::layout(groupDefinition({20, 10}), GridMeasurer());
    QCOMPARE(pages.count(), 2);
    QVERIFY(textItem(pages.pages.at(0), QStringLiteral("F0")));
    QVERIFY(!textItem(pages.pages.at(0), QStringLiteral("H1")));
    const ReportItem *heading = textItem(pages.pages.at(1), QStringLiteral("H1"));
    QVERIFY(heading);
    QVERIFY(std::abs(heading->rect.top() - (27.25 + ReportLayout::CellPaddingMm)) < 1e-9);
    QCOMPARE(textItems(pages.pages.at(1), QStringLiteral("d")).size(), 10);
    // The column heads come under each group heading, not in the page header.
    QCOMPARE(textItems(pages.pages.at(1), QStringLiteral("مبلغ")).size(), 1);
}

void TestReportLayout::longGroupRepeatsItsHeading()
{
    // 40 rows (21.8 + 296 mm) fit on no page: the group runs on, page 1 holding
    // (263.4 - 14.4) / 7.4 = 33 rows, and page 2 opens with the heading again.
    const ReportPages pages = ReportLayout::layout(groupDefinition({40}), GridMeasurer());
    QCOMPARE(pages.count(), 2);
    QCOMPARE(textItems(pages.pages.at(0), QStringLiteral("d")).size(), 33);
    QCOMPARE(textItems(pages.pages.at(1), QStringLiteral("d")).size(), 7);
    QVERIFY(textItem(pages.pages.at(1), QStringLiteral("H0")));
    QVERIFY(!textItem(pages.pages.at(0), QStringLiteral("F0")));
    QVERIFY(textItem(pages.pages.at(1), QStringLiteral("F0")));
}

void TestReportLayout::amountsPrintGroupedAndZeroAsNothing()
{
    AccountStatementReport::Result statement;
    AccountStatementReport::Row row;
    row.transDate = QStringLiteral("1403/05/10");
    row.crAmount = 1250000;
    row.balance = 0;
    statement.rows = {row};
    statement.crTotal = 1250000;
    const ReportDefinition definition = ReportDefinitions::accountStatement(
        {}, QStringLiteral("بانک"), QStringLiteral("1403/05/01"), QStringLiteral("1403/05/31"), statement);
    const QStringList cells = definition.groups.first().rows.first();
    // paid, received, balance
    QCOMPARE(cells.mid(5), (QStringList{QString(), QStringLiteral("1,250,000"), QString()}));
    QCOMPARE(definition.header.subtitleLines,
             QStringList{QStringLiteral("از تاریخ 1403/05/01 تا تاریخ 1403/05/31")});
}

void TestReportLayout::realFontsWrapALongTitle()
{
    // The installed fonts: a title far longer than its 46.3 mm cell takes several lines, and the
    // row grows by whole lines over its one-line height.
    FontTextMeasurer measurer;
    const QString title =
        QStringLiteral("خرید ماهانه از فروشگاه محله برای خانه و مهمانی آخر هفته با دوستان قدیمی");
    const double width = 46.3 - 2 * ReportLayout::CellPaddingMm;
    const QStringList lines = measurer.breakLines(title, ReportFontRoles::SmallText, width);
    QVERIFY2(lines.size() >= 2, qPrintable(lines.join(u'|')));
    // Broken at the spaces, each line within the width, nothing lost.
    for (const QString &line : lines)
        QVERIFY(measurer.advanceMm(line, ReportFontRoles::SmallText) <= width);
    QCOMPARE(lines.join(u' '), title);
    QCOMPARE(measurer.breakLines(QStringLiteral("نان"), ReportFontRoles::SmallText, width).size(), 1);
    QVERIFY(measurer.lineHeightMm(ReportFontRoles::SmallText) > 2.8); // more than the 8 pt em
}

// The largest totals a household reaches: a year's sums of 15-digit amounts in rials, 16 digits.
// Both are even, so a double above 2^53 holds them exactly.
constexpr double LargeTotal = 9876543210987654;
constexpr double OtherLargeTotal = 8888888888888888;

void TestReportLayout::largeAmountsPrintWholeOnOneLine_data()
{
    QTest::addColumn<ReportDefinition>("definition");
    QTest::addColumn<QStringList>("amounts");
    const QString large = QStringLiteral("9,876,543,210,987,654");
    const QString other = QStringLiteral("8,888,888,888,888,888");

    AccountBalancesReport::Result balances;
    AccountBalancesReport::Row account;
    account.name = QStringLiteral("بانک ملت");
    account.dbSum = LargeTotal;
    account.crSum = OtherLargeTotal;
    account.remain = LargeTotal - OtherLargeTotal;
    balances.rows = {account};
    balances.dbTotal = LargeTotal;
    balances.crTotal = OtherLargeTotal;
    QTest::newRow("balances") << ReportDefinitions::accountBalances({}, balances)
                              << QStringList{large, other, QStringLiteral("987,654,322,098,766")};

    AccountStatementReport::Result statement;
    AccountStatementReport::Row row;
    row.transDate = QStringLiteral("1403/05/10");
    row.dbAmount = LargeTotal;
    row.balance = -LargeTotal;
    statement.rows = {row};
    statement.dbTotal = LargeTotal;
    statement.crTotal = OtherLargeTotal;
    QTest::newRow("statement") << ReportDefinitions::accountStatement({}, QStringLiteral("بانک"),
                                                                      QStringLiteral("1403/01/01"),
                                                                      QStringLiteral("1403/12/29"), statement)
                               << QStringList{large, u'-' + large, other};

    GroupReport::Result groups;
    GroupReport::Section section;
    section.path = QStringLiteral("حقوق/پاداش پایان سال");
    GroupReport::Row bonus;
    bonus.transDate = QStringLiteral("1403/12/20");
    bonus.transTitle = QStringLiteral("پاداش");
    bonus.amount = OtherLargeTotal;
    section.rows = {bonus};
    section.total = OtherLargeTotal;
    groups.sections = {section};
    groups.total = LargeTotal;
    QTest::newRow("income groups") << ReportDefinitions::groupReport({}, GroupReport::Kind::Income,
                                                                     QStringLiteral("1403/01/01"),
                                                                     QStringLiteral("1403/12/29"), groups)
                                   << QStringList{other, large};

    TransactionListReport::Result list;
    TransactionListReport::Row sale;
    sale.transDate = QStringLiteral("1403/12/20");
    sale.transTitle = QStringLiteral("فروش خانه");
    sale.transAmount = OtherLargeTotal;
    list.rows = {sale};
    list.total = LargeTotal;
    QTest::newRow("transaction list")
        << ReportDefinitions::transactionList({}, QStringLiteral("گزارش"), {}, {}, list)
        << QStringList{other, large};
}

void TestReportLayout::largeAmountsPrintWholeOnOneLine()
{
    // With the installed fonts: every amount, in a row or a total, is one text item, whole, no
    // wider than its place at the size it prints at.
    QFETCH(ReportDefinition, definition);
    QFETCH(QStringList, amounts);
    FontTextMeasurer measurer;
    const ReportPages pages = ReportLayout::layout(definition, measurer);
    QCOMPARE(pages.count(), 1);
    const ReportPage &page = pages.pages.first();
    for (const QString &amount : amounts) {
        const QList<const ReportItem *> found = textItems(page, amount);
        QVERIFY2(!found.isEmpty(), qPrintable(amount));
        for (const ReportItem *item : found) {
            QCOMPARE(item->text, amount);
            QVERIFY2(measurer.advanceMm(amount, item->font) <= item->rect.width() + 1e-9, qPrintable(amount));
            QVERIFY(item->font.pointSize >= 6);
        }
    }
    // No piece of a number stands on a line of its own.
    for (const ReportItem &item : page.items) {
        if (item.kind != ReportItem::Kind::Text)
            continue;
        bool digitsOnly = !item.text.isEmpty();
        for (const QChar ch : item.text)
            digitsOnly = digitsOnly && (ch.isDigit() || ch == u',' || ch == u'-');
        if (digitsOnly && item.text.size() > 3)
            QVERIFY2(amounts.contains(item.text), qPrintable(item.text));
    }
}

QTEST_MAIN(TestReportLayout)
#include "tst_reportlayout.moc"
