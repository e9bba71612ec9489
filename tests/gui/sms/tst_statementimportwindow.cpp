/*
 * Drives the statement import window from outside, through its named child widgets, against a
 * database built afresh for each test. A test writes a CSV file into the shell's folder, gives the
 * window an account, lets it read the file and then checks the draft grid, the labels and, where
 * it saves, the rows in the database. The three cases are a header recognised at once, a header
 * mapped by hand, and a dollar account with decimals. The account is set before the file is
 * opened, and the fixture's one transaction is part of the counts and balances expected here.
 */
#include "../../core/sms/SmsFixture.h"
#include "../../core/statements/StatementFixture.h"
#include "TestShell.h"
#include "core/statements/StatementImport.h"
#include "forms/sms/SmsDraftGrid.h"
#include "forms/sms/StatementImportWindow.h"
#include "ui/CellTextDelegate.h"
#include "ui/MessageDlgRtl.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace Qt::StringLiterals;

// The statement window: a file whose header names its columns read at once, one whose header
// does not mapped by the user with the first rows read again as each column is chosen, the
// ticked rows saved with the mapping, and a file read again marked stored.
class TestStatementImportWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void bankStatementReadsAtOnce();
    void mappingStepShowsRowsLiveAndSaves();
    void dollarStatementShowsItsCents();

private:
    QString writeFile(const QString &name, const QByteArray &bytes) const;
    int transactionCount();

    // Rebuilt by init() and dropped by cleanup(). The windows work on its context, so they live as
    // locals of a test and are gone before the shell is.
    std::unique_ptr<TestShell> m_shell;
};

void TestStatementImportWindow::initTestCase()
{
    setUpApplicationLook(10);
}

// Runs before each test, so rows saved by one test cannot be taken for stored rows by the next.
void TestStatementImportWindow::init()
{
    m_shell = std::make_unique<TestShell>();
    SmsFixture::fill(m_shell->db);
    MessageDlgRtlSeam::reset();
}

// The message seam is process-wide state rather than part of the shell, so it is cleared on both
// sides of a test.
void TestStatementImportWindow::cleanup()
{
    MessageDlgRtlSeam::reset();
    m_shell.reset();
}

// Returns the full path for the window to open. QVERIFY cannot be used here because it leaves with
// a bare return, which a function with a result does not allow; a failed write therefore ends the
// whole run.
QString TestStatementImportWindow::writeFile(const QString &name, const QByteArray &bytes) const
{
    const QString path = m_shell->env.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) < 0)
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

// Gives -1 when the query yields no row, a value no expected count can equal, so a failed query
// shows up as a failed comparison.
int TestStatementImportWindow::transactionCount()
{
    QSqlQuery query = m_shell->db.exec(u"SELECT COUNT(*) FROM Transactions"_s);
    return query.next() ? query.value(0).toInt() : -1;
}

void TestStatementImportWindow::bankStatementReadsAtOnce()
{
    const QString path = writeFile(u"month.csv"_s, StatementFixture::bankCsv().toUtf8());
    {
        // The inner scope destroys this window before the second one opens, so what the second
        // knows of the saved rows comes from the database.
        StatementImportWindow window(m_shell->context);
        window.setAccountId(SmsFixture::Bank);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.findChild<QPushButton *>(u"btnAccount"_s)->text(), SmsFixture::BankName);
        // Enter in the file box reads the file and presses no button of the window: a picker
        // opened by it would be found and closed here.
        QWidget *opened = nullptr;
        // Queued before the key press. If Enter opened a modal dialog, its own event loop would
        // run this, note the dialog and close it, so the test would fail on the comparison below
        // instead of hanging.
        QTimer::singleShot(0, &window, [&opened] {
            opened = QApplication::activeModalWidget();
            if (auto *dialog = qobject_cast<QDialog *>(opened))
                dialog->reject();
        });
        auto *fileEdit = window.findChild<QLineEdit *>(u"edtFile"_s);
        fileEdit->setFocus();
        fileEdit->setText(path);
        QTest::keyClick(fileEdit, Qt::Key_Return);
        // With no dialog the timer has not had its turn yet; this gives it one, while the variable
        // it writes to by reference is still in scope.
        QCoreApplication::processEvents();
        QCOMPARE(opened, nullptr);
        auto *grid = window.findChild<SmsDraftGrid *>(u"grdDrafts"_s);
        // Three lines became drafts and one was set aside; the tab title checked below carries
        // that count of one.
        QCOMPARE(grid->rowCount(), 3);
        QCOMPARE(grid->item(0, SmsDraftGrid::DateColumn)->text(), u"1405/01/02"_s);
        // The boxes show the columns found from the header, although nothing was chosen in them.
        QCOMPARE(window.findChild<QComboBox *>(u"cbDateColumn"_s)->currentText(), u"تاریخ"_s);
        QCOMPARE(window.findChild<QComboBox *>(u"cbDebitColumn"_s)->currentText(), u"برداشت"_s);
        QCOMPARE(window.findChild<QTabWidget *>(u"tabResults"_s)->tabText(1),
                 u"ردیف‌های کنار گذاشته (1)"_s);
        window.findChild<QAction *>(u"ActionSave"_s)->trigger();
        QVERIFY(window.saved());
        // The saved span runs from the earliest to the latest date of the three drafts.
        QCOMPARE(window.savedFrom(), u"1405/01/02"_s);
        QCOMPARE(window.savedTo(), u"1405/01/04"_s);
    }
    // Three saved drafts and the fixture's own transaction: 3 + 1 = 4.
    QCOMPARE(transactionCount(), 4);

    StatementImportWindow again(m_shell->context);
    again.setAccountId(SmsFixture::Bank);
    again.openFile(path);
    auto *grid = again.findChild<SmsDraftGrid *>(u"grdDrafts"_s);
    QCOMPARE(grid->rowCount(), 3);
    for (int row = 0; row < 3; ++row) {
        // Stored rows stay in the list but lose their tick, and ticks decide what is saved, so
        // reading a file twice does not enter it twice.
        QVERIFY(!grid->isTicked(row));
        QCOMPARE(grid->item(row, SmsDraftGrid::MarkColumn)->text(), SmsDraftGrid::StoredMark);
    }
}

