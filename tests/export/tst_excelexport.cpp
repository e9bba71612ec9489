/*
 * Runs the spreadsheet and CSV exports on small data sets and checks what ends up in the written
 * files. A workbook test fills rows, sets options on an ExcelExport or calls the ledger function,
 * writes into the folder of the current TestEnv, and has a Python script turn the workbook into
 * JSON. The helpers firstSheet, cell and value then pick single cells out of that JSON by address.
 * Column letters and group layout are plain functions and are checked without a workbook. Expected
 * addresses follow from the title row, the first data row and the number of rows, so changing one
 * of these in a test shifts the others.
 */
#include "TestEnv.h"
#include "core/ledger/Ledger.h"
#include "export/ExcelColumnLetters.h"
#include "export/ExcelExport.h"
#include "export/ExcelExportError.h"
#include "export/ExportDataSet.h"
#include "export/ExportGroupLayout.h"
#include "export/LedgerCsvExport.h"
#include "export/LedgerExport.h"

#include <QDate>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTest>

// The spreadsheet export, read back with openpyxl as a spreadsheet program would read it.
class TestExcelExport : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init() before and cleanup() after each test function and each data row, so
    // runs that use the same file name each start with a new TestEnv.
    void init();
    void cleanup();

    void columnLetters_data();
    void columnLetters();
    void refusesWithoutRows_data();
    void refusesWithoutRows();
    void ledgerWorkbook();
    void emptyLedger();
    void unitLedgerKeepsItsDecimals_data();
    void unitLedgerKeepsItsDecimals();
    void fieldsTitlesAndHeader();
    void valuesKeepTheirKind();
    void columnWidthStyles_data();
    void columnWidthStyles();
    void summaryRow_data();
    void summaryRow();
    void groupLayout_data();
    void groupLayout();
    void groupRowsInTheOutline();
    void unwritableWorkbook_data();
    void unwritableWorkbook();

private:
    // Gives an empty object when the script fails. Lookups in it then yield empty values, so the
    // caller's comparisons fail instead of crashing.
    QJsonObject readBack(const QString &path);

    std::unique_ptr<TestEnv> m_env;
};

// Rows held in memory, with the fields each test needs.
class TableDataSet : public ExportDataSet
{
public:
    QString m_name = QStringLiteral("qryTest");
    // Set to false to stand for a closed data set.
    bool m_active = true;
    QList<ExportField> m_fields;
    // One inner list per row, in the order of m_fields. Hidden and skipped fields need their place
    // too, because value() looks up by position in the full field list.
    QList<QVariantList> m_rows;

    QString name() const override { return m_name; }
    bool isActive() const override { return m_active; }
    QList<ExportField> fields() const override { return m_fields; }
    int rowCount() const override { return int(m_rows.size()); }
    // The row must exist, but a row shorter than the field list is allowed: QList::value() gives
    // an invalid QVariant past the end.
    QVariant value(int row, int field) const override { return m_rows.at(row).value(field); }

    // Display width and data size keep their defaults; a test that needs them sets them in
    // m_fields afterwards.
    void addField(const QString &name, ExportFieldType type, const QString &label = {}, bool visible = true)
    {
        ExportField field;
        field.name = name;
        field.displayLabel = label;
        field.type = type;
        field.visible = visible;
        m_fields.append(field);
    }
};

void TestExcelExport::init()
{
    m_env = std::make_unique<TestEnv>();
}

void TestExcelExport::cleanup()
{
    m_env.reset();
}

QJsonObject TestExcelExport::readBack(const QString &path)
{
    QProcess python;
    python.start(QStringLiteral(KVR_PYTHON_PATH),
                 {QStringLiteral(KVR_SOURCE_DIR "/tests/export/xlsx_dump.py"), path});
    // If the interpreter doesn't start or takes over 30 seconds, waitForFinished() is false and
    // the exit code is not looked at. Otherwise a non-zero code marks a failed read.
    if (!python.waitForFinished(30000) || python.exitCode() != 0) {
        // Puts the script's own error text in the test log, as the mismatch that follows in the
        // caller would not tell the cause.
        qWarning().noquote() << python.readAllStandardError();
        return {};
    }
    // Output that isn't valid JSON gives a null document, and so an empty object.
    return QJsonDocument::fromJson(python.readAllStandardOutput()).object();
}

// With no sheets, first() on the empty array gives an undefined value and the result is an empty
// object.
static QJsonObject firstSheet(const QJsonObject &book)
{
    return book.value(QStringLiteral("sheets")).toArray().first().toObject();
}

// An address that isn't in the dump gives an empty object, which is how the tests recognise a cell
// that was not written.
static QJsonObject cell(const QJsonObject &sheet, const QString &address)
{
    return sheet.value(QStringLiteral("cells")).toObject().value(address).toObject();
}

