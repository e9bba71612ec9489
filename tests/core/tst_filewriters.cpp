/*
 * Puts five writers through one test. writers_data() wraps each export call in a Writer, which
 * turns that call's own way of failing (an exception, a returned text, or a bool with an error
 * argument) into one string. writers() runs the Writer in a working folder first, then on
 * /dev/full, then on two FullDisk disks, and compares the string with the text for ENOSPC. A new
 * writer needs only a row in the table, provided its file is larger than 64 KiB.
 */
#include "FullDisk.h"
#include "TestEnv.h"
#include "charts/ChartImage.h"
#include "core/SystemErrorText.h"
#include "core/hafez/HafezPoemFile.h"
#include "export/ExcelExportError.h"
#include "export/LedgerCsvExport.h"
#include "export/LedgerExport.h"
#include "reports/FontTextMeasurer.h"
#include "reports/ReportDefinitions.h"
#include "reports/ReportLayout.h"
#include "reports/ReportPdfWriter.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QRandomGenerator>
#include <QTest>

#include <cerrno>
#include <cstring>
#include <functional>

#include <sys/stat.h>

// Every file the program writes at the user's request (the ledger's CSV and workbook, report
// PDFs, chart pictures, saved poems) on a disk that fails: /dev/full, a full tmpfs, and a tmpfs
// that fills on the way. Each writer says why and leaves nothing behind; on a working disk it
// writes a file of the user's only, large enough that the filling tmpfs fails in its middle.
class TestFileWriters : public QObject
{
    Q_OBJECT

private slots:
    void writers_data();
    void writers();
};

// Writes the file at path; the reason it could not, empty on success.
using Writer = std::function<QString(const QString &path)>;
Q_DECLARE_METATYPE(Writer)

namespace {

// Taken from the C library's own text for ENOSPC, so the test expects the system's reason in the
// form SystemErrorText gives it, with no wording fixed here.
const QString NoSpace = SystemErrorText::persian(QString::fromLocal8Bit(std::strerror(ENOSPC)));

QList<LedgerRow> ledgerRows()
{
    // Days run from 01 to 28 (i = 27 gives 28, i = 28 gives 01). The balance is filler, not a
    // running sum: row 2 has -2000, where the sum would be -3000.
    QList<LedgerRow> rows;
    for (int i = 1; i <= 3000; ++i) {
        LedgerRow row;
        row.transDate = QStringLiteral("1403/05/%1").arg(i % 28 + 1, 2, 10, QLatin1Char('0'));
        row.payerName = QStringLiteral("بانک ملت");
        row.receiverName = QStringLiteral("فروشگاه %1").arg(i);
        row.transTitle = QStringLiteral("خرید شماره %1").arg(i * 7919);
        row.grpTitle = QStringLiteral("خوراک");
        row.dbAmount = 1000.0 * i;
        row.runningBalance = -1000.0 * i;
        rows.append(row);
    }
    return rows;
}

// An exception without a message becomes "<no reason>", as an empty string would count as success.
// Other exception types pass through and fail the test.
QString throwsReason(const std::function<void()> &write)
{
    try {
        write();
    } catch (const ExcelExportError &error) {
        return error.message().isEmpty() ? QStringLiteral("<no reason>") : error.message();
    }
    return {};
}

ReportPages reportPages()
{
    // The total is added up from the same 600 rows, so the report's figures agree: 1000 × (1 + … +
    // 600) = 180,300,000.
    TransactionListReport::Result result;
    for (const LedgerRow &row : ledgerRows().mid(0, 600)) {
        TransactionListReport::Row line;
        line.transDate = row.transDate;
        line.payerName = row.payerName;
        line.receiverName = row.receiverName;
        line.transTitle = row.transTitle;
        line.transAmount = row.dbAmount;
        result.rows.append(line);
        result.total += row.dbAmount;
    }
    const FontTextMeasurer measurer;
    return ReportLayout::layout(
        ReportDefinitions::transactionList({}, QStringLiteral("گزارش"), {}, {}, result), measurer);
}

// Noise does not compress: the picture stays well over 64 KiB.
QImage noisyImage()
{
    // The fixed seed gives the same picture on every run: 400 × 400 pixels of 4 bytes, 640,000
    // bytes before compression.
    QImage image(400, 400, QImage::Format_RGB32);
    QRandomGenerator random(7);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, random.generate());
    return image;
}

} // namespace

