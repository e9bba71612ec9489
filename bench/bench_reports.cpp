// The report engine on a statement of 10,000 rows (about 400 landscape pages), timed as the
// statement window and kelvaro-cli do it: reading the rows, laying them out on pages with the
// installed fonts, painting the first page as the preview shows it, and writing every page to a
// PDF file. Goals: layout under 1 s, the first page on screen under 300 ms, the whole PDF under
// 10 s. Memory is reported as the resident size before and after the layout: the pages are kept
// as positioned items, never as pictures.
// Run: build/bench/bench_reports
#include "core/reports/AccountStatementReport.h"
#include "db/Database.h"
#include "reports/FontTextMeasurer.h"
#include "reports/ReportDefinitions.h"
#include "reports/ReportLayout.h"
#include "reports/ReportPainter.h"
#include "reports/ReportPdfWriter.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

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

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTemporaryDir folder;
    Database db;
    db.open(folder.filePath(QStringLiteral("KVDB.db")));
    fill(db);

    QElapsedTimer timer;
    timer.start();
    const auto statement = AccountStatementReport::load(db, QStringLiteral("1"), QStringLiteral("1402/01/01"),
                                                        QStringLiteral("1403/12/30"));
    const double readMs = timer.nsecsElapsed() / 1e6;
    if (statement.rows.size() != Rows) {
        std::fprintf(stderr, "expected %d rows, read %lld\n", Rows,
                     static_cast<long long>(statement.rows.size()));
        return 1;
    }

    const double memoryBefore = residentMiB();
    timer.restart();
    const ReportDefinition definition = ReportDefinitions::accountStatement(
        ReportDefinitions::stampNow(QStringLiteral("كنترل و مديريت پول Kelvaro")), QStringLiteral("بانک ملت"),
        QStringLiteral("1402/01/01"), QStringLiteral("1403/12/30"), statement);
    const FontTextMeasurer measurer;
    const ReportPages pages = ReportLayout::layout(definition, measurer);
    const double layoutMs = timer.nsecsElapsed() / 1e6;
    const double memoryAfter = residentMiB();

    // The first page as the preview shows it zoomed to a 1,600-pixel-wide window.
    timer.restart();
    const double zoom = 1560 / pages.pageSizeMm.width();
    QImage screen(QSize(1560, int(pages.pageSizeMm.height() * zoom)), QImage::Format_ARGB32_Premultiplied);
    screen.fill(Qt::white);
    {
        QPainter painter(&screen);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        painter.scale(zoom, zoom);
        ReportPainter::paintPage(painter, pages.pages.first());
    }
    const double firstPageMs = timer.nsecsElapsed() / 1e6;

    timer.restart();
    const QString pdf = folder.filePath(QStringLiteral("statement.pdf"));
    const QString failure = ReportPdfWriter::write(pages, pdf, definition.header.name);
    const double pdfMs = timer.nsecsElapsed() / 1e6;
    if (!failure.isEmpty()) {
        std::fprintf(stderr, "PDF not written: %s\n", qPrintable(failure));
        return 1;
    }

    std::printf("statement of %d rows: %d landscape pages\n", Rows, pages.count());
    std::printf("  reading the rows            %8.1f ms\n", readMs);
    std::printf("  layout (two passes)         %8.1f ms   goal < 1000 ms\n", layoutMs);
    std::printf("  first page on screen        %8.1f ms   goal < 300 ms (layout + paint: %.1f ms)\n",
                firstPageMs, layoutMs + firstPageMs);
    std::printf("  whole PDF                   %8.1f ms   goal < 10000 ms (%.1f MiB)\n", pdfMs,
                QFileInfo(pdf).size() / 1048576.0);
    std::printf("  resident memory             %8.1f MiB before the layout, %.1f MiB after\n", memoryBefore,
                memoryAfter);
    return 0;
}
