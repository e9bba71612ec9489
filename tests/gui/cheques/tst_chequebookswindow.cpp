/*
 * Tests the list of an account's cheque books and the editor behind it, against a database built
 * anew for each test. A typical test opens the list, picks account A through the real picker and
 * triggers New, Edit or Delete. The editor then runs as a modal window, so the steps inside it are
 * handed to a ModalWatchdog before the trigger; answers to message boxes are queued in advance in
 * the same way. The checks made on Save skip the list and show a ChequeBookEditor directly.
 * Results are read from the windows and, through ChequeBooks, from the stored books.
 */
#include "ChequeGuiFixture.h"
#include "core/cheques/ChequeBooks.h"
#include "forms/cheques/ChequeBookEditor.h"
#include "forms/cheques/ChequeBooksWindow.h"
#include "ui/AccountChooser.h"
#include "ui/EntryEdit.h"
#include "ui/SolarDateEdit.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>

namespace {
// The boxes of one open editor, looked up once by design name. The widgets belong to the editor,
// so the pointers are good only while it lives.
struct EditorControls
{
    explicit EditorControls(const QWidget *editor)
        : account(namedChild<QLabel>(editor, "lblAccName")),
          date(namedChild<SolarDateEdit>(editor, "edtCreateDate")),
          start(namedChild<EntryEdit>(editor, "edtStartNo")),
          quantity(namedChild<EntryEdit>(editor, "edtQty")), end(namedChild<EntryEdit>(editor, "edtEndNo"))
    {
    }

    // First number, quantity, last number: the order that the typed and completed columns of the
    // save checks use too.
    QStringList numbers() const { return {start->text(), quantity->text(), end->text()}; }

    QLabel *account;
    // The whole date control. The keyboard focus goes to the box inside it, reached with edit(),
    // which has the name edtDate.
    SolarDateEdit *date;
    EntryEdit *start;
    EntryEdit *quantity;
    EntryEdit *end;
};
} // namespace

// The cheque-book list and its editor driven as the user does: the account first, New only after
// it, the numbers completed on leaving their boxes and on Save, the checks with their focus, a
// failed save that keeps the input, and the delete with its question.
class TestChequeBooksWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void newWaitsForABankAccount();
    void newBookCompletedOnLeavingTheBoxes();
    void editFillsTheBookAndFindsItAgain();
    void saveCompletesThenChecks_data();
    void saveCompletesThenChecks();
    void failedSaveKeepsTheInput();
    void copyOfAStoredBookRefused();
    void deleteAsksFirst();

private:
    std::unique_ptr<ChequeGuiFixture> m_fixture;
};

void TestChequeBooksWindow::initTestCase()
{
    setUpApplicationLook(10);
}

void TestChequeBooksWindow::init()
{
    // A new household for each test function and each data row, so a dropped table or a deleted
    // book does not reach the next one.
    m_fixture = std::make_unique<ChequeGuiFixture>();
}

void TestChequeBooksWindow::cleanup()
{
    // Dropped here and not left to the next init(): the assignment there builds the new fixture
    // before it deletes an old one, and the old destructor would then clear the fixed clock the
    // new one had just set.
    m_fixture.reset();
}

void TestChequeBooksWindow::newWaitsForABankAccount()
{
    ChequeBooksWindow list(m_fixture->context);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    QCOMPARE(list.windowTitle(), QStringLiteral("دسته چک‌ها"));
    QCOMPARE(list.view()->rowCount(), 0);
    QVERIFY(!list.actionNew()->isEnabled());
    QVERIFY(!list.actionEdit()->isEnabled());
    QVERIFY(!list.actionDel()->isEnabled());

    // The picker offers the two bank accounts, not the landlord.
    ModalWatchdog watchdog;
    // Filled by the callback while the picker is open, so it must outlive the click below.
    int offered = 0;
    chooseAccountInPicker(watchdog, ChequeFixture::AccountA, &offered);
    list.accountBox()->chooseButton()->click();
    QVERIFY(watchdog.fired());
    QCOMPARE(offered, 2);
    QCOMPARE(list.accountBox()->chooseButton()->text(), QStringLiteral("بانک ملت"));
    QVERIFY(list.actionNew()->isEnabled());
    QCOMPARE(list.view()->rowCount(), 1);
    QCOMPARE(list.view()->currentRow().cells.at(1).text, QStringLiteral("301"));
    QVERIFY(list.actionEdit()->isEnabled());
}

