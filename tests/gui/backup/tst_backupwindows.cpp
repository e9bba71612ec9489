/*
 * Drives the backup, restore, exit and delete-all dialogs through their real widgets and checks
 * the messages shown, the files written and the database afterwards. Each test gets a new
 * TestShell with filled tables and a fixed clock. Message boxes are answered from a queue that
 * must be filled, in the order the boxes appear, before the action that opens them. Other modal
 * windows block the test's own call, so a ModalWatchdog is armed first and works on the window
 * from inside that call. Restore tests archive the data, damage the live copy and then look for
 * its return.
 */
#include "../../core/backup/BackupFixture.h"
#include "ModalWatchdog.h"
#include "TestShell.h"
#include "app/MainWindow.h"
#include "calendar/Clock.h"
#include "core/DataFolder.h"
#include "core/InstanceLock.h"
#include "core/Settings.h"
#include "core/backup/BackupArchive.h"
#include "core/backup/BackupRestore.h"
#include "core/backup/BackupWriter.h"
#include "core/backup/RestoreSnapshot.h"
#include "forms/backup/BackupExitQuestion.h"
#include "forms/backup/BackupWindow.h"
#include "forms/backup/ProcessWindow.h"
#include "forms/backup/RestoreCommand.h"
#include "forms/backup/TransactionsClearingCommand.h"
#include "ui/MessageDlgRtl.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

// The backup window, the restore with its questions and progress window, the exit question and
// deleting all transactions, driven as a user would.
class TestBackupWindows : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void backupIntoARememberedPersianFolder();
    void startWaitsForAFolder();
    void failedBackupIsReported();
    void passwordsMustMatch();
    void restoreAsksFirst_data();
    void restoreAsksFirst();
    void restoreAsksAboutTheStartupPassword_data();
    void restoreAsksAboutTheStartupPassword();
    void badArchiveIsNamedAndNothingAsked();
    void restoreDialogWritesPathsLeftToRight();
    void ownPasswordIsAskedFor();
    void progressWindowCannotBeClosed();
    void exitQuestion_data();
    void exitQuestion();
    void deletingAllTransactions_data();
    void deletingAllTransactions();
    void menuItemsAreWired();
    void screenshots();

private:
    QString makeArchive(const QString &password = {});
    qint64 count(const QString &table);

    std::unique_ptr<TestShell> m_shell;
};

void TestBackupWindows::initTestCase()
{
    setUpApplicationLook();
}

// Runs before every test and every data row, so no row sees the tables, answers or settings
// another one left. The tests count on the fill to leave rows in Payees, Transactions and
// PayeeTrans.
void TestBackupWindows::init()
{
    m_shell = std::make_unique<TestShell>();
    MessageDlgRtlSeam::reset();
    // Archive names are built from the current time, so a fixed clock is what lets a test expect
    // an exact file name.
    Clock::setFixedNow(QDateTime(QDate(2024, 10, 6), QTime(14, 30, 5)));
    BackupFixture::fillEveryTable(m_shell->db, 3);
}

// The clock and the message queue are reached through static calls and do not go away with the
// shell, so they are put back separately.
void TestBackupWindows::cleanup()
{
    Clock::setFixedNow({});
    MessageDlgRtlSeam::reset();
    m_shell.reset();
}

// Archives the database as it is at the moment of the call, so a test must make this call before
// it deletes or alters rows. An empty password leaves the archive without one of its own.
QString TestBackupWindows::makeArchive(const QString &password)
{
    const QString folder = m_shell->env.filePath(QStringLiteral("archives"));
    QDir().mkpath(folder);
    return BackupWriter::create(m_shell->db, {folder, {}, password}).archivePath;
}

// Gives -1 when the query returns no row, which keeps a failed count apart from an empty table.
// The table name is pasted into the SQL, so pass only fixed names.
qint64 TestBackupWindows::count(const QString &table)
{
    QSqlQuery query = m_shell->db.exec(QStringLiteral("SELECT Count(*) FROM \"%1\"").arg(table));
    return query.next() ? query.value(0).toLongLong() : -1;
}

