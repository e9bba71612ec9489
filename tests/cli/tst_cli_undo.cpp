/*
 * Runs the command-line program as a separate step against a data folder and reads the database
 * directly to check what each command did. Before each test, init() makes a fresh environment
 * holding one payee, and cleanup() drops it. A test then makes named changes through rename(),
 * calls the program through runCli(), and compares its output, its exit code and the name stored
 * for payee 1. The environment in m_env is the only state that helpers and tests share, so it must
 * exist before any of them is called.
 */
#include "CliRun.h"
#include "TestEnv.h"
#include "core/DataFolder.h"
#include "core/InstanceLock.h"
#include "core/undo/SnapshotStep.h"
#include "core/undo/UndoHistory.h"
#include "db/Database.h"

#include <QDir>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QTest>

#include <memory>

// history, undo and redo of the built kelvaro-cli on a data folder, and a restore of a backup as
// one step that undo takes back whole.
class TestCliUndo : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void historyUndoAndRedo();
    void stepsAreDatedOnTheFixedToday();
    void nothingToTakeIsAnEmptyResult();
    void refusedWhileTheWindowIsOpen();
    void restoreIsOneStep();
    void unknownArguments();

private:
    using Run = CliRun::Result;
    // Reads m_env without checking it, so it works only between init() and cleanup().
    Run runCli(const QStringList &arguments) const;
    void rename(const QString &name, const QString &stepName);
    QString nameOfPayee() const;
    // The lines without their time, which is this machine's clock.
    static QStringList withoutTime(const QString &out);

    // Held by pointer so that each test gets a new environment instead of sharing one across the
    // class.
    std::unique_ptr<TestEnv> m_env;
};

// Qt Test calls this before each test function. The insert is itself recorded as step 1, so the
// history starts with one step that undo can take, and the renames of a test are numbered from 2.
void TestCliUndo::init()
{
    m_env = std::make_unique<TestEnv>();
    Database db;
    m_env->openDatabase(db);
    db.exec(QStringLiteral("INSERT INTO Payees (PayeeID, Name, AccType) VALUES (1, 'بانک', '2')"));
}

// Qt Test calls this after a test function even when one of its checks failed, so no changes carry
// over to the next one.
void TestCliUndo::cleanup()
{
    m_env.reset();
}

TestCliUndo::Run TestCliUndo::runCli(const QStringList &arguments) const
{
    return CliRun::run(arguments, CliRun::environmentOf(*m_env));
}

// Writes one step called stepName to the history. The connection is local and is gone when the
// method returns, so the next run of the program meets a committed change and no open transaction
// of the test.
void TestCliUndo::rename(const QString &name, const QString &stepName)
{
    Database db;
    m_env->openDatabase(db);
    DbTransaction transaction(db, stepName);
    db.exec(QStringLiteral("UPDATE Payees SET Name = ? WHERE PayeeID = 1"), {name});
    transaction.commit();
}

// Opens a new connection on each call, so it reads what the last run of the program left behind. A
// missing row gives an empty string, which differs from the names the tests expect.
QString TestCliUndo::nameOfPayee() const
{
    Database db;
    m_env->openDatabase(db);
    QSqlQuery query = db.exec(QStringLiteral("SELECT Name FROM Payees WHERE PayeeID = 1"));
    return query.next() ? query.value(0).toString() : QString();
}

// Checks the shape of each line and then cuts its second field, so the rest can be compared
// exactly. One bad line replaces the whole result by a single "malformed" entry, which makes the
// comparison fail and show that line. Empty output gives an empty list.
QStringList TestCliUndo::withoutTime(const QString &out)
{
    QStringList lines = out.split(u'\n', Qt::SkipEmptyParts);
    const QRegularExpression time(QStringLiteral("^\\d{4}/\\d{2}/\\d{2} \\d{2}:\\d{2}:\\d{2}$"));
    for (QString &line : lines) {
        QStringList fields = line.split(u'\t');
        // The count is tested first, because at(1) needs at least two fields.
        if (fields.size() != 5 || !time.match(fields.at(1)).hasMatch())
            return {QStringLiteral("malformed: ") + line};
        // For example, "3, 1405/10/15 09:30:00, name, 1, done", with tabs for the commas, becomes
        // "3, name, 1, done".
        fields.removeAt(1);
        line = fields.join(u'\t');
    }
    return lines;
}

