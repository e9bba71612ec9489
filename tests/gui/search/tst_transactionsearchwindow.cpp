/*
 * Checks the transaction search against four seeded rows: what each criterion finds and sums up,
 * and what can be done with the results. Tests of the window alone use the shell that init() made
 * and seeded. Those that need the main window drop that shell and start a StartedMainWindow, which
 * brings its own database, to be seeded again where rows matter. Criteria go in mostly as key
 * presses, and results are read back from the grid as transaction ids. Modal dialogs are handled
 * by a ModalWatchdog registered before the step that opens them, messages by answers queued on
 * MessageDlgRtlSeam.
 */
#include "ModalWatchdog.h"
#include "StartedMainWindow.h"
#include "TestShell.h"
#include "core/search/SavedSearchStore.h"
#include "core/transactions/KeptTransactions.h"
#include "core/transactions/TransactionOrigin.h"
#include "forms/ledger/LedgerModel.h"
#include "forms/ledger/LedgerView.h"
#include "forms/ledger/TransactionDialog.h"
#include "forms/search/TransactionSearchWindow.h"
#include "ui/EntryEdit.h"
#include "ui/GridFindDialog.h"
#include "ui/MessageDlgRtl.h"
#include "ui/RowView.h"
#include "ui/SearchableTableView.h"
#include "ui/SolarDateEdit.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QInputDialog>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;

// The search window as a person uses it: criteria typed, Enter, the rows and sums under them;
// a row opened, changed and saved, and the results following; a search kept by name and run
// again from the menu; the row's ledger shown in the main window.
class TestTransactionSearchWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void criteriaGiveRowsAndSums_data();
    void criteriaGiveRowsAndSums();
    void doubleClickOpensTheRowAndASaveSearchesAgain();
    void exportWritesTheRowsShown();
    void savedSearchRunsAgainFromTheMenuAndIsDeleted();
    void showInLedgerOpensTheAccountAtTheDate();
    void ctrlFOpensTheSearchButNotInTheGrid();

private:
    // The household of every test, written into db:
    //   accounts 1 بانک ملت, 2 صندوق خانه, 3 فروشگاه کوثر; tag 1 on row 2;
    //   1: 1403/07/25 50,000,000  — → 1  receipt   «حقوق مهر»
    //   2: 1403/08/01  1,200,000  1 → 3  payment   «خريد ميوه» (Arabic ي)
    //   3: 1403/08/05    600,000  2 → 3  payment   «خرید سیب»
    //   4: 1403/08/10  5,000,000  1 → 2  transfer  «انتقال به صندوق»
    static void seed(Database &db);
    // The ids of the rows shown, in grid order, so that comparing the list checks the order along
    // with the contents.
    static QStringList keys(const RowView *grid);

    // Tests that start the main window release it early, which leaves it null by the time
    // cleanup() runs.
    std::unique_ptr<TestShell> m_shell;
};

void TestTransactionSearchWindow::seed(Database &db)
{
    // The ids are written explicitly because the transactions below refer to them as payer and
    // receiver.
    const QString payee = u"INSERT INTO Payees (PayeeID, Name, AccType) VALUES (?, ?, ?)"_s;
    db.exec(payee, {1, u"بانک ملت"_s, u"2"_s});
    db.exec(payee, {2, u"صندوق خانه"_s, u"1"_s});
    db.exec(payee, {3, u"فروشگاه کوثر"_s, u"0"_s});
    const QString row = u"INSERT INTO Transactions (TransId, TransTitle, TransDate, TransAmount, AccIDPayer, "
                        u"AccIdReceiver, TransType, TagId) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"_s;
    // An invalid QVariant stands for "no value": the receipt has no payer, and three of the rows
    // have no tag.
    const QVariant none;
    db.exec(row, {1, u"حقوق مهر"_s, u"1403/07/25"_s, 50000000, none, 1, u"1"_s, none});
    // The title keeps its Arabic ي on purpose. Retyped with the Persian letter, it would be found
    // by the text search even if the two letters were no longer treated alike.
    db.exec(row, {2, u"خريد ميوه"_s, u"1403/08/01"_s, 1200000, 1, 3, u"0"_s, u"1"_s});
    db.exec(row, {3, u"خرید سیب"_s, u"1403/08/05"_s, 600000, 2, 3, u"0"_s, none});
    db.exec(row, {4, u"انتقال به صندوق"_s, u"1403/08/10"_s, 5000000, 1, 2, u"2"_s, none});
}

