// The password question and the start-up check.
#include "ModalWatchdog.h"
#include "TestShell.h"

#include "core/security/PasswordHash.h"
#include "core/security/UserPrivate.h"
#include "db/DataHelpers.h"
#include "forms/security/StartupPassword.h"
#include "ui/MessageDlgRtl.h"
#include "ui/PasswordEntryDialog.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;

// Drives the password question on two levels: PasswordEntryDialog alone, and passStartupPassword()
// reading a UserPrivate row that a test has stored. That call does not return while its dialog is
// open, so a test has to arrange the answer first, with a ModalWatchdog or a timer. Message boxes
// go through MessageDlgRtlSeam, whose queued answers and recorded texts are shared by all tests
// and are therefore reset before and after each one.
class tst_PasswordEntry : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { setUpApplicationLook(); }
    void init() { MessageDlgRtlSeam::reset(); }
    void cleanup() { MessageDlgRtlSeam::reset(); }

    void startsWithoutAskingUnlessAsked_data();
    void startsWithoutAskingUnlessAsked();
    void dialogControls();
    void emptyApproveDoesNothing();
    void wrongThreeTimesThenRight();
    void cancelOrCloseBoxEndsTheStart_data();
    void cancelOrCloseBoxEndsTheStart();
    void plainValueOpensAndIsThenStoredHashed();
};

namespace {
const QString WrongPassword = u"کلمه عبور صحیح نمی‌باشد."_s;

// Searches by object name and gives null when the dialog has no such box, so a renamed box must be
// renamed here too.
QLineEdit *passwordBox(QWidget *dialog)
{
    return dialog->findChild<QLineEdit *>(u"edtPassword"_s);
}

// Binds both values as they are and hashes nothing: callers pass a hash or plain text, whichever
// the row is meant to hold.
void store(Database &db, const QString &check, const QString &pass)
{
    execSql(db, u"Insert Into UserPrivate (IsPasswordCheck, Pass) Values (?, ?)"_s, {check, pass});
}
} // namespace

void tst_PasswordEntry::startsWithoutAskingUnlessAsked_data()
{
    QTest::addColumn<bool>("row");
    QTest::addColumn<QString>("check");
    QTest::addColumn<QString>("pass");
    QTest::newRow("no row") << false << QString() << QString();
    // A password is present here, so the flag alone has to keep the question away.
    QTest::newRow("check 0") << true << u"0"_s << PasswordHash::hash(u"x"_s);
    QTest::newRow("check empty") << true << QString() << u"x"_s;
    // A row that asks but holds no password could never be answered.
    QTest::newRow("check 1, no password") << true << u"1"_s << QString();
}

void tst_PasswordEntry::startsWithoutAskingUnlessAsked()
{
    QFETCH(bool, row);
    QFETCH(QString, check);
    QFETCH(QString, pass);
    TestShell shell;
    if (row)
        store(shell.db, check, pass);
    // Any window that appeared would be closed here and counted.
    bool asked = false;
    // The timer can only fire while an event loop runs, which is what a modal dialog would start
    // inside passStartupPassword(). An unwanted question thus ends as a failed check and not as a
    // test that hangs.
    QTimer closer;
    connect(&closer, &QTimer::timeout, [&asked] {
        if (QWidget *modal = QApplication::activeModalWidget()) {
            asked = true;
            modal->close();
        }
    });
    closer.start(10);
    QVERIFY(passStartupPassword(shell.context));
    QVERIFY(!asked);
}

void tst_PasswordEntry::dialogControls()
{
    TestShell shell;
    PasswordEntryDialog dialog(shell.context);
    dialog.show();
    QCOMPARE(dialog.objectName(), u"frmEnteryForm"_s);
    QCOMPARE(dialog.windowTitle(), u"رمز عبور"_s);
    QCOMPARE(dialog.layoutDirection(), Qt::RightToLeft);
    QLineEdit *box = passwordBox(&dialog);
    QVERIFY(box);
    QCOMPARE(box->echoMode(), QLineEdit::Password);
    QCOMPARE(box->maxLength(), 30);
    // The masking character comes from the style, so the hint is asked for with the box itself as
    // the widget.
    QCOMPARE(box->style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter, nullptr, box), int(u'*'));
    auto *approve = dialog.findChild<QPushButton *>(u"BitBtn1"_s);
    QVERIFY(approve && approve->isDefault());
    QCOMPARE(approve->text(), u"تایید"_s);
    QCOMPARE(dialog.findChild<QPushButton *>(u"BitBtn2"_s)->text(), u"انصراف"_s);
    QCOMPARE(dialog.findChild<QWidget *>(u"Image1"_s)->size(), QSize(32, 32));
    QVERIFY(!dialog.accepted());
}