void TestStatementImportWindow::mappingStepShowsRowsLiveAndSaves()
{
    // Semicolons separate the fields because the amounts hold commas themselves. The balances
    // follow on: 9,700,000 + 1,000,000 = 10,700,000.
    const QString path =
        writeFile(u"plain.csv"_s, "When;What;Out;In;Left\n1405/01/02;bread;300,000;;9,700,000\n"
                                  "1405/01/03;pay;;1,000,000;10,700,000\n"_ba);
    // Added before the window is built so that its tag and family boxes can offer them. The ids 6
    // and 4 are looked for again in the saved transaction.
    m_shell->db.exec(u"INSERT INTO Tags (TagId, TagTitle, TagIcon) VALUES (6, 'سفر', 0)"_s);
    m_shell->db.exec(u"INSERT INTO Family (FamilyId, FamilyName, FamilyIcon) VALUES (4, 'مریم', 0)"_s);
    StatementImportWindow window(m_shell->context);
    window.setAccountId(SmsFixture::Bank);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.openFile(path);
    auto *grid = window.findChild<SmsDraftGrid *>(u"grdDrafts"_s);
    // Without a known date and amount column no line can become a draft; the summary label asks
    // for the columns instead.
    QCOMPARE(grid->rowCount(), 0);
    QCOMPARE(
        window.findChild<QLabel *>(u"lblSummary"_s)->text(),
        u"ستون تاریخ و مبلغ این فایل شناخته نشد؛ ستون‌ها را مشخص کنید."_s);
    auto *dateBox = window.findChild<QComboBox *>(u"cbDateColumn"_s);
    // Five file columns and one entry ahead of them, so the index in a box equals the column's
    // number counted from 1.
    QCOMPARE(dateBox->count(), 6);
    QCOMPARE(dateBox->itemText(1), u"ستون 1: When"_s);

    // QComboBox sends activated only for a choice made by the user, not for setCurrentIndex, so
    // the signal is sent by hand to stand for the click.
    const auto choose = [&](const QString &box, int index) {
        auto *combo = window.findChild<QComboBox *>(box);
        combo->setCurrentIndex(index);
        emit combo->activated(index);
    };
    choose(u"cbDateColumn"_s, 1);
    choose(u"cbDebitColumn"_s, 3);
    // Payments only so far: the first row reads, the receipt has no amount yet.
    auto *preview = window.findChild<QTableWidget *>(u"grdPreview"_s);
    QCOMPARE(preview->rowCount(), 2);
    QCOMPARE(preview->item(0, 1)->text(), u"1405/01/02"_s);
    // An amount from the debit column is previewed with a minus, though the file writes it without
    // one.
    QCOMPARE(preview->item(0, 2)->text(), u"-300,000"_s);
    // Painted left to right like every amount of the grids, so the minus is not carried to the end.
    QVERIFY(qobject_cast<CellTextDelegate *>(preview->itemDelegate()));
    QVERIFY(preview->item(0, 2)->data(CellTextDelegate::AmountRole).toBool());
    QCOMPARE(preview->item(1, 3)->text(), u"سطر 3: مبلغ ندارد"_s);
    choose(u"cbCreditColumn"_s, 4);
    choose(u"cbBalanceColumn"_s, 5);
    choose(u"cbDescColumn"_s, 2);
    QCOMPARE(preview->item(1, 2)->text(), u"1,000,000"_s);
    // Column 3 of the preview held the reason for the failure a moment ago; once the row reads, it
    // holds the description.
    QCOMPARE(preview->item(1, 3)->text(), u"pay"_s);
    QCOMPARE(grid->rowCount(), 2);
    QCOMPARE(grid->item(1, SmsDraftGrid::BankBalanceColumn)->text(), u"10,700,000"_s);
    // An empty mark means the row is neither stored already nor the first to differ from the
    // bank's balance.
    QCOMPARE(grid->item(1, SmsDraftGrid::MarkColumn)->text(), QString());
    // The receipt goes to a tag and a family member; the payment keeps neither.
    grid->setCurrentCell(1, SmsDraftGrid::DateColumn);
    choose(u"cbTag"_s, 1);
    choose(u"cbFamily"_s, 1);
    QCOMPARE(grid->item(1, SmsDraftGrid::TagColumn)->text(), u"سفر"_s);
    QCOMPARE(grid->item(1, SmsDraftGrid::FamilyColumn)->text(), u"مریم"_s);
    grid->setCurrentCell(0, SmsDraftGrid::DateColumn);
    // Moving to the other row brings the box back to its empty first entry: the choice belongs to
    // one row and is not carried along.
    QCOMPARE(window.findChild<QComboBox *>(u"cbTag"_s)->currentIndex(), 0);

    window.findChild<QAction *>(u"ActionSave"_s)->trigger();
    QVERIFY(window.saved());
    // Two drafts and the fixture's transaction.
    QCOMPARE(transactionCount(), 3);
    // Sorted by title so that the two next() calls meet 'bread' first and 'pay' second.
    QSqlQuery given = m_shell->db.exec(
        u"SELECT TransTitle, TagId, FamilyId FROM Transactions WHERE TransTitle IN ('bread', 'pay') "
        "ORDER BY TransTitle"_s);
    QVERIFY(given.next());
    // A row without tag or family is stored with NULL, not with 0 as an id.
    QVERIFY(given.isNull(1) && given.isNull(2));
    QVERIFY(given.next());
    QCOMPARE(given.value(1).toInt(), 6);
    QCOMPARE(given.value(2).toInt(), 4);
    // The mapping is kept with the account and the header line it was made for. The header is
    // stored joined by tabs, whatever separator the file used, and the columns by their numbers
    // from 1: Out is the third, so debit=3.
    QSqlQuery mapping = m_shell->db.exec(u"SELECT AccID, Header, Mapping FROM StatementMappings"_s);
    QVERIFY(mapping.next());
    QCOMPARE(mapping.value(0).toString(), SmsFixture::Bank);
    QCOMPARE(mapping.value(1).toString(), u"When\tWhat\tOut\tIn\tLeft"_s);
    QCOMPARE(mapping.value(2).toString(), u"date=1,desc=2,debit=3,credit=4,balance=5"_s);
}