// Follows one backup from the remembered folder to the finished archive and reads the archive back
// to see that the description arrived.
void TestBackupWindows::backupIntoARememberedPersianFolder()
{
    const QString folder = m_shell->env.filePath(QStringLiteral("پشتیبان ماهانه"));
    QDir().mkpath(folder);
    // Stored before the window is built, because the window fills its folder box and ticks its
    // check box from this setting.
    Settings::setValue(Settings::Key::BackupFolder, folder);
    BackupWindow window(m_shell->context);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.windowTitle(), QStringLiteral("ارسال اطلاعات"));
    QCOMPARE(window.findChild<QLineEdit *>(QStringLiteral("DirectoryEdit1"))->text(), folder);
    QVERIFY(window.findChild<QCheckBox *>(QStringLiteral("CheckBox1"))->isChecked());
    auto *memo = window.findChild<QPlainTextEdit *>(QStringLiteral("Memo1"));
    QCOMPARE(memo->toPlainText(), QStringLiteral("نسخه پشتیبان"));
    // Persian folder names work: the old warning against them is gone.
    for (const QLabel *label : window.findChildren<QLabel *>())
        QVERIFY(!label->text().contains(QStringLiteral("نباید فارسی باشد")));
    // 1200 characters are offered and the memo cuts them to its limit. The archive's comment, read
    // back at the end, holds 1000, so 200 are dropped here and none later.
    memo->setPlainText(QString(1200, u'ش'));
    QCOMPARE(memo->toPlainText().size(), BackupWindow::DescriptionMaxLength);

    // Queued before the click, because the backup and its closing message both run inside
    // mouseClick(); when it returns, the results can be checked at once.
    MessageDlgRtlSeam::queueAnswer(MsgResult::Ok);
    auto *start = window.findChild<QPushButton *>(QStringLiteral("btnStart"));
    QVERIFY(start->isEnabled());
    QTest::mouseClick(start, Qt::LeftButton);
    const QString archive = folder + QStringLiteral("/B030715-143005.brf.zip");
    // The name is the fixed clock in the Solar Hijri calendar: 6 October 2024 is 1403/07/15,
    // giving 030715, and 14:30:05 gives 143005. In the message, U+2066 and U+2069 are the Unicode
    // marks that open and close a left-to-right run.
    QCOMPARE(window.archivePath(), archive);
    // The archive's own name, its path kept in left-to-right order inside the Persian text.
    QCOMPARE(MessageDlgRtlSeam::shownTexts(),
             QStringList{QStringLiteral("نسخه پشتیبان با موفقیت دریافت شد.\nنام فایل: ") + QChar(0x2066) +
                         archive + QChar(0x2069)});
    QCOMPARE(window.result(), int(QDialog::Accepted));
    // The bar ends at the number of tables, so its progress is counted in tables.
    QCOMPARE(window.findChild<QProgressBar *>(QStringLiteral("ProgressBar1"))->value(),
             m_shell->db.tableNames().size());
    // No password was typed in the window, and such an archive opens with the database password
    // from the settings.
    const BackupArchive::Entry entry =
        BackupArchive::readBackupEntry(archive, {Settings::value(Settings::Key::databasePassword)});
    QCOMPARE(entry.status, BackupArchive::Entry::Status::Ok);
    QCOMPARE(entry.comment, QString(1000, u'ش'));
}

// With no folder remembered the window opens with the start button off and the check box clear.
// Filling in the folder is enough to enable the button.
void TestBackupWindows::startWaitsForAFolder()
{
    BackupWindow window(m_shell->context);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *start = window.findChild<QPushButton *>(QStringLiteral("btnStart"));
    auto *remember = window.findChild<QCheckBox *>(QStringLiteral("CheckBox1"));
    QVERIFY(!start->isEnabled());
    QVERIFY(!remember->isChecked());
    const QString folder = m_shell->env.filePath(QStringLiteral("b"));
    QDir().mkpath(folder);
    window.findChild<QLineEdit *>(QStringLiteral("DirectoryEdit1"))->setText(folder);
    QVERIFY(start->isEnabled());
    remember->setChecked(true);
    MessageDlgRtlSeam::queueAnswer(MsgResult::Ok);
    QTest::mouseClick(start, Qt::LeftButton);
    // Read only after the backup has run with the box ticked; the setting was empty when the
    // window opened.
    QCOMPARE(Settings::stored(Settings::Key::BackupFolder), folder);
}

