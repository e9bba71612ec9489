// The report engine on a statement of 10,000 rows (about 600 landscape pages), timed as the
// statement window and kelvaro-cli do it: reading the rows, laying them out on pages with the
// installed fonts, painting the first page as the preview shows it, and writing every page to a
// PDF file. The goal is the whole PDF (rows, layout, file) within 10 times the raw read of the
// same rows (the statement's own query, each value read, nothing built), measured in the same
// run, medians of three; the layout under 1 s and the first page on screen under 300 ms. The
// first balance of a process builds the totals (one pass over every row); it is timed apart,
// once, and the medians run with the totals built.
// Memory is reported as the resident size before and after the layout: the pages are kept as
// positioned items, never as pictures.
// The same is measured on a statement of about 10,000 rows out of the large benchmark database
// (BenchDatabase.h), where the balance before the range sums the 20 years before it.
// Run: build/bench/bench_reports [FILE.pdf]   (FILE.pdf keeps the household's PDF to look at)
#include "BenchDatabase.h"
#include "BenchEnv.h"
#include "core/AccountBalance.h"
#include "core/ledger/LedgerQuery.h"
#include "core/transactions/TransactionType.h"
#include "db/Database.h"
#include "reports/FontTextMeasurer.h"
#include "reports/ReportDefinitions.h"
#include "reports/ReportLayout.h"
#include "reports/ReportPainter.h"
#include "reports/ReportPdfWriter.h"
#include "reports/ReportRequest.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSqlRecord>
#include <QTemporaryDir>

#include <algorithm>
#include <functional>

#include <cstdio>

namespace {

constexpr int Rows = 10000;

// Resident memory of this process in MiB, from /proc.
double residentMiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024;
    }
    return 0;
}

// 10,000 payments and receipts of account 1 over 1402-1403 with titles of varied length (one in
// seven long enough to wrap) and four counterparties.
void fill(Database &db)
{
    DbTransaction transaction(db);
    const QStringList names{QStringLiteral("بانک ملت"), QStringLiteral("فروشگاه محله"),
                            QStringLiteral("صندوق خانه"), QStringLiteral("شرکت پخش مواد غذایی"),
                            QStringLiteral("داروخانه")};
    for (int i = 0; i < names.size(); ++i)
        db.exec(QStringLiteral("Insert Into Payees (PayeeID, Name, AccType) Values (?, ?, '0')"),
                {i + 1, names.at(i)});
    db.exec(
        QStringLiteral(R"(Insert Into "Groups" (GrpCode, GrpTitle, GrpType, Parent) Values (1, ?, '0', 0))"),
        {QStringLiteral("خوراک و آشامیدنی")});
    const QString insert = QStringLiteral(
        "Insert Into Transactions (TransId, TransTitle, TransDate, TransAmount, AccIDPayer, AccIdReceiver, GrpCode, "
        "TransType, IsAuto) Values (?, ?, ?, ?, ?, ?, ?, ?, '0')");
    for (int i = 1; i <= Rows; ++i) {
        const int day = (i - 1) * 720 / Rows; // two years of days
        const QString date = QStringLiteral("%1/%2/%3")
                                 .arg(1402 + day / 360)
                                 .arg(day % 360 / 30 + 1, 2, 10, QLatin1Char('0'))
                                 .arg(day % 30 + 1, 2, 10, QLatin1Char('0'));
        const bool receipt = i % 5 == 0;
        const QString title = i % 7 == 0
                                  ? QStringLiteral("خرید ماهانه از فروشگاه محله برای خانه و مهمانی آخر هفته "
                                                   "با دوستان قدیمی، شماره %1")
                                        .arg(i)
                                  : QStringLiteral("پرداخت شماره %1").arg(i);
        db.exec(insert, {i, title, date, 10000.0 * (i % 97 + 1), receipt ? QVariant() : QVariant(1),
                         receipt ? 1 : 2 + i % 4, receipt ? QVariant() : QVariant(1),
                         receipt ? QStringLiteral("1") : QStringLiteral("0")});
    }
    transaction.commit();
}

const QString From = QStringLiteral("1402/01/01");
const QString To = QStringLiteral("1403/12/30");
// About 10,000 rows of account 1 in the large benchmark database, after 20 years of others.
const QString LargeFrom = QStringLiteral("1390/01/01");
const QString LargeTo = QStringLiteral("1397/03/31");

// The median of three runs, in milliseconds.
double medianMs(const std::function<void()> &run)
{
    double times[3];
    for (double &time : times) {
        QElapsedTimer timer;
        timer.start();
        run();
        time = timer.nsecsElapsed() / 1e6;
    }
    std::sort(std::begin(times), std::end(times));
    return times[1];
}