QStringList TestTransactionSearchWindow::keys(const RowView *grid)
{
    QStringList result;
    // Each row keeps its transaction id in the user data of its first column; the visible text of
    // the cells is not used.
    for (int i = 0; i < grid->topLevelItemCount(); ++i)
        result << grid->topLevelItem(i)->data(0, Qt::UserRole).toString();
    return result;
}

void TestTransactionSearchWindow::init()
{
    m_shell = std::make_unique<TestShell>();
    seed(m_shell->db);
    MessageDlgRtlSeam::reset();
}

void TestTransactionSearchWindow::cleanup()
{
    // Resetting an empty pointer does nothing, so this also suits the tests that have already
    // dropped the shell.
    m_shell.reset();
}

void TestTransactionSearchWindow::criteriaGiveRowsAndSums_data()
{
    // "box" is the object name of the field to type in; "found" holds the expected ids in the
    // order shown, and the two sums are written as the labels format them.
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("found");
    QTest::addColumn<QString>("payments");
    QTest::addColumn<QString>("receipts");
    // A Persian ی finds the Arabic one of row 2; the sums count row 2 and 3 as payments.
    QTest::newRow("text") << u"edtText"_s << u"خرید"_s << QStringList{u"2"_s, u"3"_s} << u"1,800,000"_s
                          << u"0"_s;
    // The amount box alone is the lower bound.
    QTest::newRow("minimum amount") << u"edtMinAmount"_s << u"1200000"_s
                                    << QStringList{u"1"_s, u"2"_s, u"4"_s} << u"1,200,000"_s
                                    << u"50,000,000"_s;
    // The bound is inclusive: row 3 lies on the very day. Row 4 is found too, but as a transfer it
    // adds to neither sum, which leaves the 600,000 of row 3.
    QTest::newRow("from date") << u"dtFrom"_s << u"1403/08/05"_s << QStringList{u"3"_s, u"4"_s}
                               << u"600,000"_s << u"0"_s;
    // No title contains this word. Rows 2 and 3 are found through account 3, which receives both
    // payments.
    QTest::newRow("an account's name")
        << u"edtText"_s << u"کوثر"_s << QStringList{u"2"_s, u"3"_s} << u"1,800,000"_s << u"0"_s;
}