// A failed backup must leave the window usable: the cause is shown and logged, the typed text
// stays, and a second try in the same window succeeds.
void TestBackupWindows::failedBackupIsReported()
{
    BackupWindow window(m_shell->context);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The path is only composed here. The folder is left uncreated so that the first click fails,
    // and is made later for the second one.
    const QString folder = m_shell->env.filePath(QStringLiteral("nowhere"));
    window.findChild<QLineEdit *>(QStringLiteral("DirectoryEdit1"))->setText(folder);
    window.findChild<QPlainTextEdit *>(QStringLiteral("Memo1"))->setPlainText(QStringLiteral("ماه مهر"));
    auto *start = window.findChild<QPushButton *>(QStringLiteral("btnStart"));
    MessageDlgRtlSeam::queueAnswer(MsgResult::Ok);
    QTest::mouseClick(start, Qt::LeftButton);
    // The cause under the old words, and the window still open with what was typed.
    QCOMPARE(MessageDlgRtlSeam::shownTexts(),
             QStringList{BackupWindow::FailureMessage + QStringLiteral("\nپوشه «") + QChar(0x2066) + folder +
                         QChar(0x2069) + QStringLiteral("» وجود ندارد.")});
    QVERIFY(window.isVisible());
    QVERIFY(window.archivePath().isEmpty());
    QVERIFY(start->isEnabled());
    // The log must name the folder too, so that the cause can still be found after the message box
    // is closed.
    QFile log(ErrorReporter::logFilePath());
    QVERIFY(log.open(QIODevice::ReadOnly));
    QVERIFY(QString::fromUtf8(log.readAll()).contains(QStringLiteral("nowhere")));

    // Once the folder is there, the same window writes the backup.
    QVERIFY(QDir().mkpath(folder));
    // The first answer was used up by the failure message, so the success message needs one of its
    // own.
    MessageDlgRtlSeam::queueAnswer(MsgResult::Ok);
    QTest::mouseClick(start, Qt::LeftButton);
    QCOMPARE(window.result(), int(QDialog::Accepted));
    // The description was typed before the failure and not again, so finding it in the archive
    // shows that the window kept it.
    QCOMPARE(BackupArchive::readBackupEntry(window.archivePath(),
                                            {Settings::value(Settings::Key::databasePassword)})
                 .comment,
             QStringLiteral("ماه مهر"));
}

// The two entries differ in their last letter only. The folder must still be empty afterwards,
// which shows that the comparison comes before any file is written.
void TestBackupWindows::passwordsMustMatch()
{
    BackupWindow window(m_shell->context);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QString folder = m_shell->env.filePath(QStringLiteral("b"));
    QDir().mkpath(folder);
    window.findChild<QLineEdit *>(QStringLiteral("DirectoryEdit1"))->setText(folder);
    window.findChild<QLineEdit *>(QStringLiteral("edtPassword"))->setText(QStringLiteral("abc"));
    window.findChild<QLineEdit *>(QStringLiteral("edtPasswordAgain"))->setText(QStringLiteral("abd"));
    MessageDlgRtlSeam::queueAnswer(MsgResult::Ok);
    QTest::mouseClick(window.findChild<QPushButton *>(QStringLiteral("btnStart")), Qt::LeftButton);
    QCOMPARE(MessageDlgRtlSeam::shownTexts(), QStringList{BackupWindow::PasswordMismatchMessage});
    QVERIFY(QDir(folder).isEmpty());
    QVERIFY(window.isVisible());
}

