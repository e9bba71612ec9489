#include "../core/reports/ReportFixture.h"
#include "TestEnv.h"
#include "calendar/Clock.h"
#include "db/Database.h"
#include "reports/FontTextMeasurer.h"
#include "reports/ReportLayout.h"
#include "reports/ReportPdfWriter.h"
#include "reports/ReportRequest.h"

#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

using namespace ReportFixture;

// The statement written to PDF as the preview's "save" and kelvaro-cli's --pdf write it, read
// back with poppler's pdftotext: the text stays text, every page says which of how many it is,
// and the totals are there to search for.
class TestReportPdf : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void textOfEveryPage();
    void unwritableFileGivesTheReason();

private:
    // The page's text as a reader compares it: Arabic presentation forms folded back to letters
    // (NFKC), direction marks and all white space taken out (pdftotext moves the spaces around
    // numbers inside right-to-left lines).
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

QString TestReportPdf::pageText(const QString &pdf, int page)
{
    QProcess process;
    process.start(QStringLiteral("pdftotext"),
                  {QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"), QString::number(page),
                   pdf, QStringLiteral("-")});
    if (!process.waitForFinished(30000))
        return {};
    QString text =
        QString::fromUtf8(process.readAllStandardOutput()).normalized(QString::NormalizationForm_KC);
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
                      ReportDefinitions::stampNow(QStringLiteral("كنترل و مديريت پول Kelvaro")));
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
        QVERIFY(text.contains(QStringLiteral("كنترلومديريتپولKelvaro")));
        QVERIFY(text.contains(QStringLiteral("گزارشازپرداختيودريافتيحسابها")));
        QVERIFY(text.contains(QStringLiteral("1403/05/30")));
        QVERIFY(text.contains(QStringLiteral("14:05:09")));
        QVERIFY(text.contains(QStringLiteral("دریافتکننده")));
    }
    const QString first = pageText(pdf, 1);
    QVERIFY(first.contains(QStringLiteral("ازتاريخ1403/05/01تاتاريخ1403/05/31")));
    QVERIFY(first.contains(Cash.simplified().remove(u' ')));
    QVERIFY(first.contains(QStringLiteral("1,000,000")));
    const QString last = pageText(pdf, pages.count());
    QVERIFY(last.contains(QStringLiteral("جمعکل")));
    QVERIFY(last.contains(QStringLiteral("150,000")));
    // The closing balance on the last row: 1,000,000 received less 150,000 paid.
    QVERIFY(all.contains(QStringLiteral("850,000")));
}

void TestReportPdf::unwritableFileGivesTheReason()
{
    const ReportPages pages = ReportLayout::layout(ReportDefinition(), FontTextMeasurer());
    QVERIFY(!ReportPdfWriter::write(pages, QStringLiteral("/nonexistent-folder/report.pdf"), QString())
                 .isEmpty());
}

QTEST_MAIN(TestReportPdf)
#include "tst_reportpdf.moc"
