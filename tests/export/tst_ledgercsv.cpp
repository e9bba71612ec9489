/*
 * Checks the CSV export of ledger rows: the delimiter taken from the settings, the exact bytes
 * written and the error for a path that cannot be opened. Qt Test calls init() and cleanup()
 * around each data row, so settings and files live in a new TestEnv every time.
 */
#include "TestEnv.h"
#include "core/Settings.h"
#include "core/ledger/Ledger.h"
#include "export/ExcelExportError.h"
#include "export/LedgerCsvExport.h"

#include <QFile>
#include <QTest>

// The ledger as delimited text for spreadsheet programs.
class TestLedgerCsv : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void delimiterSetting_data();
    void delimiterSetting();
    void writesTitlesRowsAndQuotes();
    void unwritableFile();

private:
    std::unique_ptr<TestEnv> m_env;
};

void TestLedgerCsv::init()
{
    m_env = std::make_unique<TestEnv>();
}

void TestLedgerCsv::cleanup()
{
    m_env.reset();
}

void TestLedgerCsv::delimiterSetting_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("delimiter");

    QTest::newRow("never set") << QString() << ",";
    QTest::newRow("semicolon") << ";"
                               << ";";
    QTest::newRow("tab") << "\t"
                         << "\t";
}

void TestLedgerCsv::delimiterSetting()
{
    QFETCH(QString, stored);
    QFETCH(QString, delimiter);

    // The null QString of "never set" skips the write, so that row tests the default comma.
    if (!stored.isNull())
        Settings::setValue(Settings::Key::CsvDelimiter, stored);
    QCOMPARE(LedgerCsvDelimiter(), delimiter);
}

void TestLedgerCsv::writesTitlesRowsAndQuotes()
{
    QList<LedgerRow> rows(2);
    rows[0].transDate = QStringLiteral("1403/05/03");
    rows[0].receiverName = QStringLiteral("بانک ملت");
    rows[0].transTitle = QStringLiteral("حقوق; مرداد");
    rows[0].grpTitle = QStringLiteral("حقوق");
    rows[0].crAmount = 2000000;
    rows[0].remain = 2000000;
    rows[1].transDate = QStringLiteral("1403/05/10");
    rows[1].payerName = QStringLiteral("بانک ملت");
    rows[1].transTitle = QStringLiteral("خرید \"ویژه\"\nدو خط");
    rows[1].dbAmount = 250000.5;
    rows[1].remain = -250000.5;
    // Turns each row's own remain into a running balance from -100: -100 + 2000000 = 1999900, then
    // 1999900 - 250000.5 = 1749899.5.
    applyRunningBalance(rows, -100);

    const QString path = m_env->filePath(QStringLiteral("ledger.csv"));
    ExportLedgerCsv(rows, path, QStringLiteral(";"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
    const QString text = QString::fromUtf8(bytes.mid(3));
    // Quotes surround a field holding the delimiter, a quote or a line break, and inner quotes are
    // doubled. The break inside the title stays a bare \n while records end in \r\n.
    const QString expected = QStringLiteral(
        "تاریخ;پرداخت‌کننده;دریافت‌کننده;عنوان;گروه;پرداختی;دریافتی;مانده\r\n"
        "1403/05/03;;بانک ملت;\"حقوق; مرداد\";حقوق;0;2000000;1999900\r\n"
        "1403/05/10;بانک ملت;;\"خرید \"\"ویژه\"\"\nدو خط\";;250000.5;0;1749899.5\r\n");
    QCOMPARE(text, expected);
}

void TestLedgerCsv::unwritableFile()
{
    // Nothing creates the folder "missing", so the file cannot be opened.
    QVERIFY_THROWS_EXCEPTION(
        ExcelExportError,
        ExportLedgerCsv({}, m_env->filePath(QStringLiteral("missing/ledger.csv")), QStringLiteral(",")));
}

QTEST_GUILESS_MAIN(TestLedgerCsv)
#include "tst_ledgercsv.moc"