// Times the statement of account 1 from `from` to `to` as PDF against its rows read raw, and
// prints the figures; false when the PDF cannot be written.
bool measure(Database &db, const char *title, const QString &from, const QString &to, const QString &pdf)
{
    qint64 rawRows = 0;
    const double rawMs = medianMs([&] {
        // Bound as the ledger binds them: the account as a number, and the code of a transfer.
        QSqlQuery query = db.exec(
            ledgerSql(),
            QVariantMap{{QStringLiteral(":AccID"), qint64(1)},
                        {QStringLiteral(":Transfer"), TransactionTypeCode::stored(TransactionType::Transfer)},
                        {QStringLiteral(":DateFrom"), from},
                        {QStringLiteral(":DateTo"), to}});
        const int columns = query.record().count();
        rawRows = 0;
        while (query.next()) {
            for (int i = 0; i < columns; ++i)
                query.value(i);
            ++rawRows;
        }
    });
    // The first balance builds the totals, as in every new process; later ones reuse them.
    QElapsedTimer totalsTimer;
    totalsTimer.start();
    accountBalanceBefore(db, QStringLiteral("1"), from);
    const double totalsMs = totalsTimer.nsecsElapsed() / 1e6;

    // As kelvaro-cli's --pdf makes it: rows and definition, layout, file.
    const ReportDefinitions::PrintStamp stamp =
        ReportDefinitions::stampNow(QStringLiteral("کنترل و مدیریت پول Kelvaro"));
    double prepareMs = 0;
    double layoutMs = 0;
    double writeMs = 0;
    int pageCount = 0;
    QString failure;
    const double pdfMs = medianMs([&] {
        QElapsedTimer timer;
        timer.start();
        const PreparedReport report =
            prepareReport(db, {ReportKind::AccountStatement, QStringLiteral("1"), from, to}, stamp);
        prepareMs = timer.nsecsElapsed() / 1e6;
        timer.restart();
        const FontTextMeasurer measurer;
        const ReportPages pages = ReportLayout::layout(report.definition, measurer);
        layoutMs = timer.nsecsElapsed() / 1e6;
        timer.restart();
        failure = ReportPdfWriter::write(pages, pdf, report.name);
        writeMs = timer.nsecsElapsed() / 1e6;
        pageCount = pages.count();
    });
    if (!failure.isEmpty()) {
        std::fprintf(stderr, "PDF not written: %s\n", qPrintable(failure));
        return false;
    }
    std::printf("%s: %lld rows, %d landscape pages, %.1f MiB of PDF\n", title,
                static_cast<long long>(rawRows), pageCount, QFileInfo(pdf).size() / 1048576.0);
    std::printf("  raw read of the rows        %8.1f ms   (the statement's query, every value read)\n",
                rawMs);
    std::printf("  whole PDF                   %8.1f ms   %.1fx the raw read, goal <= 10x\n", pdfMs,
                pdfMs / rawMs);
    std::printf("    rows and definition       %8.1f ms\n", prepareMs);
    std::printf("    layout (two passes)       %8.1f ms   goal < 1000 ms\n", layoutMs);
    std::printf("    writing the file          %8.1f ms\n", writeMs);
    std::printf(
        "  first balance (the totals)  %8.1f ms   paid once by a new process: %.1fx the raw read with it\n",
        totalsMs, (pdfMs + totalsMs) / rawMs);
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    const BenchEnv env;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTemporaryDir folder;
    Database db;
    db.open(folder.filePath(QStringLiteral("KVDB.db")));
    fill(db);

    // The layout alone, with its memory, as the statement window makes it.
    const ReportDefinitions::PrintStamp stamp =
        ReportDefinitions::stampNow(QStringLiteral("کنترل و مدیریت پول Kelvaro"));
    const auto statement = AccountStatementReport::load(db, QStringLiteral("1"), From, To);
    const ReportDefinition definition =
        ReportDefinitions::accountStatement(stamp, QStringLiteral("بانک ملت"), From, To, statement);
    const double memoryBefore = residentMiB();
    const FontTextMeasurer measurer;
    const ReportPages laidOut = ReportLayout::layout(definition, measurer);
    const double memoryAfter = residentMiB();

    // The first page as the preview shows it zoomed to a 1,600-pixel-wide window.
    QElapsedTimer timer;
    timer.start();
    const double zoom = 1560 / laidOut.pageSizeMm.width();
    QImage screen(QSize(1560, int(laidOut.pageSizeMm.height() * zoom)), QImage::Format_ARGB32_Premultiplied);
    screen.fill(Qt::white);
    {
        QPainter painter(&screen);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        painter.scale(zoom, zoom);
        ReportPainter::paintPage(painter, laidOut.pages.first());
    }
    const double firstPageMs = timer.nsecsElapsed() / 1e6;
    std::printf("household statement laid out for the window: %d pages\n", laidOut.count());
    std::printf("  first page on screen        %8.1f ms   goal < 300 ms\n", firstPageMs);
    std::printf("  resident memory             %8.1f MiB before the layout, %.1f MiB after\n", memoryBefore,
                memoryAfter);
    // A new connection, whose first balance builds the totals again.
    db.close();
    db.open(folder.filePath(QStringLiteral("KVDB.db")));
    const QString pdf =
        argc > 1 ? QString::fromLocal8Bit(argv[1]) : folder.filePath(QStringLiteral("statement.pdf"));
    if (!measure(db, "household statement", From, To, pdf))
        return 1;
    db.close();

    Database large;
    BenchDatabase::open(large);
    return measure(large, "statement in the large database", LargeFrom, LargeTo,
                   folder.filePath(QStringLiteral("large.pdf")))
               ? 0
               : 1;
}