void tst_PasswordEntry::emptyApproveDoesNothing()
{
    TestShell shell;
    PasswordEntryDialog dialog(shell.context);
    // With a password set, an empty entry would count as a wrong one if it were compared; the
    // empty message list at the end shows that it is not.
    dialog.setStoredPassword(PasswordHash::hash(u"a"_s));
    dialog.show();
    QTest::keyClick(passwordBox(&dialog), Qt::Key_Return);
    dialog.actionApprove()->trigger();
    QVERIFY(dialog.isVisible());
    QVERIFY(!dialog.accepted());
    QVERIFY(MessageDlgRtlSeam::shownTexts().isEmpty());
}

// Enter approves from the box; a wrong password is said and its text selected, so that the next
// typing replaces it; there is no limit to the tries.
void tst_PasswordEntry::wrongThreeTimesThenRight()
{
    TestShell shell;
    store(shell.db, u"1"_s, PasswordHash::hash(u"درست"_s));
    ModalWatchdog watchdog;
    int tries = 0;
    // Runs while passStartupPassword() is still waiting below. A failed check in here leaves only
    // the lambda, so the count of tries is checked again outside.
    watchdog.whenModal([&tries](QWidget *modal) {
        QLineEdit *box = passwordBox(modal);
        QVERIFY(box);
        // Another word, the right password without its last letter, and the right one with its
        // last letter doubled: neither a beginning nor a longer text may pass.
        for (const QString &wrong : {u"غلط"_s, u"درس"_s, u"درستت"_s}) {
            // Queued before Enter is pressed, because the message box opens and is answered within
            // that key click.
            MessageDlgRtlSeam::queueAnswer(MsgResult::Ok);
            typeText(box, wrong);
            QTest::keyClick(box, Qt::Key_Return);
            ++tries;
            QVERIFY(modal->isVisible());
            QCOMPARE(box->selectedText(), box->text());
            // Two empty strings would also satisfy the comparison above, so a real selection is
            // asked for as well.
            QVERIFY(box->hasSelectedText());
        }
        // The selection is replaced by what comes next.
        typeText(box, u"درست"_s);
        QCOMPARE(box->text(), u"درست"_s);
        QTest::keyClick(box, Qt::Key_Return);
    });
    QVERIFY(passStartupPassword(shell.context));
    QCOMPARE(tries, 3);
    QCOMPARE(MessageDlgRtlSeam::shownTexts(), (QStringList{WrongPassword, WrongPassword, WrongPassword}));
}

void tst_PasswordEntry::cancelOrCloseBoxEndsTheStart_data()
{
    QTest::addColumn<bool>("closeBox");
    QTest::newRow("cancel") << false;
    QTest::newRow("close box") << true;
}

// passStartupPassword() runs before the main window is made or shown: false ends the program,
// and no other window has appeared.
void tst_PasswordEntry::cancelOrCloseBoxEndsTheStart()
{
    QFETCH(bool, closeBox);
    TestShell shell;
    store(shell.db, u"1"_s, PasswordHash::hash(u"a"_s));
    ModalWatchdog watchdog;
    // The right password is typed in both cases, so a false result can only come from the way the
    // dialog was left.
    watchdog.whenModal([closeBox](QWidget *modal) {
        auto *dialog = qobject_cast<PasswordEntryDialog *>(modal);
        QVERIFY(dialog);
        typeText(passwordBox(dialog), u"a"_s);
        if (closeBox)
            dialog->close();
        else
            dialog->actionCancel()->trigger();
    });
    QVERIFY(!passStartupPassword(shell.context));
    // The list also holds hidden windows, which may exist; only a visible one fails.
    for (QWidget *window : QApplication::topLevelWidgets())
        QVERIFY2(!window->isVisible(), qPrintable(window->metaObject()->className()));
}

void tst_PasswordEntry::plainValueOpensAndIsThenStoredHashed()
{
    TestShell shell;
    // Stored as plain text, unlike the rows of the other tests that ask.
    store(shell.db, u"1"_s, u"Old Pass"_s);
    ModalWatchdog watchdog;
    watchdog.whenModal([](QWidget *modal) {
        typeText(passwordBox(modal), u"Old Pass"_s);
        QTest::keyClick(passwordBox(modal), Qt::Key_Return);
    });
    QVERIFY(passStartupPassword(shell.context));
    // Read back after the start: the same password must now match a hash, the row must still ask,
    // and the count of 1 shows that it was replaced and not joined by a second.
    const UserPrivate::PasswordState state = UserPrivate::readState(shell.db);
    QVERIFY(PasswordHash::isHashed(state.pass));
    QVERIFY(PasswordHash::matches(state.pass, u"Old Pass"_s));
    QVERIFY(state.asksAtStartUp());
    QCOMPARE(selectScalar(shell.db, u"UserPrivate"_s, u"Count(*)"_s), u"1"_s);
}

QTEST_MAIN(tst_PasswordEntry)
#include "tst_passwordentry.moc"