// Walks the name of payee 1 along three steps: the insert (1) and two renames (2 and 3). Two undos
// go back to the inserted name, and one redo goes forward to the name of step 2.
void TestCliUndo::historyUndoAndRedo()
{
    rename(QStringLiteral("بانک ملت"), QStringLiteral("ویرایش حساب «بانک ملت»"));
    rename(QStringLiteral("بانک ملی"), QStringLiteral("ویرایش حساب «بانک ملی»"));
    // The insert of init() was written outside any transaction: a step of the generic name.
    const Run history = runCli({QStringLiteral("history")});
    QCOMPARE(history.err, QString());
    QCOMPARE(history.exitCode, 0);
    // The newest step comes first, so the order of the lines is part of what is checked.
    QCOMPARE(withoutTime(history.out), (QStringList{QStringLiteral("3\tویرایش حساب «بانک ملی»\t1\tdone"),
                                                    QStringLiteral("2\tویرایش حساب «بانک ملت»\t1\tdone"),
                                                    QStringLiteral("1\tتغییر اطلاعات\t1\tdone")}));

    const Run dry = runCli({QStringLiteral("undo"), QStringLiteral("--dry-run")});
    QCOMPARE(dry.exitCode, 0);
    // A dry run prints the step that undo would take, still marked done, and the name stays as it
    // was.
    QCOMPARE(withoutTime(dry.out), QStringList{QStringLiteral("3\tویرایش حساب «بانک ملی»\t1\tdone")});
    QCOMPARE(nameOfPayee(), QStringLiteral("بانک ملی"));

    const Run undo = runCli({QStringLiteral("undo")});
    QCOMPARE(undo.err, QString());
    QCOMPARE(undo.exitCode, 0);
    // A real undo prints the same step with its new state, undone.
    QCOMPARE(withoutTime(undo.out), QStringList{QStringLiteral("3\tویرایش حساب «بانک ملی»\t1\tundone")});
    QCOMPARE(nameOfPayee(), QStringLiteral("بانک ملت"));
    QCOMPARE(runCli({QStringLiteral("undo")}).exitCode, 0);
    QCOMPARE(nameOfPayee(), QStringLiteral("بانک"));

    // Steps 2 and 3 are both undone here. Redo takes the one undone last, step 2, since step 3 was
    // built on top of it.
    const Run redo = runCli({QStringLiteral("redo")});
    QCOMPARE(redo.exitCode, 0);
    QCOMPARE(withoutTime(redo.out), QStringList{QStringLiteral("2\tویرایش حساب «بانک ملت»\t1\tdone")});
    QCOMPARE(nameOfPayee(), QStringLiteral("بانک ملت"));
    // Step 3 is still listed first although it is undone: undoing changes the state of a step and
    // does not remove it.
    QCOMPARE(withoutTime(runCli({QStringLiteral("history")}).out).first(),
             QStringLiteral("3\tویرایش حساب «بانک ملی»\t1\tundone"));
}

// A step the command line writes is stamped on the day KVR_TODAY gives (CliRun::Today,
// 2027-01-05, which is 1405/10/15), as everything else it dates; the time of day is the real one.
void TestCliUndo::stepsAreDatedOnTheFixedToday()
{
    const Run added = runCli(
        {QStringLiteral("unit-add"), QStringLiteral("دلار"), QStringLiteral("$"), QStringLiteral("2")});
    QCOMPARE(added.err, QString());
    QCOMPARE(added.exitCode, 0);
    const QStringList lines = runCli({QStringLiteral("history")}).out.split(u'\n', Qt::SkipEmptyParts);
    QVERIFY(!lines.isEmpty());
    // Section 1 is the time field. The space at the end of the prefix closes the date, and the
    // time of day after it is left unchecked.
    QVERIFY2(lines.first().section(u'\t', 1, 1).startsWith(QStringLiteral("1405/10/15 ")),
             qPrintable(lines.first()));
}

// With nothing undone, redo has nothing to take. The first undo takes the insert of init(), so the
// second finds none left. Both empty cases exit with 1, unlike a refusal, which exits with 2.
void TestCliUndo::nothingToTakeIsAnEmptyResult()
{
    const Run redo = runCli({QStringLiteral("redo")});
    QCOMPARE(redo.exitCode, 1);
    QCOMPARE(redo.err, UndoHistory::NothingToRedoMessage + u'\n');
    QCOMPARE(runCli({QStringLiteral("undo")}).exitCode, 0);
    const Run undo = runCli({QStringLiteral("undo")});
    QCOMPARE(undo.exitCode, 1);
    QCOMPARE(undo.err, UndoHistory::NothingToUndoMessage + u'\n');
    QCOMPARE(undo.out, QString());
}