void TestStatementImportWindow::dollarStatementShowsItsCents()
{
    SmsFixture::keepBankInDollars(m_shell->db);
    // Sets the balance the statement starts from: 100 - 12.50 = 87.50, which is the bank's figure
    // on the first line, so the first row agrees.
    m_shell->db.exec(u"UPDATE Transactions SET TransAmount = 100 WHERE TransId = 1"_s);
    // This file has a single signed amount column, where the other files split payments and
    // receipts into two.
    const QString path = writeFile(u"dollars.csv"_s, "تاریخ,شرح,مبلغ,مانده\n1405/01/02,a,-12.50,87.50\n"
                                                     "1405/01/03,b,-0.40,87.00\n"_ba);
    StatementImportWindow window(m_shell->context);
    window.setAccountId(SmsFixture::Bank);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.openFile(path);
    auto *grid = window.findChild<SmsDraftGrid *>(u"grdDrafts"_s);
    QCOMPARE(grid->rowCount(), 2);
    // The draft grid shows the amount without its sign, and with both decimals kept.
    QCOMPARE(grid->item(0, SmsDraftGrid::AmountColumn)->text(), u"12.50"_s);
    QCOMPARE(grid->item(1, SmsDraftGrid::AmountColumn)->text(), u"0.40"_s);
    // 87.50 - 0.40: the bank's 87.00 is 0.10 short.
    QCOMPARE(grid->item(1, SmsDraftGrid::ProgramBalanceColumn)->text(), u"87.10"_s);
    QCOMPARE(grid->item(1, SmsDraftGrid::MarkColumn)->text(), SmsDraftGrid::FirstDifferenceMark);

    // Tomans are refused for a dollar account, with the engine's reason below the grid.
    window.findChild<QCheckBox *>(u"chkTomans"_s)->setChecked(true);
    QCOMPARE(grid->rowCount(), 0);
    QCOMPARE(window.findChild<QLabel *>(u"lblSummary"_s)->text(),
             StatementImport::TomansNotRialMessage.arg(SmsFixture::DollarName));
}

QTEST_MAIN(TestStatementImportWindow)
#include "tst_statementimportwindow.moc"