void TestChequeBooksWindow::newBookCompletedOnLeavingTheBoxes()
{
    ChequeBooksWindow list(m_fixture->context);
    QVERIFY(openOnAccountA(list));

    ModalWatchdog watchdog;
    // A check that fails in here leaves only the callback, not the test function; the checks after
    // the trigger still run.
    watchdog.whenModal([](QWidget *modal) {
        auto *editor = qobject_cast<ChequeBookEditor *>(modal);
        QVERIFY(editor);
        const EditorControls controls(editor);
        QCOMPARE(editor->windowTitle(), QStringLiteral("دسته چک‌ها [ جدید ] "));
        QCOMPARE(controls.account->text(), QStringLiteral("بانک ملت"));
        QTRY_COMPARE(QApplication::focusWidget(), controls.date->edit());
        typeText(controls.date->edit(), QStringLiteral("1389/06/20"));
        // The last number and the quantity go in before the first number, so that the first is the
        // one left to work out: 350 - 50 + 1 = 301.
        controls.end->setFocus();
        typeText(controls.end, QStringLiteral("350"));
        controls.quantity->setFocus();
        typeText(controls.quantity, QStringLiteral("50"));
        // Leaving the quantity with the first number empty changes nothing; leaving the last
        // number with the quantity gives the first.
        controls.end->setFocus();
        QCOMPARE(controls.numbers(), (QStringList{"", "50", "350"}));
        controls.start->setFocus();
        QCOMPARE(controls.numbers(), (QStringList{"301", "50", "350"}));
        // A new first number and the quantity give the last.
        controls.start->selectAll();
        // The old text is selected, so the typing replaces 301. Leaving the box then gives 326 +
        // 50 - 1 = 375, although 350 was there: the last number gives way, not the quantity.
        typeText(controls.start, QStringLiteral("326"));
        controls.quantity->setFocus();
        QCOMPARE(controls.numbers(), (QStringList{"326", "50", "375"}));
        editor->actionSave()->trigger();
    });
    list.actionNew()->trigger();
    QVERIFY(watchdog.fired());

    QCOMPARE(list.view()->rowCount(), 2);
    // The new book has become the current row; its cells are date, first number, quantity and last
    // number.
    const ListRow row = list.view()->currentRow();
    QCOMPARE(row.cells.at(0).text, QStringLiteral("1389/06/20"));
    QCOMPARE(row.cells.at(1).text, QStringLiteral("326"));
    QCOMPARE(row.cells.at(2).text, QStringLiteral("50"));
    QCOMPARE(row.cells.at(3).text, QStringLiteral("375"));
}