void TestCliUndo::refusedWhileTheWindowIsOpen()
{
    // Gives undo a named step to take, so that an undo that slipped past the lock would show in
    // the name checked below.
    rename(QStringLiteral("بانک ملت"), QStringLiteral("ویرایش حساب «بانک ملت»"));
    // The test itself plays the open window: it holds the lock of the data folder until the end of
    // this function.
    InstanceLock window(dataFolder());
    QCOMPARE(window.acquire(), InstanceLock::Result::Acquired);
    for (const QString &command : {QStringLiteral("undo"), QStringLiteral("redo")}) {
        const Run run = runCli({command});
        QCOMPARE(run.exitCode, 2);
        QCOMPARE(run.err,
                 QStringLiteral("برنامه کنترل و مدیریت پول هم اکنون باز است؛ برای تغییر اطلاعات ابتدا "
                                "آن را ببندید.\n"));
    }
    QCOMPARE(nameOfPayee(), QStringLiteral("بانک ملت"));
    // Looking is no change.
    QCOMPARE(runCli({QStringLiteral("history")}).exitCode, 0);
    // A dry run of undo writes nothing, so the lock does not stop it.
    QCOMPARE(runCli({QStringLiteral("undo"), QStringLiteral("--dry-run")}).exitCode, 0);
}

// The restore is one step; its undo puts back the data as it was before, and redo the restored
// data, with the steps before the restore gone.
void TestCliUndo::restoreIsOneStep()
{
    rename(QStringLiteral("در نسخه"), QStringLiteral("ویرایش حساب «در نسخه»"));
    const QString folder = m_env->filePath(QStringLiteral("backups"));
    QDir().mkpath(folder);
    QCOMPARE(runCli({QStringLiteral("backup"), folder}).exitCode, 0);
    // The program picks the name of the archive, so the test reads it from the folder. The count
    // is checked before first() is used.
    const QStringList archives = QDir(folder).entryList(QDir::Files);
    QCOMPARE(archives.size(), 1);
    // Made after the backup, so the restored name differs from the current one and both directions
    // can be told apart.
    rename(QStringLiteral("پس از نسخه"), QStringLiteral("ویرایش حساب «پس از نسخه»"));

    const Run restore =
        runCli({QStringLiteral("restore"), QDir(folder).filePath(archives.first()), QStringLiteral("--yes")});
    QCOMPARE(restore.exitCode, 0);
    QCOMPARE(nameOfPayee(), QStringLiteral("در نسخه"));
    const QStringList history = withoutTime(runCli({QStringLiteral("history")}).out);
    // The three earlier steps, the insert and two renames, have given way to the restore alone.
    QCOMPARE(history.size(), 1);
    QVERIFY(history.first().contains(SnapshotStep::RestoreStepName.arg(archives.first())));

    QCOMPARE(runCli({QStringLiteral("undo")}).exitCode, 0);
    QCOMPARE(nameOfPayee(), QStringLiteral("پس از نسخه"));
    QCOMPARE(runCli({QStringLiteral("redo")}).exitCode, 0);
    QCOMPARE(nameOfPayee(), QStringLiteral("در نسخه"));
    // And again both ways, from the same two copies.
    QCOMPARE(runCli({QStringLiteral("undo")}).exitCode, 0);
    QCOMPARE(nameOfPayee(), QStringLiteral("پس از نسخه"));
    QCOMPARE(runCli({QStringLiteral("redo")}).exitCode, 0);
    QCOMPARE(nameOfPayee(), QStringLiteral("در نسخه"));
    // A change after the restore is a step of its own, taken back before it.
    rename(QStringLiteral("تازه"), QStringLiteral("ویرایش حساب «تازه»"));
    // The first undo takes back only the rename, and the second takes back the restore under it.
    // The two redos then apply them again in the opposite order.
    QCOMPARE(runCli({QStringLiteral("undo")}).exitCode, 0);
    QCOMPARE(nameOfPayee(), QStringLiteral("در نسخه"));
    QCOMPARE(runCli({QStringLiteral("undo")}).exitCode, 0);
    QCOMPARE(nameOfPayee(), QStringLiteral("پس از نسخه"));
    QCOMPARE(runCli({QStringLiteral("redo")}).exitCode, 0);
    QCOMPARE(runCli({QStringLiteral("redo")}).exitCode, 0);
    QCOMPARE(nameOfPayee(), QStringLiteral("تازه"));
}

// Each command gets an argument it does not take. The option --dry-run belongs to undo, so redo
// refuses it.
void TestCliUndo::unknownArguments()
{
    for (const QStringList &arguments : {QStringList{QStringLiteral("history"), QStringLiteral("x")},
                                         QStringList{QStringLiteral("undo"), QStringLiteral("--all")},
                                         QStringList{QStringLiteral("redo"), QStringLiteral("--dry-run")}}) {
        const Run run = runCli(arguments);
        QCOMPARE(run.exitCode, 2);
        QVERIFY(!run.err.isEmpty());
    }
}

// Supplies main() with a QCoreApplication, so no display is needed. The moc file is included
// because the Q_OBJECT class is declared in this source file.
QTEST_GUILESS_MAIN(TestCliUndo)
#include "tst_cli_undo.moc"
