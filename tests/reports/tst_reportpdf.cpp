#include "../core/reports/ReportFixture.h"
#include "TestEnv.h"
#include "calendar/Clock.h"
#include "core/AmountFormat.h"
#include "db/Database.h"
#include "reports/FontTextMeasurer.h"
#include "reports/PangoLineShaper.h"
#include "reports/ReportFonts.h"
#include "reports/ReportLayout.h"
#include "reports/ReportPdfWriter.h"
#include "reports/ReportRequest.h"

#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

using namespace ReportFixture;

// The reports written to PDF as the preview's "save" and kelvaro-cli's --pdf write them, read
// back with poppler's pdftotext: the text stays text, in the letters it was written with (not
// the joined forms a PDF may keep), half-spaces included, every page says which of how many it
// is, and the totals are there to search for.
class TestReportPdf : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void textOfEveryPage();
    void everyReportSearchable_data();
    void everyReportSearchable();
    void widthsDrawnAreWidthsMeasured();
    void unwritableFileGivesTheReason();

private:
    // The text as pdftotext gives it, of one page or (0) of all.
    static QString pdfText(const QString &pdf, int page = 0);
    // The page's text with direction marks and all white space taken out (pdftotext moves the
    // spaces around numbers inside right-to-left lines).
    static QString pageText(const QString &pdf, int page);
    static int pageCount(const QString &pdf);
};

void TestReportPdf::initTestCase()
{
    // 1403/05/30 at 14:05:09.
    Clock::setFixedNow(QDateTime(QDate(2024, 8, 20), QTime(14, 5, 9)));
}

void TestReportPdf::cleanupTestCase()
{
    Clock::setFixedNow({});
}

QString TestReportPdf::pdfText(const QString &pdf, int page)
{
    QStringList arguments;
    if (page > 0)
        arguments << QStringLiteral("-f") << QString::number(page) << QStringLiteral("-l")
                  << QString::number(page);
    QProcess process;
    process.start(QStringLiteral("pdftotext"), arguments << pdf << QStringLiteral("-"));
    if (!process.waitForFinished(30000))
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString TestReportPdf::pageText(const QString &pdf, int page)
{
    QString text = pdfText(pdf, page);
    text.remove(
        QRegularExpression(QStringLiteral("[\\x{200E}\\x{200F}\\x{202A}-\\x{202E}\\x{2066}-\\x{2069}\\s]")));
    return text;
}

int TestReportPdf::pageCount(const QString &pdf)
{
    QProcess process;
    process.start(QStringLiteral("pdfinfo"), {pdf});
    if (!process.waitForFinished(30000))
        return -1;
    const QRegularExpressionMatch match = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)"))
                                              .match(QString::fromUtf8(process.readAllStandardOutput()));
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

void TestReportPdf::textOfEveryPage()
{
    TestEnv env;
    Database db;
    env.openDatabase(db);
    fill(db);
    // Sixty more payments of 1,000 by صندوق خانه on 1403/05/28: with its three rows of the month
    // the statement runs over several pages. Paid: 90,000 + 60,000; received: the transfer.
    for (int i = 0; i < 60; ++i)
        addTransaction(db, 100 + i, QStringLiteral("1403/05/28"), QStringLiteral("0"), 1000, 2, 3, 10);

    const PreparedReport report =
        prepareReport(db, {ReportKind::AccountStatement, QStringLiteral("2"), MonthFrom, MonthTo},
                      ReportDefinitions::stampNow(QStringLiteral("کنترل و مدیریت پول Kelvaro")));
    QVERIFY(!report.empty);
    const ReportPages pages = ReportLayout::layout(report.definition, FontTextMeasurer());
    QVERIFY(pages.count() >= 3);

    const QString pdf = env.filePath(QStringLiteral("statement.pdf"));
    QCOMPARE(ReportPdfWriter::write(pages, pdf, report.name), QString());
    QCOMPARE(pageCount(pdf), pages.count());

    const QString count = QString::number(pages.count());
    QString all;
    for (int page = 1; page <= pages.count(); ++page) {
        const QString text = pageText(pdf, page);
        all += text;
        QVERIFY2(text.contains(QStringLiteral("صفحه") + QString::number(page) + QStringLiteral("از") + count),
                 qPrintable(text.left(200)));
        QVERIFY(text.contains(QStringLiteral("کنترلومدیریتپولKelvaro")));
        QVERIFY(text.contains(QStringLiteral("گزارشازپرداختیودریافتیحساب‌ها")));
        QVERIFY(text.contains(QStringLiteral("1403/05/30")));
        QVERIFY(text.contains(QStringLiteral("14:05:09")));
        QVERIFY(text.contains(QStringLiteral("دریافت‌کننده")));
    }
    const QString first = pageText(pdf, 1);
    QVERIFY(first.contains(QStringLiteral("ازتاریخ1403/05/01تاتاریخ1403/05/31")));
    QVERIFY(first.contains(Cash.simplified().remove(u' ')));
    QVERIFY(first.contains(QStringLiteral("1,000,000")));
    const QString last = pageText(pdf, pages.count());
    QVERIFY(last.contains(QStringLiteral("جمعکل")));
    QVERIFY(last.contains(QStringLiteral("150,000")));
    // The closing balance on the last row: 1,000,000 received less 150,000 paid.
    QVERIFY(all.contains(QStringLiteral("850,000")));
}

void TestReportPdf::everyReportSearchable_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("largestTotal");

    // The fixture's shop and bank renamed with half-spaces (see the test). Totals over Mordad:
    // extra 250,000 + 120,000 + 80,000; necessary 50,000 + 70,000; member 1 and tag 1 both list
    // the income 3 and the payment 5, 2,000,000 + 250,000; the balances' received column
    // 2,600,000 + 1,000,000 + 600,000; the bank's statement received 2,000,000 + 500,000 + 40,000
    // + 60,000; income groups 2,000,000 + 500,000; expense groups 70,000 + 40,000 + 250,000 +
    // 50,000 + 120,000.
    const QString shop = QStringLiteral("فروشگاه‌های محله");
    const QString bank = QStringLiteral("بانک ملت شعبه‌ی شهر");
    QTest::newRow("extra expenses") << int(ReportKind::ExtraExpenses) << QString() << shop << 450000.0;
    QTest::newRow("necessary expenses")
        << int(ReportKind::NecessaryExpenses) << QString() << shop << 120000.0;
    QTest::newRow("family member") << int(ReportKind::FamilyMember) << "1" << shop << 2250000.0;
    QTest::newRow("tag") << int(ReportKind::Tag) << "1" << bank << 2250000.0;
    QTest::newRow("balances") << int(ReportKind::AccountBalances) << QString() << shop << 4200000.0;
    QTest::newRow("statement") << int(ReportKind::AccountStatement) << "1" << shop << 2600000.0;
    QTest::newRow("income groups") << int(ReportKind::IncomeGroups) << QString() << bank << 2500000.0;
    QTest::newRow("expense groups") << int(ReportKind::ExpenseGroups) << QString() << shop << 530000.0;
}

