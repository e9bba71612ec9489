/*
 * Tests the accounts list and its editor together, from typed input down to the stored opening
 * balance and the transaction behind it. Where the list opens the editor, a ModalWatchdog holds
 * the steps to run while the dialog blocks the action; other tests build the editor directly.
 * EditorControls gathers the editor's fields by design name for both. Answers to message boxes are
 * queued before the step that raises them. Each test function, and each data row, gets a new
 * database from init.
 */
#include "ModalWatchdog.h"
#include "ReferenceGuiFixture.h"
#include "calendar/Clock.h"
#include "core/DataFolder.h"
#include "core/reference/Accounts.h"
#include "forms/reference/AccountsWindow.h"
#include "ui/AccountEditor.h"
#include "ui/EntryEdit.h"
#include "ui/RowView.h"
#include "ui/SolarDateEdit.h"

#include <QPushButton>
#include <QSqlQuery>

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextCursor>

namespace {
// The account editor's controls, found by their design names.
struct EditorControls
{
    // Finds the controls as soon as it is built, so the editor must already have made them; a
    // missing one ends the run with its name.
    explicit EditorControls(const AccountEditor *editor)
        : name(namedChild<EntryEdit>(editor, "edtName")), kind(namedChild<QComboBox>(editor, "cbAccType")),
          description(namedChild<QPlainTextEdit>(editor, "Memo1")),
          openingAmount(namedChild<EntryEdit>(editor, "edtRemain")),
          openingSide(namedChild<QComboBox>(editor, "cbRemainType")),
          openingDate(namedChild<SolarDateEdit>(editor, "edtRemainDate"))
    {
    }

    // The editor owns the controls, so these pointers hold only as long as it lives.
    EntryEdit *name;
    QComboBox *kind;
    QPlainTextEdit *description;
    EntryEdit *openingAmount;
    QComboBox *openingSide;
    // A composite control: the focus lands on its inner edit(), so tests type there and compare
    // with that.
    SolarDateEdit *openingDate;
};
} // namespace

// The accounts list with its editor: a new account with an opening balance, editing that
// finds its row again, the editor's checks, a failed save that keeps what was typed, and the
// refusal to delete an account in use.
class TestAccountsWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void newAccountWithOpeningBalance();
    void editFillsTheFormAndFindsTheRowAgain();
    void editorRefusesInvalidInput_data();
    void editorRefusesInvalidInput();
    void failedSaveKeepsTheEditorOpen();
    void enterMovesThroughTheFieldsToSave();
    void deleteRefusesInUseWithoutAsking();
    void openingBalanceDatedAndCleared();

private:
    std::unique_ptr<ReferenceGuiFixture> m_fixture;
};

void TestAccountsWindow::initTestCase()
{
    ReferenceGuiFixture::setUpApplication();
}

void TestAccountsWindow::init()
{
    m_fixture = std::make_unique<ReferenceGuiFixture>();
}

void TestAccountsWindow::cleanup()
{
    m_fixture.reset();
}

void TestAccountsWindow::newAccountWithOpeningBalance()
{
    AccountsWindow list(m_fixture->context);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    QCOMPARE(list.windowTitle(), QStringLiteral("طرف‌حساب‌ها"));
    // Without a row there is nothing to edit or delete, so both actions start disabled.
    QVERIFY(!list.actionEdit()->isEnabled());
    QVERIFY(!list.actionDel()->isEnabled());

    ModalWatchdog watchdog;
    watchdog.whenModal([](QWidget *modal) {
        auto *editor = qobject_cast<AccountEditor *>(modal);
        QVERIFY(editor);
        const EditorControls controls(editor);
        QCOMPARE(editor->windowTitle(), QStringLiteral("طرف‌حساب‌ها [ جدید ] "));
        QCOMPARE(controls.kind->currentText(), QStringLiteral("عمومی"));
        QCOMPARE(controls.openingSide->currentText(), QStringLiteral("مثبت - بدهکار"));
        typeText(controls.name, QStringLiteral("بانک ملی"));
        // Index 2 is the bank account; the list's text confirms it after the save.
        controls.kind->setCurrentIndex(2);
        controls.openingAmount->setFocus();
        typeText(controls.openingAmount, QStringLiteral("1500000"));
        // Takes the focus out of the amount box, so the grouped text is checked as the user sees
        // it after moving on: 1500000 reads 1,500,000.
        controls.openingSide->setFocus();
        QCOMPARE(controls.openingAmount->text(), QStringLiteral("1,500,000"));
        // The second side is the negative one, which comes back as opening.negative.
        controls.openingSide->setCurrentIndex(1);
        editor->actionSave()->trigger();
    });
    list.actionNew()->trigger();
    QVERIFY(watchdog.fired());

    QCOMPARE(list.view()->rowCount(), 1);
    QCOMPARE(list.view()->currentRow().cells.at(1).text, QStringLiteral("حساب بانکی"));
    QVERIFY(list.actionEdit()->isEnabled());
    const QString id = list.view()->currentKey();
    const Accounts::OpeningBalance opening = Accounts::openingBalance(m_fixture->db, id);
    QVERIFY(opening.exists);
    // The amount is kept without a sign; the side is told by the negative flag alone.
    QCOMPARE(opening.amount, 1500000.0);
    QVERIFY(opening.negative);
}