void TestChequeBooksWindow::editFillsTheBookAndFindsItAgain()
{
    // A second book of 520 - 500 + 1 = 21 leaves, so that the list has another row it could
    // wrongly land on after the save.
    ChequeBooks::insertBook(
        m_fixture->db, ChequeFixture::AccountA,
        {QStringLiteral("1389/06/05"), {QStringLiteral("500"), QStringLiteral("21"), QStringLiteral("520")}});
    ChequeBooksWindow list(m_fixture->context);
    QVERIFY(openOnAccountA(list));
    QVERIFY(list.view()->locate(m_fixture->bookOfA));

    ModalWatchdog watchdog;
    watchdog.whenModal([](QWidget *modal) {
        auto *editor = qobject_cast<ChequeBookEditor *>(modal);
        QVERIFY(editor);
        const EditorControls controls(editor);
        QCOMPARE(editor->windowTitle(), QStringLiteral("دسته چک‌ها [ ویرایش ] "));
        QCOMPARE(controls.date->edit()->text(), QStringLiteral("1389/06/01"));
        QCOMPARE(controls.numbers(), (QStringList{"301", "25", "325"}));
        // No box is left here, so completing the quantity is up to Save: 350 - 301 + 1 = 50.
        controls.end->setText(QStringLiteral("350"));
        controls.quantity->clear();
        editor->actionSave()->trigger();
    });
    list.actionEdit()->trigger();
    QVERIFY(watchdog.fired());

    // The same key shows that the stored book was changed and that the list came back to it.
    QCOMPARE(list.view()->currentKey(), m_fixture->bookOfA);
    QCOMPARE(list.view()->currentRow().cells.at(2).text, QStringLiteral("50"));
    QCOMPARE(ChequeBooks::book(m_fixture->db, m_fixture->bookOfA).endNo, QStringLiteral("350"));
}

// Qt Test calls this before init(), so there is no fixture yet and the rows cannot use the
// database.
void TestChequeBooksWindow::saveCompletesThenChecks_data()
{
    QTest::addColumn<QString>("date");
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QStringList>("completed");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focused");

    // The numbers are completed even when the date stops the save.
    QTest::newRow("empty date") << QString() << QStringList{"500", "", "520"}
                                << QStringList{"500", "21", "520"} << ChequeBooks::CreateDateMissingMessage
                                << "edtDate";
    // One known number is not enough to work out the other two, so the boxes stay as typed.
    QTest::newRow("empty first") << "1389/06/20" << QStringList{"", "", "520"} << QStringList{"", "", "520"}
                                 << ChequeBooks::StartNoMissingMessage << "edtStartNo";
    QTest::newRow("empty last") << "1389/06/20" << QStringList{"500", "", ""} << QStringList{"500", "", ""}
                                << ChequeBooks::EndNoMissingMessage << "edtEndNo";
    // 500 - 520 + 1 is negative, so no quantity is filled in.
    QTest::newRow("last before first")
        << "1389/06/20" << QStringList{"520", "", "500"} << QStringList{"520", "", "500"}
        << ChequeBooks::EndBeforeStartMessage << "edtEndNo";
    // The eleven-digit last leaf is shown whole and refused with its reason, never cut to
    // 1000000001 and then called smaller than the first.
    QTest::newRow("last leaf past ten digits")
        << "1389/06/20" << QStringList{"9999999990", "25", ""}
        << QStringList{"9999999990", "25", "10000000014"}
        << ChequeBooks::endTooLongMessage(QStringLiteral("10000000014")) << "edtQty";
}

void TestChequeBooksWindow::saveCompletesThenChecks()
{
    QFETCH(QString, date);
    QFETCH(QStringList, typed);
    QFETCH(QStringList, completed);
    QFETCH(QString, message);
    QFETCH(QString, focused);

    ChequeBookEditor editor(m_fixture->context);
    // Account B has no books, so the empty list at the end shows that nothing was stored.
    editor.setBankAccount(ChequeFixture::AccountB, QStringLiteral("بانک صادرات"));
    const EditorControls controls(&editor);
    QVERIFY(showActive(&editor));
    controls.date->setText(date);
    // Set without moving the focus, so the numbers are completed by Save. For the long last leaf
    // that is 9999999990 + 25 - 1 = 10000000014.
    controls.start->setText(typed.at(0));
    controls.quantity->setText(typed.at(1));
    controls.end->setText(typed.at(2));

    MessageDlgRtlSeam::queueAnswer(MsgResult::Ok);
    editor.actionSave()->trigger();
    QCOMPARE(MessageDlgRtlSeam::shownTexts(), QStringList{message});
    QCOMPARE(controls.numbers(), completed);
    QTRY_COMPARE(focusedName(), focused);
    QVERIFY(editor.isVisible());
    QVERIFY(ChequeBooks::listBooks(m_fixture->db, ChequeFixture::AccountB).isEmpty());
}