// A cell without content and a missing cell differ here: the first has the value null, the second
// has no "value" key and gives undefined, for which isNull() is false. A check with isNull()
// therefore also requires the cell to be present in the dump.
static QJsonValue value(const QJsonObject &sheet, const QString &address)
{
    return cell(sheet, address).value(QStringLiteral("value"));
}

void TestExcelExport::columnLetters_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("letters");

    // Numbers outside 1 to 702 are clamped to the nearest end: -3 and 0 give "A", 703 gives "ZZ".
    QTest::newRow("below the first") << -3 << "A";
    QTest::newRow("zero") << 0 << "A";
    QTest::newRow("first") << 1 << "A";
    QTest::newRow("last single") << 26 << "Z";
    QTest::newRow("first double") << 27 << "AA";
    // The letters have no zero digit, so a multiple of 26 needs care: 52 is 1 * 26 + 26, "AZ",
    // where plain division would give 2 and remainder 0. The next column, 53, is 2 * 26 + 1, "BA".
    QTest::newRow("multiple of 26") << 52 << "AZ";
    QTest::newRow("after a multiple") << 53 << "BA";
    // 26 * 26 + 26 = 702 is the highest two-letter column.
    QTest::newRow("last double") << 702 << "ZZ";
    QTest::newRow("beyond") << 703 << "ZZ";
}

void TestExcelExport::columnLetters()
{
    QFETCH(int, column);
    QFETCH(QString, letters);
    QCOMPARE(ExcelColumnLetters(column), letters);
}

void TestExcelExport::refusesWithoutRows_data()
{
    QTest::addColumn<bool>("connected");
    QTest::addColumn<QString>("message");

    QTest::newRow("no data set") << false << "No dataset connected";
    QTest::newRow("closed data set") << true << "Dataset not active";
}

void TestExcelExport::refusesWithoutRows()
{
    QFETCH(bool, connected);
    QFETCH(QString, message);

    // Declared ahead of the exporter because the exporter is given only a pointer to it.
    TableDataSet closed;
    closed.m_active = false;
    ExcelExport exporter;
    exporter.dataset = connected ? &closed : nullptr;
    const QString path = m_env->filePath(QStringLiteral("refused.xlsx"));
    try {
        exporter.execute(path);
        // Reached only when execute() returns normally; the test must end in the catch block with
        // the message for the case.
        QFAIL("the export went ahead");
    } catch (const ExcelExportError &error) {
        QCOMPARE(error.message(), message);
    }
    // The refusal has to come before the file is created, so that a failed export leaves no empty
    // workbook behind.
    QVERIFY(!QFile::exists(path));
}

// Builds rows that alternate: an even index is a receipt of 300 without a receiver, an odd index a
// payment of 1250000 to a shop. Row 0 is thus the one with an empty receiver that the workbook
// test looks for in C3.
static QList<LedgerRow> ledgerRows(int count)
{
    QList<LedgerRow> rows;
    for (int i = 0; i < count; ++i) {
        LedgerRow row;
        row.transId = i + 1;
        // The remainder keeps the day between 01 and 28 for any count: index 27 gives 28, index 28
        // starts again at 01. The zero padding keeps the text at ten characters.
        row.transDate = QStringLiteral("1403/05/%1").arg(i % 28 + 1, 2, 10, QLatin1Char('0'));
        row.payerName = QStringLiteral("بانک ملت");
        row.receiverName = i % 2 ? QStringLiteral("فروشگاه") : QString();
        row.transTitle = QStringLiteral("خرید شماره %1 برای خانه و خانواده").arg(i + 1);
        row.grpTitle = QStringLiteral("خوراک");
        row.dbAmount = i % 2 ? 1250000 : 0;
        row.crAmount = i % 2 ? 0 : 300;
        row.remain = row.crAmount - row.dbAmount;
        rows.append(row);
    }
    // Called once all rows are in the list, since it fills the runningBalance that column H is
    // compared with.
    applyRunningBalance(rows, 10000000);
    return rows;
}