void TestAccountsWindow::editFillsTheFormAndFindsTheRowAgain()
{
    Database &db = m_fixture->db;
    Accounts::insertAccount(db, {QStringLiteral("صندوق"), {}, 1, 0, false});
    // A general account with an opening balance of 1,500,000 on the negative side, so the form has
    // a description, an amount and a side to fill in.
    const QString id =
        Accounts::insertAccount(db, {QStringLiteral("بدهی"), QStringLiteral("وام"), 0, 1500000, true});
    Accounts::insertAccount(db, {QStringLiteral("فروشگاه"), {}, 0, 0, false});

    AccountsWindow list(m_fixture->context);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    // In name order "بدهی" (ب) comes before "صندوق" (ص) and "فروشگاه" (ف).
    QCOMPARE(list.view()->currentKey(), id);
    QCOMPARE(list.view()->topLevelItem(1)->text(0), QStringLiteral("صندوق"));
    QVERIFY(list.view()->locate(id));

    ModalWatchdog watchdog;
    watchdog.whenModal([](QWidget *modal) {
        auto *editor = qobject_cast<AccountEditor *>(modal);
        QVERIFY(editor);
        const EditorControls controls(editor);
        QCOMPARE(editor->windowTitle(), QStringLiteral("طرف‌حساب‌ها [ ویرایش ] "));
        QCOMPARE(controls.name->text(), QStringLiteral("بدهی"));
        QCOMPARE(controls.description->toPlainText(), QStringLiteral("وام"));
        // Persian runs from the right edge of the box, as in the rest of the window.
        QTextCursor start(controls.description->document());
        // The start of the text lies in the right half of the box only if the line begins at the
        // right edge.
        QVERIFY(controls.description->cursorRect(start).x() > controls.description->viewport()->width() / 2);
        // An empty box has no Persian letters to take a direction from, so here the right edge has
        // to come from the box's own setting.
        controls.description->clear();
        QVERIFY(controls.description->cursorRect().x() > controls.description->viewport()->width() / 2);
        // Puts the description back, or the save would store an empty one.
        controls.description->setPlainText(QStringLiteral("وام"));
        QCOMPARE(controls.openingAmount->text(), QStringLiteral("1,500,000"));
        QCOMPARE(controls.openingSide->currentIndex(), 1);
        controls.name->setText(QStringLiteral("بدهی بانک"));
        editor->actionSave()->trigger();
    });
    list.actionEdit()->trigger();
    QVERIFY(watchdog.fired());

    // The name has changed, so the row must be found again by its key.
    QCOMPARE(list.view()->currentKey(), id);
    QCOMPARE(list.view()->currentRow().cells.at(0).text, QStringLiteral("بدهی بانک"));
    // The balance was not touched in the form, so the save must leave it as it was.
    QCOMPARE(Accounts::openingBalance(db, id).amount, 1500000.0);
}

// Qt Test runs the test below once for each row, with init and cleanup around each run.
void TestAccountsWindow::editorRefusesInvalidInput_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("descLength");
    QTest::addColumn<QString>("focused");
    QTest::addColumn<QString>("messageStart");

    QTest::newRow("empty name")
        << QString() << 0 << "edtName"
        << QStringLiteral("عنوان طرف‌حساب حتما باید وارد شده باشد");
    // The name is valid here, so the description of 201 letters is the one thing to refuse.
    QTest::newRow("long description")
        << QStringLiteral("صندوق") << 201 << "Memo1" << QStringLiteral("توضیحات");
}

void TestAccountsWindow::editorRefusesInvalidInput()
{
    QFETCH(QString, name);
    QFETCH(int, descLength);
    QFETCH(QString, focused);
    QFETCH(QString, messageStart);

    AccountEditor editor(m_fixture->context);
    const EditorControls controls(&editor);
    QVERIFY(showActive(&editor));
    controls.name->setText(name);
    // A length of 0 gives an empty description, which is accepted; the first row fails on its name
    // alone.
    controls.description->setPlainText(QString(descLength, u'ت'));
    // Neither row expects the focus on the kind box, so the focus check below proves that the
    // editor moved it to the faulty field.
    controls.kind->setFocus();

    MessageDlgRtlSeam::queueAnswer(MsgResult::Ok);
    editor.actionSave()->trigger();
    QCOMPARE(MessageDlgRtlSeam::shownTexts().size(), 1);
    // Only the beginning is compared, so a row need not hold the whole message.
    QVERIFY(MessageDlgRtlSeam::shownTexts().first().startsWith(messageStart));
    QCOMPARE(QApplication::focusWidget()->objectName(), focused);
    QVERIFY(editor.isVisible());
    QVERIFY(!editor.saved());
    QVERIFY(Accounts::listAccounts(m_fixture->db).isEmpty());
}