void TestReportPdf::everyReportSearchable()
{
    QFETCH(int, kind);
    QFETCH(QString, id);
    QFETCH(QString, name);
    QFETCH(double, largestTotal);

    TestEnv env;
    Database db;
    env.openDatabase(db);
    fill(db);
    db.exec(QStringLiteral("UPDATE Payees SET Name = ? WHERE PayeeID = 3"),
            {QStringLiteral("فروشگاه‌های محله")});
    db.exec(QStringLiteral("UPDATE Payees SET Name = ? WHERE PayeeID = 1"),
            {QStringLiteral("بانک ملت شعبه‌ی شهر")});
    const PreparedReport report = prepareReport(db, {ReportKind(kind), id, MonthFrom, MonthTo},
                                                ReportDefinitions::stampNow(QStringLiteral("Kelvaro")));
    QVERIFY(!report.empty);
    const QString pdf = env.filePath(QStringLiteral("report.pdf"));
    QCOMPARE(
        ReportPdfWriter::write(ReportLayout::layout(report.definition, FontTextMeasurer()), pdf, report.name),
        QString());

    // Searched for as a reader types them: no folding of letter forms, the half-spaces kept, the
    // amount in the digits the report shows.
    const QString text = pdfText(pdf);
    QVERIFY2(text.contains(report.name), qPrintable(text));
    QVERIFY2(text.contains(name), qPrintable(text));
    QVERIFY2(text.contains(formatAmount(largestTotal)), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("بانک")));
}

// The layout breaks and fits lines with Qt's measures while the PDF file is shaped by Pango: both
// must find the same widths for every text of every report, or a PDF line would run out of its
// cell. Mixed Persian and figures show it most (the slash comes from the fallback face).
void TestReportPdf::widthsDrawnAreWidthsMeasured()
{
    TestEnv env;
    Database db;
    env.openDatabase(db);
    fill(db);
    const FontTextMeasurer measurer;
    PangoLineShaper shaper(1);
    double worst = 0;
    QString worstText;
    for (const auto &[kind, id] : {std::pair{ReportKind::ExtraExpenses, ""},
                                   {ReportKind::NecessaryExpenses, ""},
                                   {ReportKind::FamilyMember, "1"},
                                   {ReportKind::Tag, "1"},
                                   {ReportKind::AccountBalances, ""},
                                   {ReportKind::AccountStatement, "1"},
                                   {ReportKind::IncomeGroups, ""},
                                   {ReportKind::ExpenseGroups, ""}}) {
        const PreparedReport report =
            prepareReport(db, {kind, QString::fromLatin1(id), MonthFrom, MonthTo},
                          ReportDefinitions::stampNow(QStringLiteral("کنترل و مدیریت پول Kelvaro")));
        for (const ReportPage &page : ReportLayout::layout(report.definition, measurer).pages) {
            for (const ReportItem &item : page.items) {
                if (item.kind != ReportItem::Kind::Text)
                    continue;
                const double drawn =
                    shaper.extents(item.text, item.font, item.run).width / ReportFonts::TextUnitsPerMm;
                const double difference = std::abs(drawn - measurer.advanceMm(item.text, item.font));
                if (difference > worst) {
                    worst = difference;
                    worstText = item.text;
                }
            }
        }
    }
    QVERIFY2(worst < 0.02, qPrintable(QStringLiteral("%1 mm: %2").arg(worst).arg(worstText)));
}

void TestReportPdf::unwritableFileGivesTheReason()
{
    const ReportPages pages = ReportLayout::layout(ReportDefinition(), FontTextMeasurer());
    QVERIFY(!ReportPdfWriter::write(pages, QStringLiteral("/nonexistent-folder/report.pdf"), QString())
                 .isEmpty());
}

QTEST_MAIN(TestReportPdf)
#include "tst_reportpdf.moc"