void TestChequeBooksWindow::failedSaveKeepsTheInput()
{
    ChequeBookEditor editor(m_fixture->context);
    editor.setBankAccount(ChequeFixture::AccountB, QStringLiteral("بانک صادرات"));
    const EditorControls controls(&editor);
    QVERIFY(showActive(&editor));
    // With the table gone, the valid input below can fail only at the database.
    m_fixture->db.exec(QStringLiteral("DROP TABLE CheckBooks"));
    controls.date->setText(QStringLiteral("1389/06/20"));
    controls.start->setText(QStringLiteral("301"));
    controls.quantity->setText(QStringLiteral("25"));

    MessageDlgRtlSeam::queueAnswer(MsgResult::Ok);
    editor.actionSave()->trigger();
    QCOMPARE(MessageDlgRtlSeam::shownTexts(), QStringList{QStringLiteral("خطا در ذخیره اطلاعات دسته چک")});
    QVERIFY(editor.isVisible());
    QVERIFY(!editor.saved());
    // The last number was completed (301 + 25 - 1 = 325) before the save failed, and it stays in
    // its box with the rest.
    QCOMPARE(controls.numbers(), (QStringList{"301", "25", "325"}));
}

// Account A already has the book 301-325: the same leaves typed again are refused on the first
// number, and the editor stays open with what was typed.
void TestChequeBooksWindow::copyOfAStoredBookRefused()
{
    ChequeBookEditor editor(m_fixture->context);
    editor.setBankAccount(ChequeFixture::AccountA, QStringLiteral("بانک ملت"));
    const EditorControls controls(&editor);
    QVERIFY(showActive(&editor));
    // Not the stored book's date, 1389/06/01, so the refusal rests on the leaves alone.
    controls.date->setText(QStringLiteral("1389/07/01"));
    controls.start->setText(QStringLiteral("301"));
    controls.quantity->setText(QStringLiteral("25"));

    MessageDlgRtlSeam::queueAnswer(MsgResult::Ok);
    editor.actionSave()->trigger();
    QCOMPARE(MessageDlgRtlSeam::shownTexts(), QStringList{ChequeBooks::DuplicateBookMessage});
    QTRY_COMPARE(focusedName(), QStringLiteral("edtStartNo"));
    QVERIFY(editor.isVisible());
    QCOMPARE(controls.numbers(), (QStringList{"301", "25", "325"}));
    QCOMPARE(ChequeBooks::listBooks(m_fixture->db, ChequeFixture::AccountA).size(), 1);
}

void TestChequeBooksWindow::deleteAsksFirst()
{
    ChequeBooksWindow list(m_fixture->context);
    QVERIFY(openOnAccountA(list));

    MessageDlgRtlSeam::queueAnswer(MsgResult::No);
    list.actionDel()->trigger();
    QCOMPARE(list.view()->rowCount(), 1);

    MessageDlgRtlSeam::queueAnswer(MsgResult::Yes);
    list.actionDel()->trigger();
    // Both triggers asked, so the text stands twice; the record of messages was not reset in
    // between.
    QCOMPARE(MessageDlgRtlSeam::shownTexts(),
             (QStringList(2, QStringLiteral("آیا مایل به حذف رکورد جاری هستید؟"))));
    QCOMPARE(list.view()->rowCount(), 0);
    // No row is left to delete, but the account is still chosen, so a new book can be started.
    QVERIFY(!list.actionDel()->isEnabled());
    QVERIFY(list.actionNew()->isEnabled());
    QVERIFY(ChequeBooks::listBooks(m_fixture->db, ChequeFixture::AccountA).isEmpty());
}

// Makes a main() with a QApplication that runs the private slots. The class is declared in a .cpp,
// so its moc output has to be included below.
QTEST_MAIN(TestChequeBooksWindow)
#include "tst_chequebookswindow.moc"