void TestAccountsWindow::failedSaveKeepsTheEditorOpen()
{
    AccountsWindow list(m_fixture->context);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    // Without its link table the opening balance cannot be written.
    m_fixture->db.exec(QStringLiteral("DROP TABLE PayeeTrans"));

    ModalWatchdog watchdog;
    watchdog.whenModal([this](QWidget *modal) {
        auto *editor = qobject_cast<AccountEditor *>(modal);
        QVERIFY(editor);
        const EditorControls controls(editor);
        typeText(controls.name, QStringLiteral("صندوق"));
        // The opening amount is what makes the save need the dropped table.
        controls.openingAmount->setText(QStringLiteral("500"));
        MessageDlgRtlSeam::queueAnswer(MsgResult::Ok);
        editor->actionSave()->trigger();
        QCOMPARE(MessageDlgRtlSeam::shownTexts(), QStringList{QStringLiteral("خطا در ذخیره اطلاعات")});
        QVERIFY(editor->isVisible());
        QVERIFY(!editor->saved());
        QCOMPARE(controls.name->text(), QStringLiteral("صندوق"));
        // The account's own table is intact, yet no account is left: the account and its opening
        // balance are saved together or not at all.
        QVERIFY(Accounts::listAccounts(m_fixture->db).isEmpty());
        // The refused save left the editor open, and the trigger of actionNew returns only when it
        // has closed.
        editor->actionCancel()->trigger();
    });
    list.actionNew()->trigger();
    QVERIFY(watchdog.fired());

    // One failed save must leave one line in the log, so the line breaks are counted.
    QFile log(dataFilePath(QStringLiteral("ErrorLog.log")));
    QVERIFY(log.open(QIODevice::ReadOnly));
    QCOMPARE(log.readAll().count('\n'), 1);
}

void TestAccountsWindow::enterMovesThroughTheFieldsToSave()
{
    AccountEditor editor(m_fixture->context);
    const EditorControls controls(&editor);
    QVERIFY(showActive(&editor));
    // The name has the focus on opening, so the walk starts there without a click.
    QCOMPARE(QApplication::focusWidget(), controls.name);

    QTest::keyClick(controls.name, Qt::Key_Return);
    QTRY_COMPARE(QApplication::focusWidget(), controls.kind);
    QTest::keyClick(controls.kind, Qt::Key_Return);
    // EditorControls has no field for the unit box, so it is known by its object name.
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("cbUnit"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), controls.description);
    // Here the focus is set by hand: the walk passes over the amount and goes on from the side box
    // to the date and the Save button.
    controls.openingSide->setFocus();
    QTest::keyClick(controls.openingSide, Qt::Key_Return);
    QTRY_COMPARE(QApplication::focusWidget(), controls.openingDate->edit());
    QTest::keyClick(controls.openingDate->edit(), Qt::Key_Return);
    QTRY_COMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("btnSave"));
    // Reaching the button must not press it; the save takes another Enter.
    QVERIFY(!editor.saved());
    QVERIFY(editor.isVisible());

    // Enter on the focused Save button presses it.
    typeText(controls.name, QStringLiteral("صندوق"));
    editor.saveButton()->setFocus();
    QTRY_VERIFY(editor.saveButton()->hasFocus());
    QTest::keyClick(editor.saveButton(), Qt::Key_Return);
    QVERIFY(editor.saved());
}