void TestExcelExport::ledgerWorkbook()
{
    const QList<LedgerRow> rows = ledgerRows(45);
    const QString path = m_env->filePath(QStringLiteral("ledger.xlsx"));
    ExportLedgerWorkbook(rows, path);

    const QJsonObject book = readBack(path);
    QCOMPARE(book.value(QStringLiteral("sheets")).toArray().size(), 1);
    const QJsonObject sheet = firstSheet(book);
    QCOMPARE(sheet.value(QStringLiteral("name")).toString(), QStringLiteral("لیست تراکنش‌ها"));
    QVERIFY(sheet.value(QStringLiteral("rightToLeft")).toBool());
    // The titles take row 2 and 45 data rows follow, so the last row is 2 + 45 = 47. The eight
    // columns match the eight titles.
    QCOMPARE(sheet.value(QStringLiteral("maxRow")).toInt(), 47);
    QCOMPARE(sheet.value(QStringLiteral("maxColumn")).toInt(), 8);

    // Titles on row 2, row 1 left empty.
    const QStringList letters{"A", "B", "C", "D", "E", "F", "G", "H"};
    const QStringList titles = LedgerExportTitles();
    QCOMPARE(titles, (QStringList{"تاریخ", "پرداخت‌کننده", "دریافت‌کننده", "عنوان",
                                  "گروه", "پرداختی", "دریافتی", "مانده"}));
    for (qsizetype i = 0; i < letters.size(); ++i) {
        // Appending the digit to the letter makes the address, such as "A1". An empty object means
        // that the cell is absent, not just blank.
        QVERIFY(cell(sheet, letters.at(i) + u'1').isEmpty());
        const QJsonObject title = cell(sheet, letters.at(i) + u'2');
        QCOMPARE(title.value(QStringLiteral("value")).toString(), titles.at(i));
        const QJsonObject font = title.value(QStringLiteral("font")).toObject();
        QCOMPARE(font.value(QStringLiteral("name")).toString(), QStringLiteral("Noto Sans Arabic"));
        QCOMPARE(font.value(QStringLiteral("size")).toDouble(), 12.0);
        QVERIFY(font.value(QStringLiteral("bold")).toBool());
        QCOMPARE(title.value(QStringLiteral("fill")).toString(), QStringLiteral("B3C9FD"));
        QCOMPARE(title.value(QStringLiteral("border")).toArray(),
                 QJsonArray({"thin", "thin", "thin", "thin"}));
    }

    // The data from row 3 to row 47: texts as texts, amounts as numbers in the "#,#" format.
    for (int i = 0; i < 45; ++i) {
        // Index 0 is on row 3, and index 44 on row 47.
        const QString row = QString::number(i + 3);
        const LedgerRow &line = rows.at(i);
        const QJsonObject date = cell(sheet, u'A' + row);
        QCOMPARE(date.value(QStringLiteral("value")).toString(), line.transDate);
        // "s" is a text cell and "@" the text number format. Together they keep a date like
        // 1403/05/01 as written, so a spreadsheet program doesn't take it for a date of its own
        // calendar.
        QCOMPARE(date.value(QStringLiteral("type")).toString(), QStringLiteral("s"));
        QCOMPARE(date.value(QStringLiteral("format")).toString(), QStringLiteral("@"));
        QCOMPARE(value(sheet, u'D' + row).toString(), line.transTitle);
        const QJsonObject paid = cell(sheet, u'F' + row);
        QCOMPARE(paid.value(QStringLiteral("type")).toString(), QStringLiteral("n"));
        QCOMPARE(paid.value(QStringLiteral("value")).toDouble(), line.dbAmount);
        QCOMPARE(paid.value(QStringLiteral("format")).toString(), QStringLiteral("#,#"));
        QCOMPARE(value(sheet, u'G' + row).toDouble(), line.crAmount);
        QCOMPARE(value(sheet, u'H' + row).toDouble(), line.runningBalance);
    }
    // An empty text is an empty cell that still carries the data format.
    const QJsonObject noReceiver = cell(sheet, QStringLiteral("C3"));
    QVERIFY(noReceiver.value(QStringLiteral("value")).isNull());
    QCOMPARE(noReceiver.value(QStringLiteral("border")).toArray(),
             QJsonArray({"thin", "thin", "thin", "thin"}));

    // A cell of the last data row, to show that the data format reaches the end of the range. It
    // differs from a title by its size of 11, by not being bold and by having no fill.
    const QJsonObject data = cell(sheet, QStringLiteral("B47"));
    const QJsonObject dataFont = data.value(QStringLiteral("font")).toObject();
    QCOMPARE(dataFont.value(QStringLiteral("name")).toString(), QStringLiteral("Noto Sans Arabic"));
    QCOMPARE(dataFont.value(QStringLiteral("size")).toDouble(), 11.0);
    QVERIFY(!dataFont.value(QStringLiteral("bold")).toBool());
    QVERIFY(data.value(QStringLiteral("fill")).isNull());
    QCOMPARE(data.value(QStringLiteral("border")).toArray(), QJsonArray({"thin", "thin", "thin", "thin"}));

    // Fitted widths: the long descriptions get a wider column than the dates.
    const QJsonObject widths = sheet.value(QStringLiteral("widths")).toObject();
    // One stored width for each of the eight columns.
    QCOMPARE(widths.size(), 8);
    // A description has 32 or 33 characters and a date has 10, so fitted columns must differ
    // clearly; the margin of 10 rules out a chance difference between equal columns.
    QVERIFY(widths.value(QStringLiteral("D")).toDouble() > widths.value(QStringLiteral("A")).toDouble() + 10);
    QVERIFY(widths.value(QStringLiteral("A")).toDouble() >= 10);
}