void TestTransactionSearchWindow::criteriaGiveRowsAndSums()
{
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(QStringList, found);
    QFETCH(QString, payments);
    QFETCH(QString, receipts);
    TransactionSearchWindow window(m_shell->context);
    // The window has to be active for the focus and the key presses below to reach its fields.
    QVERIFY(showActive(&window));
    QWidget *target = window.findChild<QWidget *>(box);
    QVERIFY(target);
    // A date field wraps a line edit, and the typing has to go to that inner widget.
    if (auto *date = qobject_cast<SolarDateEdit *>(target))
        target = date->edit();
    target->setFocus();
    typeText(target, typed);
    // Return in any of these fields runs the search; no button is pressed in this test.
    QTest::keyClick(target, Qt::Key_Return);
    QCOMPARE(keys(window.grid()), found);
    QCOMPARE(window.findChild<QLabel *>(u"lblCount"_s)->text(), QString::number(found.size()));
    QCOMPARE(window.findChild<QLabel *>(u"lblPayments"_s)->text(), payments);
    QCOMPARE(window.findChild<QLabel *>(u"lblReceipts"_s)->text(), receipts);

    // Criteria combine: the exact amount of row 2 with the type "payment" and the tag.
    auto *text = window.findChild<QLineEdit *>(u"edtText"_s);
    // Whatever the data row typed has to go first, since old criteria would go on narrowing the
    // result. A start date of 1403/08/05, for one, would shut out row 2 of 1403/08/01.
    text->clear();
    window.findChild<SolarDateEdit *>(u"dtFrom"_s)->setText(QString());
    auto *minimum = window.findChild<EntryEdit *>(u"edtMinAmount"_s);
    minimum->clear();
    minimum->setFocus();
    typeText(minimum, u"1200000"_s);
    // Turns the amount from a lower bound into an exact value, so the 50,000,000 and 5,000,000
    // that passed the bound no longer match.
    window.findChild<QCheckBox *>(u"chkExactAmount"_s)->setChecked(true);
    window.findChild<QComboBox *>(u"cbType"_s)->setCurrentIndex(1);
    auto *tag = window.findChild<QComboBox *>(u"cbTag"_s);
    // The tag is looked up by its stored id, not by its place in the list.
    tag->setCurrentIndex(tag->findData(u"1"_s));
    QTest::keyClick(tag, Qt::Key_Return);
    QCOMPARE(keys(window.grid()), QStringList{u"2"_s});
    // The net is receipts less payments: 0 - 1,200,000.
    QCOMPARE(window.findChild<QLabel *>(u"lblNet"_s)->text(), u"-1,200,000"_s);
}