void TestAccountsWindow::deleteRefusesInUseWithoutAsking()
{
    Database &db = m_fixture->db;
    // The opening balance of 100 is stored as a transaction of its own, besides the one inserted
    // next.
    const QString used = Accounts::insertAccount(db, {QStringLiteral("صندوق"), {}, 1, 100, false});
    // Besides its opening balance, one transaction names it: that one keeps it in use.
    db.exec(
        QStringLiteral("INSERT INTO Transactions (TransTitle, TransDate, TransAmount, AccIDPayer, TransType) "
                       "VALUES ('x', '1403/01/01', 5, :id, '0')"),
        QVariantMap{{QStringLiteral(":id"), used.toInt()}});
    // Only its own opening balance: it goes with the account.
    const QString unused = Accounts::insertAccount(db, {QStringLiteral("فروشگاه"), {}, 0, 700, false});
    // Read while the account exists; after the delete nothing leads from the account to this
    // transaction.
    const QString openingOfUnused = Accounts::openingBalance(db, unused).transId;
    QVERIFY(!openingOfUnused.isEmpty());

    AccountsWindow list(m_fixture->context);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));

    // In use: refused at once, without the question first.
    QVERIFY(list.view()->locate(used));
    // Ok answers a plain notice. Had the list asked its question first, a second text would be
    // recorded and the comparison below would fail.
    MessageDlgRtlSeam::queueAnswer(MsgResult::Ok);
    list.actionDel()->trigger();
    // The text counts 1 although two transactions belong to the account: its own opening balance
    // is left out of the count.
    QCOMPARE(MessageDlgRtlSeam::shownTexts(),
             QStringList{
                 QStringLiteral("به دلیل استفاده شدن این رکورد در جداول دیگر، عملیات حذف امکان پذیر نیست!\n"
                                "هنوز 1 تراکنش از آن استفاده می‌کند.")});
    QCOMPARE(list.view()->rowCount(), 2);

    MessageDlgRtlSeam::reset();
    QVERIFY(list.view()->locate(unused));
    MessageDlgRtlSeam::queueAnswer(MsgResult::No);
    list.actionDel()->trigger();
    // The answer was No, so the row stays; the same delete answered with Yes removes it.
    QCOMPARE(list.view()->rowCount(), 2);

    MessageDlgRtlSeam::queueAnswer(MsgResult::Yes);
    list.actionDel()->trigger();
    QCOMPARE(list.view()->rowCount(), 1);
    // An account that is not found comes back with an empty payeeId.
    QVERIFY(Accounts::account(db, unused).payeeId.isEmpty());
    // Asks for that one transaction by key, since those of the account in use are still in the
    // table.
    QSqlQuery left = db.exec(QStringLiteral("SELECT Count(*) FROM Transactions WHERE TransId = :id"),
                             QVariantMap{{QStringLiteral(":id"), openingOfUnused.toInt()}});
    QVERIFY(left.next());
    QCOMPARE(left.value(0).toInt(), 0);
    // The focus is back on the list after the delete, so the keyboard can go on from there.
    QCOMPARE(list.focusWidget(), list.view());
}

void TestAccountsWindow::openingBalanceDatedAndCleared()
{
    // Today is 1403/05/15; the balance is dated before last year's transactions.
    Clock::setFixedNow(QDateTime(QDate(2024, 8, 5), QTime(9, 0)));
    Database &db = m_fixture->db;
    const QString id = Accounts::insertAccount(db, {QStringLiteral("صندوق"), {}, 1, 0, false});
    AccountEditor editor(m_fixture->context);
    // Mode and key come before show, so the editor opens on the stored account.
    editor.setEditMode(true);
    editor.setAccountId(id);
    const EditorControls controls(&editor);
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    // The account has no opening balance yet, so the box offers today's date.
    QCOMPARE(controls.openingDate->edit()->text(), QStringLiteral("1403/05/15"));
    controls.openingAmount->setText(QStringLiteral("250000"));
    controls.openingDate->setText(QStringLiteral("1402/01/01"));
    editor.actionSave()->trigger();
    QVERIFY(editor.saved());
    Accounts::OpeningBalance opening = Accounts::openingBalance(db, id);
    QVERIFY(opening.exists);
    QCOMPARE(opening.date, QStringLiteral("1402/01/01"));
    QCOMPARE(opening.amount, 250000.0);

    // Cleared: the opening transaction and its link are gone, not left behind the editor's back.
    AccountEditor again(m_fixture->context);
    again.setEditMode(true);
    again.setAccountId(id);
    const EditorControls second(&again);
    again.show();
    QVERIFY(QTest::qWaitForWindowExposed(&again));
    // Now a stored balance exists, and its date takes the place of today's.
    QCOMPARE(second.openingDate->edit()->text(), QStringLiteral("1402/01/01"));
    // An empty amount means no opening balance, so the save removes it and does not store a zero.
    second.openingAmount->clear();
    again.actionSave()->trigger();
    QVERIFY(again.saved());
    QVERIFY(!Accounts::openingBalance(db, id).exists);
    // opening was read before the second save, so it still holds the key of the removed
    // transaction.
    QSqlQuery left = db.exec(QStringLiteral("SELECT Count(*) FROM Transactions WHERE TransId = :id"),
                             QVariantMap{{QStringLiteral(":id"), opening.transId.toInt()}});
    QVERIFY(left.next());
    QCOMPARE(left.value(0).toInt(), 0);
    // cleanup in this class resets only the fixture, so the test lifts the pinned day itself.
    Clock::setFixedNow(QDateTime());
}

QTEST_MAIN(TestAccountsWindow)
#include "tst_accountswindow.moc"