void TestExcelExport::emptyLedger()
{
    const QString path = m_env->filePath(QStringLiteral("empty.xlsx"));
    // An empty list is not refused, unlike a closed data set: the workbook is written with its
    // titles alone, and row 2 is the last row.
    ExportLedgerWorkbook({}, path);
    const QJsonObject sheet = firstSheet(readBack(path));
    QCOMPARE(sheet.value(QStringLiteral("maxRow")).toInt(), 2);
    QCOMPARE(value(sheet, QStringLiteral("H2")).toString(), QStringLiteral("مانده"));
}

void TestExcelExport::unitLedgerKeepsItsDecimals_data()
{
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("format");
    // The number of decimals decides the count of zeros after the point. With none, the format is
    // the "#,#" that the ledger uses when no decimals are passed.
    QTest::newRow("dollars") << 2 << QStringLiteral("#,##0.00");
    QTest::newRow("grams") << 3 << QStringLiteral("#,##0.000");
    QTest::newRow("rials") << 0 << QStringLiteral("#,#");
}

// An account in dollars or grams: the workbook's amounts carry the unit's decimals (99.5 reads
// 99.50, not 100), while the CSV writes the plain number.
void TestExcelExport::unitLedgerKeepsItsDecimals()
{
    QFETCH(int, decimals);
    QFETCH(QString, format);
    // Row 0 receives 1250.125 and row 1 pays 99.5, so the running balances are 1250.125 and
    // 1150.625. The three decimals let a rounding to 2 or 0 places show up in the checks below.
    QList<LedgerRow> rows(2);
    rows[0].transDate = QStringLiteral("1403/05/01");
    rows[0].crAmount = 1250.125;
    rows[1].transDate = QStringLiteral("1403/05/02");
    rows[1].dbAmount = 99.5;
    for (LedgerRow &row : rows)
        row.remain = row.crAmount - row.dbAmount;
    applyRunningBalance(rows, 0);
    const QString path = m_env->filePath(QStringLiteral("dollars.xlsx"));
    ExportLedgerWorkbook(rows, path, decimals);
    const QJsonObject sheet = firstSheet(readBack(path));
    // With data from row 3, these are the received amount of the first row, the paid amount of the
    // second and the balance after both.
    for (const QString &address : {QStringLiteral("G3"), QStringLiteral("F4"), QStringLiteral("H4")})
        QCOMPARE(cell(sheet, address).value(QStringLiteral("format")).toString(), format);
    // The decimals affect the display format, not the stored number: with 0 decimals too, the cell
    // must still hold 99.5.
    QCOMPARE(value(sheet, QStringLiteral("F4")).toDouble(), 99.5);
    QCOMPARE(value(sheet, QStringLiteral("H4")).toDouble(), 1250.125 - 99.5);

    const QString csvPath = m_env->filePath(QStringLiteral("dollars.csv"));
    ExportLedgerCsv(rows, csvPath, QStringLiteral(","));
    QFile csv(csvPath);
    QVERIFY(csv.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(csv.readAll()).split(QStringLiteral("\r\n"));
    // Guards the at(2) below, which needs a third line, and prints what was read if there are too
    // few.
    QVERIFY2(lines.size() >= 3, qPrintable(lines.join(u'|')));
    // One line stands before the data, so index 2 is the second row: 99.5 paid, 0 received,
    // balance 1250.125 - 99.5 = 1150.625. The numbers have neither grouping nor padded decimals,
    // as a grouping comma would clash with the separator.
    QVERIFY2(lines.at(2).endsWith(QStringLiteral(",99.5,0,1150.625")), qPrintable(lines.at(2)));
}

void TestExcelExport::fieldsTitlesAndHeader()
{
    TableDataSet dataSet;
    dataSet.addField(QStringLiteral("Code"), ExportFieldType::String, QStringLiteral("کد"));
    dataSet.addField(QStringLiteral("Notes"), ExportFieldType::Memo);
    dataSet.addField(QStringLiteral("Picture"), ExportFieldType::Blob);
    dataSet.addField(QStringLiteral("Hidden"), ExportFieldType::Integer, QString(), false);
    dataSet.addField(QStringLiteral("Amount"), ExportFieldType::Float);
    // All five fields have a value, also those that won't be exported, so that a wrong mapping
    // from column to field would bring up the memo, the bytes or the 5.
    dataSet.m_rows = {{"7", "memo", QByteArray("\x01"), 5, 10.5}};

    ExcelExport exporter;
    exporter.dataset = &dataSet;
    // The two header lines go to rows 1 and 2 and row 3 stays free above the titles. They start in
    // column A even though the data starts in column B.
    exporter.headerText = {QStringLiteral("گزارش"), QStringLiteral("سال ۱۴۰۳")};
    exporter.beginRowTitles = 4;
    exporter.beginRowData = 5;
    exporter.beginColumnData = 2;
    exporter.fontHeader.size = 14;
    exporter.borderHeader.backColor = 0x00FF00;
    const QString path = m_env->filePath(QStringLiteral("fields.xlsx"));
    exporter.execute(path);

    const QJsonObject sheet = firstSheet(readBack(path));
    // No sheet name given: the data set's.
    QCOMPARE(sheet.value(QStringLiteral("name")).toString(), QStringLiteral("qryTest"));
    QCOMPARE(value(sheet, QStringLiteral("A1")).toString(), QStringLiteral("گزارش"));
    QCOMPARE(value(sheet, QStringLiteral("A2")).toString(), QStringLiteral("سال ۱۴۰۳"));
    QCOMPARE(cell(sheet, QStringLiteral("A2")).value(QStringLiteral("fill")).toString(),
             QStringLiteral("00FF00"));
    QCOMPARE(cell(sheet, QStringLiteral("A1"))
                 .value(QStringLiteral("font"))
                 .toObject()
                 .value(QStringLiteral("size"))
                 .toDouble(),
             14.0);
    // Memo, binary and hidden fields are left out and the others close up; a title falls back
    // from the display label to the name.
    QCOMPARE(value(sheet, QStringLiteral("B4")).toString(), QStringLiteral("کد"));
    QCOMPARE(value(sheet, QStringLiteral("C4")).toString(), QStringLiteral("Amount"));
    // Only Code and Amount remain, in B and C, so there is no third title.
    QVERIFY(cell(sheet, QStringLiteral("D4")).isEmpty());
    QCOMPARE(value(sheet, QStringLiteral("B5")).toString(), QStringLiteral("7"));
    QCOMPARE(value(sheet, QStringLiteral("C5")).toDouble(), 10.5);
    // Two exported fields starting at column 2 end at column 3.
    QCOMPARE(sheet.value(QStringLiteral("maxColumn")).toInt(), 3);

    // With every field, the hidden one comes back; titles come from FieldsTitle in order.
    exporter.visibleFieldsOnly = false;
    // Two titles for three columns, Code, Hidden and Amount: the third has none and falls back to
    // the field name. The list counts exported columns, so the skipped memo and binary fields use
    // up no title.
    exporter.fieldsTitle = {QStringLiteral("یک"), QStringLiteral("دو")};
    exporter.execute(path);
    const QJsonObject all = firstSheet(readBack(path));
    QCOMPARE(value(all, QStringLiteral("B4")).toString(), QStringLiteral("یک"));
    QCOMPARE(value(all, QStringLiteral("C4")).toString(), QStringLiteral("دو"));
    QCOMPARE(value(all, QStringLiteral("D4")).toString(), QStringLiteral("Amount"));
    // C now holds the hidden field's 5, which moves Amount on to D.
    QCOMPARE(value(all, QStringLiteral("C5")).toDouble(), 5.0);
}

void TestExcelExport::valuesKeepTheirKind()
{
    TableDataSet dataSet;
    dataSet.addField(QStringLiteral("Code"), ExportFieldType::String);
    dataSet.addField(QStringLiteral("Count"), ExportFieldType::Integer);
    dataSet.addField(QStringLiteral("Flag"), ExportFieldType::Boolean);
    dataSet.addField(QStringLiteral("Day"), ExportFieldType::Date);
    // A Variant field has no fixed kind, so each cell follows its own value: a number in the first
    // row, text in the second.
    dataSet.addField(QStringLiteral("Any"), ExportFieldType::Variant);
    // "0012" would lose its zeros if it were written as a number. The second row has null values
    // for a text, a number and a date.
    dataSet.m_rows = {{"0012", 3, true, QDate(2024, 8, 5), 2.5},
                      {QVariant(), QVariant(), false, QVariant(), "متن"}};
    ExcelExport exporter;
    exporter.dataset = &dataSet;
    const QString path = m_env->filePath(QStringLiteral("kinds.xlsx"));
    exporter.execute(path);

    const QJsonObject sheet = firstSheet(readBack(path));
    // No start rows are set here, so the default layout applies: titles on row 1, data from row 2.
    QCOMPARE(value(sheet, QStringLiteral("A2")).toString(), QStringLiteral("0012"));
    QCOMPARE(cell(sheet, QStringLiteral("B2")).value(QStringLiteral("type")).toString(), QStringLiteral("n"));
    QCOMPARE(value(sheet, QStringLiteral("C2")).toBool(), true);
    // Checked along with the value because the flag must be a real boolean cell, not a 1 or the
    // word.
    QCOMPARE(cell(sheet, QStringLiteral("C2")).value(QStringLiteral("type")).toString(), QStringLiteral("b"));
    // openpyxl turns a date cell back into a date.
    QCOMPARE(value(sheet, QStringLiteral("D2")).toString(), QStringLiteral("2024-08-05T00:00:00"));
    // The format is set by the export; without one, a date cell would show as a plain day number.
    QCOMPARE(cell(sheet, QStringLiteral("D2")).value(QStringLiteral("format")).toString(),
             QStringLiteral("yyyy/mm/dd"));
    QCOMPARE(value(sheet, QStringLiteral("E2")).toDouble(), 2.5);
    QCOMPARE(value(sheet, QStringLiteral("E3")).toString(), QStringLiteral("متن"));
    // A null must stay an empty cell: an integer turned into 0 would change a count or an average.
    // The cell is still present in the dump, as isNull() requires.
    QVERIFY(value(sheet, QStringLiteral("A3")).isNull());
    QVERIFY(value(sheet, QStringLiteral("B3")).isNull());
}

void TestExcelExport::columnWidthStyles_data()
{
    // The style is an enum used as a test column, so it is fetched under the same type in the
    // test.
    QTest::addColumn<StyleColumnWidth>("style");
    QTest::addColumn<QList<double>>("widths"); // of columns A and B; -1 when not set

    // Display widths 10 and 3, data sizes 20 and 4, data font 10, titles "Name" and "A
    // long title" in a 10-point title font.
    QTest::newRow("default") << StyleColumnWidth::cwDefault << QList<double>{-1, -1};
    // The fixed width of 15 set in the test applies to both columns, whatever their fields say.
    QTest::newRow("owner width") << StyleColumnWidth::cwOwnerWidth << QList<double>{15, 15};
    QTest::newRow("display width") << StyleColumnWidth::cwFieldDisplayWidth << QList<double>{10, 3};
    QTest::newRow("data size") << StyleColumnWidth::cwFieldDataSize << QList<double>{20, 4};
    // B: the display width 3 is narrower than its title (12 + 1 characters): 13 + 1.
    QTest::newRow("enhanced fit") << StyleColumnWidth::cwEnhAutoFit << QList<double>{10, 14};
}

void TestExcelExport::columnWidthStyles()
{
    QFETCH(StyleColumnWidth, style);
    QFETCH(QList<double>, widths);

    TableDataSet dataSet;
    dataSet.addField(QStringLiteral("Name"), ExportFieldType::String);
    dataSet.addField(QStringLiteral("Other"), ExportFieldType::String, QStringLiteral("A long title"));
    // Set after both addField() calls by index, 0 for column A and 1 for column B. The display
    // widths and data sizes all differ, so a width taken from the wrong property or field can't
    // match by chance.
    dataSet.m_fields[0].displayWidth = 10;
    dataSet.m_fields[0].dataSize = 20;
    dataSet.m_fields[1].displayWidth = 3;
    dataSet.m_fields[1].dataSize = 4;
    dataSet.m_rows = {{"x", "y"}};
    ExcelExport exporter;
    exporter.dataset = &dataSet;
    // The expected widths are worked out for data and titles of the same size, so both fonts are
    // fixed here instead of relying on defaults.
    exporter.fontData.size = 10;
    exporter.fontTitles.size = 10;
    exporter.styleColumnWidth = style;
    // Set for every style, to show that the other styles ignore it.
    exporter.columnWidth = 15;
    const QString path = m_env->filePath(QStringLiteral("widths.xlsx"));
    exporter.execute(path);

    const QJsonObject read = firstSheet(readBack(path)).value(QStringLiteral("widths")).toObject();
    const QStringList letters{"A", "B"};
    for (qsizetype i = 0; i < letters.size(); ++i) {
        const double expected = widths.at(i);
        // A negative expectation means that the export must leave the width alone, so the column
        // may not appear in the dump at all.
        if (expected < 0) {
            QVERIFY(!read.contains(letters.at(i)));
            continue;
        }
        // A workbook stores a width with the font's cell padding added (under one character).
        double width = read.value(letters.at(i)).toDouble();
        // Neighbouring columns of equal width can be stored as one range, listed under its first
        // column. Only the fixed width allows this; for another style a missing column reads as 0
        // and fails the check below.
        if (!read.contains(letters.at(i)) && style == StyleColumnWidth::cwOwnerWidth)
            width = read.value(QStringLiteral("A")).toDouble(); // one range for both columns
        // Accepts the width plus less than one character of padding: for 10, anything from 10 up
        // to but not including 11.
        QVERIFY2(width >= expected && width < expected + 1,
                 qPrintable(QStringLiteral("%1: %2").arg(letters.at(i)).arg(width)));
    }
}

void TestExcelExport::summaryRow_data()
{
    QTest::addColumn<SummarySelection>("selection");
    QTest::addColumn<SummaryCalculation>("calculation");
    // Field names for the ssGiven selection; the ssValues rows leave the list empty and the fields
    // are chosen by their type.
    QTest::addColumn<QStringList>("given");
    QTest::addColumn<QStringList>("formulas"); // of columns A, B and C on row 5

    // Count and Price are numeric and get a formula, while the text field Title gets none. The
    // range runs from B2 to B4 because titles are on row 1 and three data rows follow, which puts
    // the summary on row 5.
    QTest::newRow("values, sum") << SummarySelection::ssValues << SummaryCalculation::scSUM << QStringList{}
                                 << QStringList{"", "=SUM(B2:B4)", "=SUM(C2:C4)"};
    // "price" has to find the field "Price", so names are matched without regard to case. Count is
    // numeric but not listed, so it stays empty.
    QTest::newRow("given, max") << SummarySelection::ssGiven << SummaryCalculation::scMAX
                                << QStringList{"price"} << QStringList{"", "", "=MAX(C2:C4)"};
    QTest::newRow("values, min") << SummarySelection::ssValues << SummaryCalculation::scMIN << QStringList{}
                                 << QStringList{"", "=MIN(B2:B4)", "=MIN(C2:C4)"};
}

void TestExcelExport::summaryRow()
{
    QFETCH(SummarySelection, selection);
    QFETCH(SummaryCalculation, calculation);
    QFETCH(QStringList, given);
    QFETCH(QStringList, formulas);

    TableDataSet dataSet;
    dataSet.addField(QStringLiteral("Title"), ExportFieldType::String);
    dataSet.addField(QStringLiteral("Count"), ExportFieldType::Integer);
    dataSet.addField(QStringLiteral("Price"), ExportFieldType::Currency);
    dataSet.m_rows = {{"a", 1, 10.0}, {"b", 2, 20.0}, {"c", 3, 30.0}};
    ExcelExport exporter;
    exporter.dataset = &dataSet;
    exporter.summarySelection = selection;
    exporter.summaryCalculation = calculation;
    exporter.summaryFields = given;
    exporter.fontSummary.bold = true;
    const QString path = m_env->filePath(QStringLiteral("summary.xlsx"));
    exporter.execute(path);

    const QJsonObject sheet = firstSheet(readBack(path));
    const QStringList letters{"A", "B", "C"};
    for (qsizetype i = 0; i < letters.size(); ++i) {
        const QJsonObject summary = cell(sheet, letters.at(i) + u'5');
        // A cell without a value gives empty text, which is what the table has for columns without
        // a formula.
        QCOMPARE(summary.value(QStringLiteral("value")).toString(), formulas.at(i));
        // The summary font covers the whole row, including the cells that have no formula.
        QVERIFY(summary.value(QStringLiteral("font")).toObject().value(QStringLiteral("bold")).toBool());
    }
}

void TestExcelExport::groupLayout_data()
{
    // One list per data row, holding its group values from the outermost level inwards.
    QTest::addColumn<QList<QStringList>>("values");
    QTest::addColumn<int>("levels");
    QTest::addColumn<QList<int>>("dataRows");
    QTest::addColumn<QStringList>("groups"); // "level value start-end"

    QTest::newRow("no levels") << QList<QStringList>{{}, {}} << 0 << QList<int>{2, 3} << QStringList{};
    // Rows are numbered from 2: the heading for x takes 2 and its data 3 and 4, the heading for y
    // takes 5 and its data 6. A group's range starts at its heading and ends at its last data row.
    QTest::newRow("one level") << QList<QStringList>{{"x"}, {"x"}, {"y"}} << 1 << QList<int>{3, 4, 6}
                               << QStringList{"0 x 2-4", "0 y 5-6"};
    // An outer change closes the inner group too; an inner change only the inner one.
    QTest::newRow("two levels") << QList<QStringList>{{"x", "p"}, {"x", "q"}, {"y", "q"}} << 2
                                << QList<int>{4, 6, 9}
                                << QStringList{"0 x 2-6", "1 p 3-4", "1 q 5-6", "0 y 7-9", "1 q 8-9"};
    // Without data no group is opened, even with a level asked for.
    QTest::newRow("no rows") << QList<QStringList>{} << 1 << QList<int>{} << QStringList{};
}

void TestExcelExport::groupLayout()
{
    QFETCH(QList<QStringList>, values);
    QFETCH(int, levels);
    QFETCH(QList<int>, dataRows);
    QFETCH(QStringList, groups);

    // The 2 is the first free sheet row. In the two-level case x opens on 2 and p on 3, with data
    // on 4; q opens on 5 with data on 6. Then y opens on 7, and q gets a new heading on 8 although
    // its value did not change, because its outer group did; its data is on 9.
    const ExportGroupLayout layout = LayoutExportGroups(values, levels, 2);
    QCOMPARE(layout.dataRows, dataRows);
    QStringList described;
    for (const ExportGroup &group : layout.groups)
        described << QStringLiteral("%1 %2 %3-%4")
                         .arg(group.level)
                         .arg(group.value)
                         .arg(group.startRow)
                         .arg(group.endRow);
    // Groups are listed as they open; compare without caring for the order of levels.
    std::sort(described.begin(), described.end());
    // The fetched list is a local copy, so sorting it doesn't touch the test data.
    std::sort(groups.begin(), groups.end());
    QCOMPARE(described, groups);
}

void TestExcelExport::groupRowsInTheOutline()
{
    TableDataSet dataSet;
    dataSet.addField(QStringLiteral("Group"), ExportFieldType::String);
    dataSet.addField(QStringLiteral("Amount"), ExportFieldType::Float);
    dataSet.addField(QStringLiteral("Note"), ExportFieldType::String);
    // Equal group values stand next to each other, as a group ends when the value changes from one
    // row to the next.
    dataSet.m_rows = {{"خوراک", 10.0, "a"}, {"خوراک", 20.0, "b"}, {"حقوق", 30.0, "c"}};
    ExcelExport exporter;
    exporter.dataset = &dataSet;
    // Written in lower case on purpose against the field "Group": the lookup ignores case.
    exporter.groupFields = {QStringLiteral("group")};
    exporter.fontGroup.bold = true;
    exporter.fontGroup.size = 12;
    // Unequal colour parts show the byte order: the value is red, green, blue from the highest
    // byte down and must read back as FFEE00.
    exporter.borderGroup.backColor = 0xFFEE00;
    const QString path = m_env->filePath(QStringLiteral("groups.xlsx"));
    exporter.execute(path);
    // Group rows are not counted as exported rows but do take up sheet rows: 1 title row + 2 group
    // rows + 3 data rows = 6.
    QCOMPARE(exporter.exportedRows(), 3);
    QCOMPARE(exporter.lastDataRow(), 6);

    const QJsonObject sheet = firstSheet(readBack(path));
    // Group rows 2 and 5 carry the value; the data rows below them have it cleared.
    QCOMPARE(value(sheet, QStringLiteral("A2")).toString(), QStringLiteral("خوراک"));
    QCOMPARE(value(sheet, QStringLiteral("A5")).toString(), QStringLiteral("حقوق"));
    QVERIFY(value(sheet, QStringLiteral("A3")).isNull());
    QCOMPARE(value(sheet, QStringLiteral("B3")).toDouble(), 10.0);
    QCOMPARE(value(sheet, QStringLiteral("B4")).toDouble(), 20.0);
    QCOMPARE(value(sheet, QStringLiteral("C6")).toString(), QStringLiteral("c"));
    // The group format covers the row out to the last field.
    for (const QString &address : {QStringLiteral("A2"), QStringLiteral("C2")}) {
        QCOMPARE(cell(sheet, address).value(QStringLiteral("fill")).toString(), QStringLiteral("FFEE00"));
        QVERIFY(cell(sheet, address)
                    .value(QStringLiteral("font"))
                    .toObject()
                    .value(QStringLiteral("bold"))
                    .toBool());
    }
    // Data rows 3, 4 and 6 are at outline level 1. The group rows 2 and 5 are missing from the
    // map, as they stay at the base level and remain visible when a group is folded.
    QCOMPARE(sheet.value(QStringLiteral("outline")).toObject(), QJsonObject({{"3", 1}, {"4", 1}, {"6", 1}}));
    // The group row stands above its rows.
    QCOMPARE(sheet.value(QStringLiteral("summaryBelow")).toBool(true), false);
}

void TestExcelExport::unwritableWorkbook_data()
{
    QTest::addColumn<QString>("sheetName");
    QTest::addColumn<QString>("file");

    QTest::newRow("sheet name with a slash") << QStringLiteral("a/b") << QStringLiteral("bad.xlsx");
    // 40 letters are over the limit of 31 characters that Excel sets for a sheet name.
    QTest::newRow("sheet name too long") << QString(40, u'ب') << QStringLiteral("bad.xlsx");
    // The name is valid here, so the failure comes from the path: the export doesn't create the
    // folder.
    QTest::newRow("missing folder") << QStringLiteral("ok") << QStringLiteral("missing/ledger.xlsx");
}

void TestExcelExport::unwritableWorkbook()
{
    QFETCH(QString, sheetName);
    QFETCH(QString, file);

    TableDataSet dataSet;
    dataSet.addField(QStringLiteral("Title"), ExportFieldType::String);
    dataSet.m_rows = {{"a"}};
    ExcelExport exporter;
    exporter.dataset = &dataSet;
    exporter.worksheetName = sheetName;
    // A bad sheet name and a failed save must both come out as ExcelExportError, so that callers
    // need to catch a single type; another exception, or none, fails the test.
    QVERIFY_THROWS_EXCEPTION(ExcelExportError, exporter.execute(m_env->filePath(file)));
}

QTEST_GUILESS_MAIN(TestExcelExport)
#include "tst_excelexport.moc"