void TestBackupWindows::restoreAsksFirst_data()
{
    QTest::addColumn<MsgResult>("answer");
    QTest::addColumn<bool>("restored");
    QTest::newRow("yes") << MsgResult::Yes << true;
    QTest::newRow("no") << MsgResult::No << false;
}

// Payees is emptied after the archive is made, so rows in it at the end can only have come from
// the restore. Answering no must leave it empty and take no snapshot.
void TestBackupWindows::restoreAsksFirst()
{
    QFETCH(MsgResult, answer);
    QFETCH(bool, restored);
    const QString archive = makeArchive();
    m_shell->db.exec(QStringLiteral("DELETE FROM Payees"));
    MessageDlgRtlSeam::queueAnswer(answer);
    // The second box, the success message, appears only after a yes. Queuing its answer for the
    // other row would leave an answer that no box takes.
    if (restored)
        MessageDlgRtlSeam::queueAnswer(MsgResult::Ok);
    QCOMPARE(RestoreCommand::restoreFrom(m_shell->context, nullptr, archive), restored);
    const QStringList snapshots = RestoreSnapshot::list(m_shell->db);
    QCOMPARE(snapshots.size(), restored ? 1 : 0);
    QStringList expected{BackupRestore::ConfirmMessage};
    // The success names the snapshot of the data as it was, its path left to right.
    if (restored)
        expected << BackupRestore::SuccessMessage +
                        QStringLiteral("\nاطلاعات پیش از دریافت در این فایل نگه داشته شد: ") + QChar(0x2066) +
                        QDir(RestoreSnapshot::folder(m_shell->db)).filePath(snapshots.value(0)) +
                        QChar(0x2069);
    QCOMPARE(MessageDlgRtlSeam::shownTexts(), expected);
    QCOMPARE(count(QStringLiteral("Payees")) > 0, restored);
}

// Each row pairs the answer to the password question with the Pass value expected in the database
// afterwards. Cancel ends with the current value because the whole restore is dropped, not because
// the password was kept during one.
void TestBackupWindows::restoreAsksAboutTheStartupPassword_data()
{
    QTest::addColumn<MsgResult>("answer");
    QTest::addColumn<QString>("pass"); // stored afterwards
    QTest::newRow("keep the current one") << MsgResult::Yes << QStringLiteral("current-hash");
    QTest::newRow("take the archive's") << MsgResult::No << QStringLiteral("archive-hash");
    QTest::newRow("cancel") << MsgResult::Cancel << QStringLiteral("current-hash");
}

// Gives the archive and the live database different startup passwords, so that the value left in
// UserPrivate tells which of the two won.
void TestBackupWindows::restoreAsksAboutTheStartupPassword()
{
    QFETCH(MsgResult, answer);
    QFETCH(QString, pass);
    // The fixture's rows are replaced by a single one with the password check on. In
    // restoreAsksFirst() those fixture rows bring up no password question, so this test needs a
    // row that does.
    m_shell->db.exec(QStringLiteral("DELETE FROM UserPrivate"));
    m_shell->db.exec(
        QStringLiteral("INSERT INTO UserPrivate (IsPasswordCheck, Pass) VALUES ('1', 'archive-hash')"));
    const QString archive = makeArchive();
    m_shell->db.exec(QStringLiteral("UPDATE UserPrivate SET Pass = 'current-hash'"));
    m_shell->db.exec(QStringLiteral("DELETE FROM Payees"));
    const bool restored = answer != MsgResult::Cancel;
    // The answers follow the order of the boxes: the confirmation, the password question, then the
    // success message if the restore went ahead.
    MessageDlgRtlSeam::queueAnswer(MsgResult::Yes);
    MessageDlgRtlSeam::queueAnswer(answer);
    if (restored)
        MessageDlgRtlSeam::queueAnswer(MsgResult::Ok);
    QCOMPARE(RestoreCommand::restoreFrom(m_shell->context, nullptr, archive), restored);
    // The notice and the question share one box, joined by a line break, so they count as one
    // shown text and use up one answer.
    QStringList expected{BackupRestore::ConfirmMessage, BackupRestore::ArchiveHasPasswordNotice + u'\n' +
                                                            BackupRestore::KeepPasswordQuestion};
    const QStringList snapshots = RestoreSnapshot::list(m_shell->db);
    if (restored)
        expected << BackupRestore::SuccessMessage +
                        QStringLiteral("\nاطلاعات پیش از دریافت در این فایل نگه داشته شد: ") + QChar(0x2066) +
                        QDir(RestoreSnapshot::folder(m_shell->db)).filePath(snapshots.value(0)) +
                        QChar(0x2069);
    QCOMPARE(MessageDlgRtlSeam::shownTexts(), expected);
    QCOMPARE(count(QStringLiteral("Payees")) > 0, restored);
    // One row exactly: a second would mean that the archive's row was added beside the current one
    // instead of a choice being made between them.
    QSqlQuery stored = m_shell->db.exec(QStringLiteral("SELECT Pass FROM UserPrivate"));
    QVERIFY(stored.next());
    QCOMPARE(stored.value(0).toString(), pass);
    QVERIFY(!stored.next());
}