void TestFileWriters::writers_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<Writer>("write");

    // The Writers run after this function has returned, so they capture their data by value. The
    // inner lambdas may capture by reference, as they finish within the Writer's call.
    const QList<LedgerRow> rows = ledgerRows();
    QTest::newRow("ledger CSV") << QStringLiteral("ledger.csv") << Writer([rows](const QString &path) {
        return throwsReason([&] { ExportLedgerCsv(rows, path, QStringLiteral(",")); });
    });
    QTest::newRow("ledger workbook") << QStringLiteral("ledger.xlsx") << Writer([rows](const QString &path) {
        return throwsReason([&] { ExportLedgerWorkbook(rows, path); });
    });
    const ReportPages pages = reportPages();
    QTest::newRow("report PDF") << QStringLiteral("report.pdf") << Writer([pages](const QString &path) {
        return ReportPdfWriter::write(pages, path, QStringLiteral("گزارش"));
    });
    const QImage image = noisyImage();
    QTest::newRow("chart picture") << QStringLiteral("chart.png") << Writer([image](const QString &path) {
        return ChartImage::savePng(image, path);
    });
    QTest::newRow("saved poem") << QStringLiteral("حافظ 1.txt") << Writer([](const QString &path) {
        // Preset, so that a save() that returns false without setting an error still counts as a
        // failure.
        QString error = QStringLiteral("<no reason>");
        // 37 characters × 2000 = 74,000, above the 65,536 bytes that writers() asks for.
        const QString poem = QStringLiteral("الا یا ایها الساقی ادر کاسا و ناولها\n").repeated(2000);
        return HafezPoemFile::save(path, poem, &error) ? QString() : error;
    });
}

void TestFileWriters::writers()
{
    QFETCH(QString, name);
    QFETCH(Writer, write);

    TestEnv env;
    const QString written = env.filePath(name);
    QCOMPARE(write(written), QString());
    QVERIFY2(QFileInfo(written).size() > 64 * 1024, "too small to fill the tmpfs on the way");
    // Qt also reports the current user's rights. With those read and write bits masked out, what
    // remains must be mode 0600.
    QCOMPARE(QFile::permissions(written) & ~(QFile::ReadUser | QFile::WriteUser),
             QFile::ReadOwner | QFile::WriteOwner);
    // Hidden files are listed too, so a leftover temporary file with a dot name would show.
    QCOMPARE(QDir(env.path()).entryList(QDir::Files | QDir::Hidden), QStringList{name});

    // /dev/full stays the device it was.
    QCOMPARE(write(QStringLiteral("/dev/full")), NoSpace);
    struct stat status;
    // A writer that renames a finished file over its target could replace the device with a
    // regular file.
    QCOMPARE(::stat("/dev/full", &status), 0);
    QVERIFY(S_ISCHR(status.st_mode));

    for (const FullDisk::Fill fill : {FullDisk::Fill::Full, FullDisk::Fill::Empty}) {
        FullDisk disk(fill);
        // The skip ends this data row only after the working folder and /dev/full have been
        // checked.
        if (!disk.ready())
            QSKIP(qPrintable(disk.reason()));
        QCOMPARE(write(disk.filePath(name)), NoSpace);
        QCOMPARE(disk.files(), QStringList());
    }
}

QTEST_MAIN(TestFileWriters)
#include "tst_filewriters.moc"