void TestTransactionSearchWindow::doubleClickOpensTheRowAndASaveSearchesAgain()
{
    // The main window comes with its own shell, so the one from init() is given up first and the
    // rows are seeded again into the new database.
    m_shell.reset();
    StartedMainWindow started;
    QVERIFY(started.ready());
    seed(started.shell().db);
    TransactionSearchWindow &window = *started.window().openSearchWindow();
    QVERIFY(showActive(&window));
    // With no criteria set, the search returns all four rows.
    QTest::mouseClick(window.findChild<QPushButton *>(u"btnSearch"_s), Qt::LeftButton);
    QCOMPARE(keys(window.grid()).size(), 4);
    // locate() makes row 3 the current one; the click position below is taken from that current
    // item.
    QVERIFY(window.grid()->locate(u"3"_s));

    QString opened;
    ModalWatchdog watchdog;
    // Registered before the double click, because the dialog is modal and the click does not
    // return until it is closed.
    watchdog.whenModal([&](QWidget *modal) {
        auto *dialog = qobject_cast<TransactionDialog *>(modal);
        QVERIFY(dialog);
        opened = dialog->currentTransactionId();
        auto *amount = dialog->findChild<EntryEdit *>(u"edtTransAmount"_s);
        amount->setFocus();
        // Selecting everything lets the typed amount replace the old 600000 instead of being added
        // to it.
        amount->selectAll();
        typeText(amount, u"700000"_s);
        QTest::mouseClick(dialog->findChild<QPushButton *>(u"BitBtn1"_s), Qt::LeftButton);
    });
    // visualItemRect() answers in viewport coordinates, so the mouse events have to go to the
    // viewport and not to the grid itself.
    const QPoint at = window.grid()->visualItemRect(window.grid()->currentItem()).center();
    // The view counts a double click only after a press of its own on the same row.
    QTest::mouseClick(window.grid()->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(window.grid()->viewport(), Qt::LeftButton, {}, at);
    QVERIFY(watchdog.fired());
    QCOMPARE(opened, u"3"_s);
    // The saved amount, and the payments of rows 2 and 3 with it: 1,200,000 + 700,000.
    QCOMPARE(window.grid()->currentKey(), u"3"_s);
    // Cell 5 is the amount, counted from 0: date, payer, receiver, title, group, amount.
    QCOMPARE(window.grid()->currentRow().cells.at(5).text, u"700,000"_s);
    QCOMPARE(window.findChild<QLabel *>(u"lblPayments"_s)->text(), u"1,900,000"_s);

    // Enter on a row opens it too, and a dialog closed without saving changes nothing.
    ModalWatchdog again;
    again.whenModal([](QWidget *modal) { qobject_cast<QDialog *>(modal)->reject(); });
    window.grid()->setFocus();
    QTest::keyClick(window.grid(), Qt::Key_Return);
    QVERIFY(again.fired());
    // The total is the one left by the save above. Whole amounts of this size are exact in a
    // double, so a plain comparison will do.
    QCOMPARE(window.result().payments, 1900000.0);

    // A row a cheque or a loan keeps is refused with the ledger's words, and no dialog opens.
    started.shell().db.exec(u"UPDATE Transactions SET IsAuto = ? WHERE TransId = 4"_s,
                            {TransactionOriginCode::stored(TransactionOrigin::Automatic)});
    QVERIFY(window.grid()->locate(u"4"_s));
    // Clears the recorded texts so that the comparison below sees the refusal alone.
    MessageDlgRtlSeam::reset();
    MessageDlgRtlSeam::queueAnswer(MsgResult::Ok);
    QTest::keyClick(window.grid(), Qt::Key_Return);
    QCOMPARE(MessageDlgRtlSeam::shownTexts(), QStringList{AutomaticEditRefusalMessage});
    QVERIFY(!QApplication::activeModalWidget());
}

void TestTransactionSearchWindow::exportWritesTheRowsShown()
{
    TransactionSearchWindow window(m_shell->context);
    QVERIFY(showActive(&window));
    auto *text = window.findChild<QLineEdit *>(u"edtText"_s);
    // Row 3 matches through its payer, row 4 through its title and its receiver.
    typeText(text, u"صندوق"_s);
    QTest::keyClick(text, Qt::Key_Return);
    QCOMPARE(keys(window.grid()), (QStringList{u"3"_s, u"4"_s}));
    const QString path = m_shell->env.filePath(u"found.csv"_s);
    window.exportResults(path);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // The file starts with the three-byte UTF-8 mark, which is cut off before the text is
    // compared.
    QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
    // Lines end in CR LF and amounts carry no thousands separators, which would clash with the
    // commas between fields. Neither row has a group, hence the empty field before the amount.
    QCOMPARE(
        QString::fromUtf8(bytes.mid(3)),
        u"تاریخ,پرداخت‌کننده,دریافت‌کننده,عنوان,گروه,مبلغ\r\n"
        u"1403/08/05,صندوق خانه,فروشگاه کوثر,خرید سیب,,600000\r\n"
        u"1403/08/10,بانک ملت,صندوق خانه,انتقال به صندوق,,5000000\r\n"_s);

    // The workbook: the ledger's layout (titles on row 2, rows from row 3), amounts as numbers,
    // and opened in the desktop's program.
    QList<QUrl> opened;
    // Takes the place of the desktop, so the test starts no program and can record what would have
    // been opened. It has to be set before the workbook is exported.
    window.setDocumentOpener([&](const QUrl &url) {
        opened << url;
        return true;
    });
    const QString book = m_shell->env.filePath(u"found.xlsx"_s);
    window.exportResults(book);
    QCOMPARE(opened, QList<QUrl>{QUrl::fromLocalFile(book)});
    QProcess python;
    // A Python script reads the workbook back as JSON. Both macros must expand to string literals,
    // since the path is joined to the source directory at compile time.
    python.start(QStringLiteral(KVR_PYTHON_PATH),
                 {QStringLiteral(KVR_SOURCE_DIR "/tests/export/xlsx_dump.py"), book});
    QVERIFY(python.waitForFinished(30000));
    // If the script prints no valid JSON, each step of this chain yields an empty value, and the
    // failure shows up at the sheet name below.
    const QJsonObject sheet = QJsonDocument::fromJson(python.readAllStandardOutput())
                                  .object()
                                  .value(u"sheets"_s)
                                  .toArray()
                                  .first()
                                  .toObject();
    QCOMPARE(sheet.value(u"name"_s).toString(), u"نتیجه جستجو"_s);
    const QJsonObject cells = sheet.value(u"cells"_s).toObject();
    // A cell absent from the dump gives an invalid QVariant, which the last check uses to show
    // that nothing follows column F.
    const auto value = [&](const char *cell) {
        return cells.value(QLatin1StringView(cell)).toObject().value(u"value"_s).toVariant();
    };
    QCOMPARE(value("A2").toString(), u"تاریخ"_s);
    QCOMPARE(value("F2").toString(), u"مبلغ"_s);
    QCOMPARE(value("A3").toString(), u"1403/08/05"_s);
    // With titles on row 2, the second result is on row 4 of the sheet.
    QCOMPARE(value("D4").toString(), u"انتقال به صندوق"_s);
    QCOMPARE(value("F3").toDouble(), 600000.0);
    QCOMPARE(value("F4").toDouble(), 5000000.0);
    QVERIFY(!value("G3").isValid());
}

void TestTransactionSearchWindow::savedSearchRunsAgainFromTheMenuAndIsDeleted()
{
    m_shell.reset();
    StartedMainWindow started;
    QVERIFY(started.ready());
    seed(started.shell().db);
    MainWindow &main = started.window();
    TransactionSearchWindow *window = main.openSearchWindow();
    auto *text = window->findChild<QLineEdit *>(u"edtText"_s);
    // Typed with the Arabic ي, while row 3, the one found in the end, has the Persian letter: the
    // match works in this direction too.
    typeText(text, u"خريد"_s);
    window->findChild<QComboBox *>(u"cbType"_s)->setCurrentIndex(1);
    auto *from = window->findChild<SolarDateEdit *>(u"dtFrom"_s);
    from->setText(u"1403/08/02"_s);

    ModalWatchdog watchdog;
    // Saving asks for a name in a modal input dialog, which is filled in and accepted from here
    // while the click below is still in progress.
    watchdog.whenModal([](QWidget *modal) {
        auto *dialog = qobject_cast<QInputDialog *>(modal);
        QVERIFY(dialog);
        QCOMPARE(dialog->labelText(), TransactionSearchWindow::nameQuestion());
        dialog->setTextValue(u"خریدهای میوه"_s);
        dialog->accept();
    });
    QTest::mouseClick(window->findChild<QPushButton *>(u"btnSaveSearch"_s), Qt::LeftButton);
    QVERIFY(watchdog.fired());
    // Read from the store and not from the window, so this shows that the search has reached the
    // database. Its id is needed for the menu actions.
    const QList<SavedSearch> kept = SavedSearchStore::list(started.shell().db);
    QCOMPARE(kept.size(), 1);
    QCOMPARE(kept.first().name, u"خریدهای میوه"_s);

    // Cleared, then run again from the menu: the boxes and the rows come back.
    QTest::mouseClick(window->findChild<QPushButton *>(u"btnClearCriteria"_s), Qt::LeftButton);
    QVERIFY(text->text().isEmpty());
    auto *menu = main.findChild<QMenu *>(u"mnuSavedSearches"_s);
    QVERIFY(menu);
    // The menu is filled by a direct call, so the test need not open it on screen.
    main.fillSavedSearchesMenu(menu);
    // The object name of an action ends in the id of its search, which tells apart searches of the
    // same name.
    auto *run = menu->findChild<QAction *>(u"actSavedSearch"_s + kept.first().id);
    QVERIFY(run);
    QCOMPARE(run->text(), u"خریدهای میوه"_s);
    run->trigger();
    // The text returns exactly as it was typed, Arabic letter included; the letters are matched
    // alike only in the search.
    QCOMPARE(text->text(), u"خريد"_s);
    QCOMPARE(window->findChild<QComboBox *>(u"cbType"_s)->currentIndex(), 1);
    QCOMPARE(from->text(), std::optional<QString>(u"1403/08/02"_s));
    // Row 2 (1403/08/01) falls before the kept date.
    QCOMPARE(keys(window->grid()), QStringList{u"3"_s});

    // Deleting asks for confirmation first, so the Yes has to be waiting before the action is
    // triggered.
    MessageDlgRtlSeam::queueAnswer(MsgResult::Yes);
    auto *remove = menu->findChild<QAction *>(u"actDeleteSavedSearch"_s + kept.first().id);
    QVERIFY(remove);
    remove->trigger();
    QVERIFY(SavedSearchStore::list(started.shell().db).isEmpty());
    main.fillSavedSearchesMenu(menu);
    // Filling the menu again replaces its entries. With no search left, it holds a single disabled
    // one.
    QCOMPARE(menu->actions().size(), 1);
    QVERIFY(!menu->actions().first()->isEnabled());
}

void TestTransactionSearchWindow::showInLedgerOpensTheAccountAtTheDate()
{
    m_shell.reset();
    StartedMainWindow started;
    QVERIFY(started.ready());
    seed(started.shell().db);
    MainWindow &main = started.window();
    // The accounts were written after the main window had started, so the ledger has to load them
    // again before it can show account 2.
    main.ledger()->reloadAccounts();
    TransactionSearchWindow *window = main.openSearchWindow();
    auto *text = window->findChild<QLineEdit *>(u"edtText"_s);
    typeText(text, u"سیب"_s);
    QTest::keyClick(text, Qt::Key_Return);
    QCOMPARE(keys(window->grid()), QStringList{u"3"_s});
    // The button is pressed without choosing a row, which is why the search is narrowed to a
    // single result first.
    QTest::mouseClick(window->findChild<QPushButton *>(u"btnShowInLedger"_s), Qt::LeftButton);
    // The paying side, over the month of the row.
    QCOMPARE(main.ledger()->currentAccountId(), u"2"_s);
    bool shown = false;
    // Only the presence of the row matters, not its place, so the whole model is scanned for its
    // id.
    for (int row = 0; row < main.ledger()->model().rowCount(); ++row)
        shown = shown || main.ledger()->model().row(row).transId == 3;
    QVERIFY(shown);
}

void TestTransactionSearchWindow::ctrlFOpensTheSearchButNotInTheGrid()
{
    m_shell.reset();
    StartedMainWindow started;
    QVERIFY(started.ready());
    MainWindow &main = started.window();
    // Shortcuts are delivered in the active window only. No rows are seeded, as the outcome
    // depends on the focus alone.
    QVERIFY(showActive(&main));
    auto *grid = main.ledger()->findChild<SearchableTableView *>();
    QVERIFY(grid);

    // In the grid, Ctrl+F is the grid's own find.
    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_F, Qt::ControlModifier);
    QVERIFY(grid->findDialog() && grid->findDialog()->isVisible());
    // The search window must not exist yet, which also ensures that the one found below was made
    // by the second key press.
    QVERIFY(!main.findChild<TransactionSearchWindow *>());
    // Put away so that the find dialog cannot hold the focus when the next key is sent.
    grid->findDialog()->hide();

    // Anywhere else in the main window it opens the search.
    auto *elsewhere = main.ledger()->findChild<QComboBox *>();
    QVERIFY(elsewhere);
    elsewhere->setFocus();
    QTest::keyClick(elsewhere, Qt::Key_F, Qt::ControlModifier);
    auto *window = main.findChild<TransactionSearchWindow *>();
    QVERIFY(window && window->isVisible());
    QCOMPARE(window->windowTitle(), u"جستجوی تراکنش‌ها"_s);
}

// The include below has to carry this file's own name, as it brings in the moc code for the test
// class declared above.
QTEST_MAIN(TestTransactionSearchWindow)
#include "tst_transactionsearchwindow.moc"