// The file dialog of the restore: its filter in Persian, its folder and file name boxes left to
// right in the right-to-left dialog; the archive chosen in it is restored.
void TestBackupWindows::restoreDialogWritesPathsLeftToRight()
{
    const QString archive = makeArchive();
    m_shell->db.exec(QStringLiteral("DELETE FROM Payees"));
    MessageDlgRtlSeam::queueAnswer(MsgResult::Yes);
    MessageDlgRtlSeam::queueAnswer(MsgResult::Ok);
    ModalWatchdog watchdog;
    // This runs while chooseAndRestore() is blocked in the file dialog. A failed QVERIFY or
    // QCOMPARE in here returns from the lambda only, not from the test.
    watchdog.whenModal([&archive](QWidget *modal) {
        auto *dialog = qobject_cast<QFileDialog *>(modal);
        QVERIFY(dialog);
        QCOMPARE(dialog->nameFilters(), QStringList{QStringLiteral("پرونده پشتیبان (*.zip)")});
        QCOMPARE(dialog->layoutDirection(), Qt::RightToLeft);
        // These are the object names Qt gives the boxes of its own file dialog. They can be found
        // only while the restore uses that dialog and not the platform's native one.
        for (const char *name : {"lookInCombo", "fileNameEdit"}) {
            auto *box = dialog->findChild<QWidget *>(QLatin1String(name));
            QVERIFY2(box, name);
            QCOMPARE(box->layoutDirection(), Qt::LeftToRight);
        }
        // Typed as a user would: the folder listing loads in the background, so a selection
        // made in it before that would be lost.
        dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(archive);
        QTest::keyClick(dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")), Qt::Key_Return);
    });
    QVERIFY(RestoreCommand::chooseAndRestore(m_shell->context, nullptr));
    // Without this check, a dialog that never opened would let all the checks inside the lambda go
    // unrun unnoticed.
    QVERIFY(watchdog.fired());
    QVERIFY(count(QStringLiteral("Payees")) > 0);
}

// A file that is not a zip must be refused before the confirmation. The refusal is the only text
// expected, and a dump of the database must be the same before and after.
void TestBackupWindows::badArchiveIsNamedAndNothingAsked()
{
    const QString path = m_shell->env.filePath(QStringLiteral("bad.zip"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("not a zip at all");
    // Closing flushes the text to disk; the restore opens the file by its path and would otherwise
    // find it still empty.
    file.close();
    const QStringList before = BackupFixture::dump(m_shell->db);
    MessageDlgRtlSeam::queueAnswer(MsgResult::Ok);
    QVERIFY(!RestoreCommand::restoreFrom(m_shell->context, nullptr, path));
    QCOMPARE(MessageDlgRtlSeam::shownTexts(),
             QStringList{BackupRestore::RefusedMessage + u'\n' +
                         BackupArchive::statusMessage(BackupArchive::Entry::Status::NotZip)});
    QCOMPARE(BackupFixture::dump(m_shell->db), before);
}

// The archive has its own password, which the one in the settings does not open, so the restore
// has to ask. Persian letters and digits in it also show that non-ASCII passwords work from
// writing to reading.
void TestBackupWindows::ownPasswordIsAskedFor()
{
    const QString archive = makeArchive(QStringLiteral("رمز ۱۴۰۳"));
    m_shell->db.exec(QStringLiteral("DELETE FROM Payees"));
    ModalWatchdog watchdog;
    // The password prompt is a QInputDialog and does not take its answer from the message queue,
    // so the watchdog fills it in and accepts it. The two queued answers are for the confirmation
    // and the success message.
    watchdog.whenModal([](QWidget *modal) {
        auto *dialog = qobject_cast<QInputDialog *>(modal);
        QVERIFY(dialog);
        QCOMPARE(dialog->objectName(), QStringLiteral("dlgBackupPassword"));
        QCOMPARE(dialog->labelText(), RestoreCommand::PasswordPrompt);
        dialog->setTextValue(QStringLiteral("رمز ۱۴۰۳"));
        dialog->accept();
    });
    MessageDlgRtlSeam::queueAnswer(MsgResult::Yes);
    MessageDlgRtlSeam::queueAnswer(MsgResult::Ok);
    QVERIFY(RestoreCommand::restoreFrom(m_shell->context, nullptr, archive));
    QVERIFY(watchdog.fired());
    QVERIFY(count(QStringLiteral("Payees")) > 0);
}

// Having no close button is not enough: Escape and a direct close() call must be ignored as well,
// so that the window stays up while a restore is running.
void TestBackupWindows::progressWindowCannotBeClosed()
{
    ProcessWindow window(RestoreCommand::ProgressCaption, RestoreCommand::ProgressText);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(window.windowFlags() & Qt::WindowStaysOnTopHint);
    QVERIFY(!(window.windowFlags() & Qt::WindowCloseButtonHint));
    QTest::keyClick(&window, Qt::Key_Escape);
    window.close();
    QVERIFY(window.isVisible());
    window.showProgress(1500, 4200);
    QCOMPARE(window.progressText(), QStringLiteral("1500 از 4200"));
}

// The answers column holds the replies to all message boxes in turn, not only to the exit
// question. In "yes backs up, then closes" the Yes answers the question and the Ok the backup's
// success message, so the question itself is counted once.
void TestBackupWindows::exitQuestion_data()
{
    QTest::addColumn<bool>("remind");
    QTest::addColumn<QList<MsgResult>>("answers");
    QTest::addColumn<bool>("backUp"); // in the backup window: write a backup, or close it
    QTest::addColumn<bool>("closes");
    QTest::addColumn<int>("questions");
    QTest::newRow("off: no question") << false << QList<MsgResult>{} << false << true << 0;
    QTest::newRow("cancel keeps it open")
        << true << QList<MsgResult>{MsgResult::Cancel} << false << false << 1;
    QTest::newRow("no closes") << true << QList<MsgResult>{MsgResult::No} << false << true << 1;
    QTest::newRow("yes backs up, then closes")
        << true << QList<MsgResult>{MsgResult::Yes, MsgResult::Ok} << true << true << 1;
    // No backup was written: the question comes again instead of closing without one.
    QTest::newRow("yes, window closed, asked again: no")
        << true << QList<MsgResult>{MsgResult::Yes, MsgResult::No} << false << true << 2;
    QTest::newRow("yes, window closed, asked again: cancel")
        << true << QList<MsgResult>{MsgResult::Yes, MsgResult::Cancel} << false << false << 2;
}

// Runs the exit question with the scripted answers and checks whether the program may close, how
// often it asked and whether a backup was written.
void TestBackupWindows::exitQuestion()
{
    QFETCH(bool, remind);
    QFETCH(QList<MsgResult>, answers);
    QFETCH(bool, backUp);
    QFETCH(bool, closes);
    QFETCH(int, questions);
    m_shell->preferences.remindBackup = remind;
    for (MsgResult answer : answers)
        MessageDlgRtlSeam::queueAnswer(answer);
    const QString folder = m_shell->env.filePath(QStringLiteral("exit"));
    QVERIFY(QDir().mkpath(folder));
    ModalWatchdog watchdog;
    // The backup window opens only if the first answer is yes. For the row without answers,
    // value(0) gives a default MsgResult where at(0) would be out of range.
    const bool windowShown = answers.value(0) == MsgResult::Yes;
    if (windowShown) {
        watchdog.whenModal([backUp, folder](QWidget *modal) {
            QCOMPARE(modal->objectName(), QStringLiteral("frmExport"));
            // Closing the window without a backup sends the user back to the exit question, which
            // takes the next queued answer.
            if (!backUp) {
                modal->close();
                return;
            }
            modal->findChild<QLineEdit *>(QStringLiteral("DirectoryEdit1"))->setText(folder);
            QTest::mouseClick(modal->findChild<QPushButton *>(QStringLiteral("btnStart")), Qt::LeftButton);
        });
    }
    QCOMPARE(askBackupBeforeExit(m_shell->context, nullptr), closes);
    QCOMPARE(watchdog.fired(), windowShown);
    // Counts this one text instead of comparing the whole list, because the backup's success
    // message is among the shown texts too.
    QCOMPARE(MessageDlgRtlSeam::shownTexts().count(BackupExitQuestionText), questions);
    QCOMPARE(QDir(folder).isEmpty(), !backUp);
}

// MsgResult::None in the second column stands for a second question that is not asked; the test
// then neither queues an answer nor expects the warning text.
void TestBackupWindows::deletingAllTransactions_data()
{
    QTest::addColumn<MsgResult>("first");
    QTest::addColumn<MsgResult>("second");
    QTest::addColumn<bool>("deleted");
    QTest::newRow("no") << MsgResult::No << MsgResult::None << false;
    QTest::newRow("yes, then no") << MsgResult::Yes << MsgResult::No << false;
    QTest::newRow("yes, yes") << MsgResult::Yes << MsgResult::Yes << true;
}

// Deletion needs two yes answers. It empties Transactions and PayeeTrans but must leave the number
// of payees as it was.
void TestBackupWindows::deletingAllTransactions()
{
    QFETCH(MsgResult, first);
    QFETCH(MsgResult, second);
    QFETCH(bool, deleted);
    const qint64 transactions = count(QStringLiteral("Transactions"));
    const qint64 payees = count(QStringLiteral("Payees"));
    // Both tables must hold rows at the start, or finding them empty at the end would prove
    // nothing.
    QVERIFY(transactions > 0 && count(QStringLiteral("PayeeTrans")) > 0);
    MessageDlgRtlSeam::queueAnswer(first);
    if (second != MsgResult::None)
        MessageDlgRtlSeam::queueAnswer(second);
    if (deleted)
        MessageDlgRtlSeam::queueAnswer(MsgResult::Ok);
    QCOMPARE(TransactionsClearingCommand::run(m_shell->context), deleted);
    // A snapshot only when the user said yes twice, and the user is told where it is.
    const QStringList snapshots = RestoreSnapshot::list(m_shell->db);
    QCOMPARE(snapshots.size(), deleted ? 1 : 0);
    // The expected texts grow with the answers: one for "no", two for "yes, then no", and three
    // for "yes, yes", the last of which names the snapshot file.
    QStringList asked{TransactionsClearingCommand::Question};
    if (second != MsgResult::None)
        asked << TransactionsClearingCommand::Warning;
    if (deleted)
        asked << TransactionsClearingCommand::doneText(
            QDir(RestoreSnapshot::folder(m_shell->db)).filePath(snapshots.value(0)));
    QCOMPARE(MessageDlgRtlSeam::shownTexts(), asked);
    QCOMPARE(count(QStringLiteral("Transactions")), deleted ? 0 : transactions);
    QCOMPARE(count(QStringLiteral("PayeeTrans")) == 0, deleted);
    QCOMPARE(count(QStringLiteral("Payees")), payees);
}

// Goes through the main window's menu to show that the items are enabled and that N17 and N39 open
// what they should; N18 is only checked for being enabled.
void TestBackupWindows::menuItemsAreWired()
{
    // This test needs a shell whose database is not open yet, since startUp() is to bring the main
    // window to Ready. The one from init() is dropped first.
    m_shell.reset();
    TestShell shell(OpenDatabase::No);
    InstanceLock lock(dataFolder());
    MainWindow window(shell.context, lock);
    QCOMPARE(window.startUp(), MainWindow::StartResult::Ready);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    for (const QString &name : {QStringLiteral("N17"), QStringLiteral("N18"), QStringLiteral("N39")})
        QVERIFY2(window.mainMenu().item(name)->isEnabled(), qPrintable(name));

    ModalWatchdog watchdog;
    // trigger() does not return while the backup window is open, so the window is recognised by
    // its object name and closed from here.
    watchdog.whenModal([](QWidget *modal) {
        QCOMPARE(modal->objectName(), QStringLiteral("frmExport"));
        modal->close();
    });
    window.mainMenu().item(QStringLiteral("N17"))->trigger();
    QVERIFY(watchdog.fired());

    // A no at the first question ends the command, so nothing is deleted. Finding only that
    // question among the texts also shows that closing the backup window brought up no message.
    MessageDlgRtlSeam::queueAnswer(MsgResult::No);
    window.mainMenu().item(QStringLiteral("N39"))->trigger();
    QCOMPARE(MessageDlgRtlSeam::shownTexts(), QStringList{TransactionsClearingCommand::Question});
    m_shell = std::make_unique<TestShell>();
}

// Saves pictures of the windows for a person to look at. It is skipped unless the environment
// variable names a folder, so ordinary runs write no images.
void TestBackupWindows::screenshots()
{
    const QString folder = qEnvironmentVariable("KVR_SCREENSHOT_DIR");
    if (folder.isEmpty())
        QSKIP("KVR_SCREENSHOT_DIR names the folder for the pictures");
    // The folder is there to be seen in the picture, and it must not exist on the machine: the
    // last step clicks start and expects the backup to fail.
    Settings::setValue(Settings::Key::BackupFolder, QStringLiteral("/home/user/پشتیبان ها"));
    BackupWindow window(m_shell->context);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Set by hand to show a partly filled bar; no backup is running.
    window.findChild<QProgressBar *>(QStringLiteral("ProgressBar1"))->setValue(40);
    window.grab().save(folder + QStringLiteral("/frmExport.png"));
    ProcessWindow progress(RestoreCommand::ProgressCaption, RestoreCommand::ProgressText);
    progress.show();
    progress.showProgress(1500, 4200);
    QVERIFY(QTest::qWaitForWindowExposed(&progress));
    progress.grab().save(folder + QStringLiteral("/frmProcess.png"));
    // Built directly and opened with show(), which returns at once, so that the box can be
    // grabbed. The unique_ptr deletes it at the end of the test.
    std::unique_ptr<QDialog> question(createMessageDlgRtl(
        BackupRestore::ArchiveHasPasswordNotice + u'\n' + BackupRestore::KeepPasswordQuestion,
        MsgKind::Confirmation, MsgButton::Yes | MsgButton::No | MsgButton::Cancel));
    question->show();
    QVERIFY(QTest::qWaitForWindowExposed(question.get()));
    question->grab().save(folder + QStringLiteral("/restorePasswordQuestion.png"));

    // The failure box with its cause: the path reads left to right inside the Persian text.
    ModalWatchdog watchdog;
    // No answer is queued for this message, so the box really opens, and the watchdog takes its
    // picture and closes it.
    watchdog.whenModal([&folder](QWidget *modal) {
        modal->grab().save(folder + QStringLiteral("/backupFailed.png"));
        modal->close();
    });
    QTest::mouseClick(window.findChild<QPushButton *>(QStringLiteral("btnStart")), Qt::LeftButton);
    QVERIFY(watchdog.fired());
}

// The tests create widgets, which need a full QApplication and not the core application of a
// GUI-less main.
QTEST_MAIN(TestBackupWindows)
#include "tst_backupwindows.moc"
