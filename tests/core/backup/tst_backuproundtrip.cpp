/*
 * Writes small databases out as password-protected zip archives, reads them back and compares the
 * rows, the file's bytes and the folder's contents with what is expected. Each test starts on a
 * new database with the clock held at one moment, so the archive's name is known beforehand. A
 * round trip goes through BackupWriter::create, then BackupRestore::open, which reads and checks
 * the archive, and then BackupRestore::run, which replaces the rows. The archive is also handed to
 * the external programs unzip and 7z, which must be installed for those tests.
 */
#include "BackupFixture.h"
#include "TestEnv.h"
#include "calendar/Clock.h"
#include "core/Settings.h"
#include "core/backup/BackupArchive.h"
#include "core/backup/BackupFileName.h"
#include "core/backup/BackupLeftovers.h"
#include "core/backup/BackupRestore.h"
#include "core/backup/BackupWriter.h"
#include "core/backup/StatementWriter.h"
#include "db/Database.h"
#include "db/DbError.h"
#include "db/DerivedTables.h"

#include <QBuffer>
#include <QDir>
#include <QProcess>
#include <QSqlQuery>
#include <QTest>

#include <unistd.h>

// A backup written and restored into the same schema gives back every row exactly, and the
// archive is one that the usual zip tools open.
class TestBackupRoundTrip : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init() and cleanup() around each test function, and again around each data
    // row, so no test sees another's rows or files.
    void init();
    void cleanup();

    void fileNameOfTheMoment();
    void folderWithOrWithoutClosingSeparator();
    void statementFileLayout();
    // Qt Test pairs this with the function of the same name by the _data ending; renaming one
    // without the other parts them.
    void everyRowComesBackExactly_data();
    void everyRowComesBackExactly();
    void hafezIsNeitherWrittenNorTouched();
    void zipToolsOpenTheArchive();
    void ownPasswordUsesAes();
    void failedBackupLeavesNothing();
    void nextBackupRemovesAKilledOnesLeftoverOnly();
    void emptyTablesGiveAnEmptyFileThatIsRefused();

private:
    // A run that never finished keeps exitCode -1, so a comparison with 0 fails instead of passing
    // on empty output.
    struct Tool
    {
        int exitCode = -1;
        QByteArray out;
    };
    static Tool runTool(const QString &program, const QStringList &arguments);
    // Every trigger's name and statement.
    static QStringList triggers(Database &db);
    QString backupFolder(const QString &name) const;

    std::unique_ptr<TestEnv> m_env;
    std::unique_ptr<Database> m_db;
};

// Sorted by name, so that two lists taken at different times can be compared whole, whatever order
// the triggers were made in.
QStringList TestBackupRoundTrip::triggers(Database &db)
{
    QStringList found;
    QSqlQuery query = db.exec(
        QStringLiteral("SELECT name || ': ' || sql FROM sqlite_master WHERE type = 'trigger' ORDER BY name"));
    while (query.next())
        found << query.value(0).toString();
    return found;
}

// The fixed moment is what lets the tests spell out B030715-143005.brf.zip in advance, and lets
// one of them block that very name.
void TestBackupRoundTrip::init()
{
    m_env = std::make_unique<TestEnv>();
    m_db = std::make_unique<Database>();
    m_env->openDatabase(*m_db);
    // 1403/07/15 14:30:05.
    Clock::setFixedNow(QDateTime(QDate(2024, 10, 6), QTime(14, 30, 5)));
}

void TestBackupRoundTrip::cleanup()
{
    Clock::setFixedNow({});
    // The database goes before the environment that opened it.
    m_db.reset();
    m_env.reset();
}

TestBackupRoundTrip::Tool TestBackupRoundTrip::runTool(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    // False means a program that could not be started as well as one still running after 60
    // seconds. The latter is killed when process goes out of scope.
    if (!process.waitForFinished(60000))
        return {};
    return {process.exitCode(), process.readAllStandardOutput()};
}

// Makes the folder with any missing parents and may be called again for the same name: mkpath
// succeeds on a folder that already exists.
QString TestBackupRoundTrip::backupFolder(const QString &name) const
{
    const QString folder = m_env->filePath(name);
    QDir().mkpath(folder);
    return folder;
}

void TestBackupRoundTrip::fileNameOfTheMoment()
{
    // 6 October 2024 is 1403/07/15: the last two digits of the Persian year, then month and day,
    // give 030715, and the time 14:30:05 gives 143005.
    QCOMPARE(BackupFileName::statementFileName(Clock::now()), QStringLiteral("B030715-143005.brf"));
    // One-digit hours and the first day of the year keep their zeros: 1404/01/01 09:05:07.
    QCOMPARE(BackupFileName::statementFileName(QDateTime(QDate(2025, 3, 21), QTime(9, 5, 7))),
             QStringLiteral("B040101-090507.brf"));
}

void TestBackupRoundTrip::folderWithOrWithoutClosingSeparator()
{
    const QString name = QStringLiteral("B030715-143005.brf");
    // Both spellings of the folder must give one separator, and .zip is added after .brf rather
    // than replacing it.
    QCOMPARE(BackupFileName::archivePath(QStringLiteral("/data/Backup/"), name),
             QStringLiteral("/data/Backup/B030715-143005.brf.zip"));
    QCOMPARE(BackupFileName::archivePath(QStringLiteral("/data/Backup"), name),
             QStringLiteral("/data/Backup/B030715-143005.brf.zip"));
}

void TestBackupRoundTrip::statementFileLayout()
{
    // Left without rows so that the end of the test can show that an empty table leaves no trace
    // in the file.
    m_db->exec(QStringLiteral("DELETE FROM Tags"));
    // The name holds real quote marks, which the writer has to double again. The next payee's
    // 'x;y' holds a semicolon that must stay inside its value and not end the statement.
    m_db->exec(QStringLiteral(
        "INSERT INTO Payees (PayeeID, Name, \"Desc\", AccType) VALUES (1, 'بانک ''ملی''', NULL, '2')"));
    m_db->exec(QStringLiteral(
        "INSERT INTO Payees (PayeeID, Name, \"Desc\", AccType) VALUES (2, 'صندوق', 'x;y', '1')"));
    // An amount of seven digits has to come out as 1250000, with neither an exponent nor a decimal
    // point.
    m_db->exec(QStringLiteral("INSERT INTO Transactions (TransId, TransTitle, TransAmount, AccIDPayer) "
                              "VALUES (7, 'a', 1250000, 1)"));
    // The columns are named here in another order than the table has; the file must follow the
    // table, with TotalValue before InterestRate.
    m_db->exec(
        QStringLiteral("INSERT INTO Loans (LoanId, InterestRate, TotalValue) VALUES (3, 18.5, -0.25)"));
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QList<int> steps;
    // The callback is expected once per table, empty ones included, with an unchanging total and a
    // last step equal to it. A QCOMPARE that fails in the lambda leaves only the lambda, but still
    // fails the test.
    StatementWriter::write(*m_db, buffer, [&](int done, int total) {
        QCOMPARE(total, m_db->tableNames().size());
        steps << done;
    });
    QCOMPARE(steps.size(), m_db->tableNames().size());
    QCOMPARE(steps.last(), m_db->tableNames().size());

    // The tables in the database's order: Transactions was made anew when its numbers came to be
    // given once, so it now follows the others; PayeeTrans is empty.
    const QByteArray expected =
        QByteArray("\xEF\xBB\xBF") +
        QStringLiteral(
            "INSERT INTO Payees (PayeeID, Name, Desc, AccType, UnitId) values (1, 'بانک ''ملی''', NULL, '2', "
            "NULL);\r\n"
            "INSERT INTO Payees (PayeeID, Name, Desc, AccType, UnitId) values (2, 'صندوق', 'x;y', '1', "
            "NULL);\r\n\r\n")
            .toUtf8();
    // The first row follows the byte-order mark directly, so the empty table before it adds not
    // even a blank line. Rows end in CR LF, and one more CR LF closes each table's block.
    QVERIFY2(buffer.data().startsWith(expected), buffer.data().left(600).constData());
    // Columns the insert did not set are written out as NULL, so each statement names the table's
    // full list of columns.
    QVERIFY(buffer.data().endsWith(
        "\r\n\r\nINSERT INTO Transactions (TransId, TransTitle, TransDate, TransAmount, AccIDPayer, "
        "AccIdReceiver, GrpCode, BudgetID, TransType, FamilyId, TagId, KharjType, IsAuto, TransAmount2) values "
        "(7, 'a', NULL, 1250000, 1, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL);\r\n\r\n"));
    QVERIFY(buffer.data().contains(
        "INSERT INTO Loans (LoanId, Title, LoanDate, TotalValue, InterestRate, Term, "
        "AccID, DownPayment, TotalPayBack, TransId, FirstTerm, ReminderDay, IsReminder) "
        "values (3, NULL, NULL, -0.25, 18.5, NULL, NULL, NULL, NULL, NULL, NULL, NULL, "
        "NULL);\r\n\r\n"));
    QVERIFY(!buffer.data().contains("INSERT INTO Tags"));
    QVERIFY(buffer.data().endsWith(";\r\n\r\n"));
}

void TestBackupRoundTrip::everyRowComesBackExactly_data()
{
    QTest::addColumn<QString>("folderName");
    QTest::addColumn<QString>("password");
    // An empty password leaves the archive to the program's databasePassword and traditional
    // encryption; a password of one's own switches to AES.
    QTest::newRow("latin folder, traditional") << QStringLiteral("backup") << QString();
    // The name also holds spaces and a folder within a folder.
    QTest::newRow("Persian folder, traditional") << QStringLiteral("پشتیبان ها/نسخه ی مهر") << QString();
    QTest::newRow("own password, AES") << QStringLiteral("backup") << QStringLiteral("رمز من ۱۲۳");
}

void TestBackupRoundTrip::everyRowComesBackExactly()
{
    QFETCH(QString, folderName);
    QFETCH(QString, password);
    BackupFixture::fillEveryTable(*m_db);
    // Taken before the backup, since this is the state that the restore must bring back.
    QStringList before = BackupFixture::dump(*m_db);
    const QStringList triggersBefore = triggers(*m_db);
    // The post-restore upgrade gives an account without a kind the kind "0": the one value
    // that does not come back as it was.
    for (QString &line : before) {
        // A dump line is the table's name and then its values, parted by '|'. For Payees that puts
        // PayeeID at 1, Name at 2, Desc at 3 and AccType, the account's kind, at 4, so a NULL
        // there is expected back as text:0.
        QStringList fields = line.split(u'|');
        if (fields.first() == QStringLiteral("Payees") && fields.at(4) == QStringLiteral("NULL")) {
            fields[4] = QStringLiteral("text:0");
            line = fields.join(u'|');
        }
    }
    const BackupWriter::Result written =
        BackupWriter::create(*m_db, {backupFolder(folderName), QStringLiteral("توضیح"), password});
    QVERIFY(QFile::exists(written.archivePath));
    // The archive must be alone in the folder: no statement file and no temporary file stays
    // beside it.
    QCOMPARE(QDir(backupFolder(folderName)).entryList(QDir::Files),
             QStringList{QStringLiteral("B030715-143005.brf.zip")});

    // Something else in the meantime, then the restore brings the backup's state back.
    m_db->exec(QStringLiteral("DELETE FROM Payees"));
    // One change of each sort: the deleted payees must come back and the added family must go, so
    // a restore that only adds rows would fail.
    m_db->exec(QStringLiteral("INSERT INTO Family (FamilyId, FamilyName) VALUES (999, 'تازه')"));
    const BackupRestore::Opened opened = BackupRestore::open(*m_db, written.archivePath, password);
    QVERIFY2(opened.ok(), qPrintable(opened.problem()));
    QCOMPARE(opened.entry.comment, QStringLiteral("توضیح"));
    QVERIFY(opened.check.utf8);
    const BackupRestore::Done done = BackupRestore::run(*m_db, opened);
    // The replay has to run as many statements as the check counted when the archive was opened.
    QCOMPARE(done.report.statements, opened.check.statements);
    QVERIFY(done.report.notes.isEmpty());
    const QStringList after = BackupFixture::dump(*m_db);
    // The sizes come first, because at(i) below must not reach past the end of a shorter list.
    // Comparing line by line then names the row that differs.
    QCOMPARE(after.size(), before.size());
    for (int i = 0; i < before.size(); ++i)
        QCOMPARE(after.at(i), before.at(i));
    // The restore sets the triggers of the derived tables aside while it fills Transactions:
    // they are back as they were, and the next write keeps its folded title again.
    QCOMPARE(triggers(*m_db), triggersBefore);
    m_db->exec(QStringLiteral("INSERT INTO Transactions (TransId, TransTitle, TransDate, TransAmount, "
                              "AccIDPayer, AccIdReceiver, TransType) VALUES (9001, 'KALA ي', '1403/07/15', "
                              "1000, 1, 2, '0')"));
    QSqlQuery key = m_db->exec(QStringLiteral("SELECT TitleKey FROM %1 WHERE TransId = 9001")
                                   .arg(DerivedTables::TransactionTitleKeys));
    QVERIFY(key.next());
    // Folding lowers the Latin letters and turns the Arabic yeh into the Persian one, so 'KALA ي'
    // is kept as 'kala ی'.
    QCOMPARE(key.value(0).toString(), QStringLiteral("kala ی"));
}

void TestBackupRoundTrip::hafezIsNeitherWrittenNorTouched()
{
    m_db->exec(QStringLiteral(
        "INSERT INTO Hafez (IndexId, Title, FullText) VALUES (1, 'الا يا ايها الساقی', 'متن')"));
    const BackupWriter::Result written =
        BackupWriter::create(*m_db, {backupFolder(QStringLiteral("b")), {}, {}});
    // Changed after the backup, so the two mistakes can be told apart: a restored verse would show
    // the old title, and an emptied table would give no row.
    m_db->exec(QStringLiteral("UPDATE Hafez SET Title = 'دیگر'"));
    const BackupRestore::Opened opened = BackupRestore::open(*m_db, written.archivePath);
    // Looks for the table's name in the decrypted statements themselves, since the encrypted
    // archive would not show it.
    QVERIFY(!BackupArchive::readBackupEntry(written.archivePath,
                                            {Settings::value(Settings::Key::databasePassword)})
                 .data.contains("Hafez"));
    BackupRestore::run(*m_db, opened);
    QSqlQuery title = m_db->exec(QStringLiteral("SELECT Title FROM Hafez"));
    QVERIFY(title.next());
    QCOMPARE(title.value(0).toString(), QStringLiteral("دیگر"));
}

void TestBackupRoundTrip::zipToolsOpenTheArchive()
{
    BackupFixture::fillEveryTable(*m_db);
    const BackupWriter::Result written = BackupWriter::create(
        *m_db, {backupFolder(QStringLiteral("پشتیبان")), QStringLiteral("نسخه پشتیبان"), {}});
    // statementPath is where the statement file would lie beside the archive; its bare name is the
    // entry's name inside the zip.
    QCOMPARE(written.statementPath,
             backupFolder(QStringLiteral("پشتیبان")) + QStringLiteral("/B030715-143005.brf"));
    const QString password = Settings::value(Settings::Key::databasePassword);

    // One entry, the statement file's bare name.
    const Tool list = runTool(QStringLiteral("unzip"), {QStringLiteral("-Z1"), written.archivePath});
    QCOMPARE(list.exitCode, 0);
    QCOMPARE(list.out.trimmed(), QByteArray("B030715-143005.brf"));
    const Tool unzipped = runTool(
        QStringLiteral("unzip"), {QStringLiteral("-P"), password, QStringLiteral("-p"), written.archivePath});
    QCOMPARE(unzipped.exitCode, 0);
    // Here the file begins with PayeeTrans, unlike in the layout test, because the fixture has
    // given that table rows too.
    QVERIFY(unzipped.out.startsWith("\xEF\xBB\xBFINSERT INTO PayeeTrans ("));
    QCOMPARE(runTool(QStringLiteral("unzip"), {QStringLiteral("-P"), QStringLiteral("wrong"),
                                               QStringLiteral("-t"), written.archivePath})
                     .exitCode == 0,
             false);
    // 7z wants the password joined to -p, where unzip takes it as an argument of its own.
    const Tool tested = runTool(QStringLiteral("7z"),
                                {QStringLiteral("t"), QStringLiteral("-p") + password, written.archivePath});
    QVERIFY2(tested.exitCode == 0, tested.out.constData());
    // Deflated and traditionally encrypted, with the description as the comment.
    const Tool technical =
        runTool(QStringLiteral("7z"), {QStringLiteral("l"), QStringLiteral("-slt"),
                                       QStringLiteral("-p") + password, written.archivePath});
    QVERIFY(technical.out.contains("Method = ZipCrypto Deflate"));
    QVERIFY(technical.out.contains("Encrypted = +"));
    // -z prints the archive's own comment, which must hold the description as UTF-8.
    const Tool comment = runTool(QStringLiteral("unzip"), {QStringLiteral("-z"), written.archivePath});
    QVERIFY(comment.out.contains(QStringLiteral("نسخه پشتیبان").toUtf8()));
}

void TestBackupRoundTrip::ownPasswordUsesAes()
{
    // The space and the zero-width non-joiner reach 7z unharmed, since QProcess passes each list
    // item as one argument with no shell between.
    const QString password = QStringLiteral("گذرواژه‌ی من");
    const BackupWriter::Result written =
        BackupWriter::create(*m_db, {backupFolder(QStringLiteral("b")), {}, password});
    const Tool technical =
        runTool(QStringLiteral("7z"), {QStringLiteral("l"), QStringLiteral("-slt"),
                                       QStringLiteral("-p") + password, written.archivePath});
    QVERIFY2(technical.out.contains("Method = AES-256 Deflate"), technical.out.constData());
    QCOMPARE(runTool(QStringLiteral("7z"),
                     {QStringLiteral("t"), QStringLiteral("-p") + password, written.archivePath})
                 .exitCode,
             0);
    // databasePassword alone does not open it; the restore says a password is wanted.
    const BackupRestore::Opened withoutOwn = BackupRestore::open(*m_db, written.archivePath);
    // A missing password must be told apart from a damaged archive, so that the user can be asked
    // for it; the same file then opens with the password.
    QVERIFY(withoutOwn.needsPassword());
    QVERIFY(BackupRestore::open(*m_db, written.archivePath, password).ok());
}

void TestBackupRoundTrip::failedBackupLeavesNothing()
{
    // A missing folder.
    QVERIFY_THROWS_EXCEPTION(
        DbError, BackupWriter::create(*m_db, {m_env->filePath(QStringLiteral("nowhere")), {}, {}}));
    // The backup must not create the missing folder on its own.
    QVERIFY(!QFile::exists(m_env->filePath(QStringLiteral("nowhere"))));

    // The archive cannot be put in place: a folder of the archive's name is in the way.
    const QString folder = backupFolder(QStringLiteral("blocked"));
    // The fixed clock makes this the exact name the archive is about to take, so the failure comes
    // when the finished file is put in place.
    QDir(folder).mkdir(QStringLiteral("B030715-143005.brf.zip"));
    QVERIFY_THROWS_EXCEPTION(DbError, BackupWriter::create(*m_db, {folder, {}, {}}));
    // Hidden entries are listed too, so a temporary file with a dotted name would not go
    // unnoticed.
    QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("B030715-143005.brf.zip")});
}

void TestBackupRoundTrip::nextBackupRemovesAKilledOnesLeftoverOnly()
{
    const QString folder = backupFolder(QStringLiteral("b"));
    // Twice the quiet time ago by the system's clock, not the fixed one, because the file's age is
    // set against real file times.
    const QDateTime longAgo = QDateTime::currentDateTime().addSecs(-2 * BackupLeftovers::QuietSeconds);
    // The flush has to come before setFileTime: bytes written out later would set the modification
    // time back to now.
    const auto place = [&folder, &longAgo](const QString &name) {
        QFile file(QDir(folder).filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("PK");
        QVERIFY(file.flush());
        QVERIFY(file.setFileTime(longAgo, QFileDevice::FileModificationTime));
    };
    // What a killed backup leaves: the archive's full name, a dot and six letters or digits in
    // either case.
    const QString leftover = QStringLiteral("B030714-090000.brf.zip.a1B2c3");
    place(leftover);
    // The user's files, however close their names come.
    const QStringList kept{
        QStringLiteral("B030714-090000.brf.zip"),
        QStringLiteral("B030714-090000.brf.zip.a1b2"),
        QStringLiteral("B030714-090000.brf.zip.a1b2c3d"),
        QStringLiteral("B030714-090000.brf.zip.a1b2-3"),
        QStringLiteral("b030714-090000.brf.zip.a1b2c3"),
        QStringLiteral("B03071-090000.brf.zip.a1b2c3"),
        QStringLiteral("copy B030714-090000.brf.zip.a1b2c3"),
        QStringLiteral("B030714-090000.brf.a1b2c3"),
    };
    // These are as old as the leftover, so only their names protect them. Each breaks the pattern
    // in one place: no ending, an ending of four or seven characters, a hyphen in it, a small b, a
    // date of five digits, a word in front, or .zip left out.
    for (const QString &name : kept)
        place(name);
    // A link of the pattern to a file of the user's, and a folder of the pattern.
    const QString target = QDir(folder).filePath(QStringLiteral("mine.txt"));
    place(QStringLiteral("mine.txt"));
    QVERIFY(QFile::link(target, QDir(folder).filePath(QStringLiteral("B030714-090001.brf.zip.zzzzzz"))));
    QVERIFY(QDir(folder).mkdir(QStringLiteral("B030714-090002.brf.zip.yyyyyy")));
    // One a backup of another copy of the program may be writing now.
    const QString fresh = QStringLiteral("B030714-090003.brf.zip.q9w8e7");
    // The name fits the pattern, but the modification time stays at now, within QuietSeconds, so
    // its age alone must save it.
    QFile freshFile(QDir(folder).filePath(fresh));
    QVERIFY(freshFile.open(QIODevice::WriteOnly));
    freshFile.close();
    // One of another user's.
    const QString foreign = QStringLiteral("B030714-090004.brf.zip.x0x0x0");
    // Giving a file to another user takes root, so without it the file is neither placed nor
    // expected below. It is old and its name fits, which leaves the owner as the only reason to
    // keep it.
    if (::geteuid() == 0) {
        place(foreign);
        QCOMPARE(::chown(QFile::encodeName(QDir(folder).filePath(foreign)).constData(), 65534, 65534), 0);
    }

    const BackupWriter::Result written = BackupWriter::create(*m_db, {folder, {}, {}});

    // Everything placed above except the leftover, and the new archive besides.
    QStringList expected = kept;
    expected << QStringLiteral("mine.txt") << QStringLiteral("B030714-090001.brf.zip.zzzzzz")
             << QStringLiteral("B030714-090002.brf.zip.yyyyyy") << fresh
             << QFileInfo(written.archivePath).fileName();
    if (::geteuid() == 0)
        expected << foreign;
    // Both lists are sorted by the same rule, since entryList has an order of its own that need
    // not match QStringList::sort.
    expected.sort();
    QStringList present =
        QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    present.sort();
    QCOMPARE(present, expected);
    // Removing a link must never reach through to the file it points to.
    QVERIFY(QFileInfo(target).isFile());
}

void TestBackupRoundTrip::emptyTablesGiveAnEmptyFileThatIsRefused()
{
    // With Tags emptied, nothing but the byte-order mark is written, so no other table that a
    // backup covers has rows in a new database.
    m_db->exec(QStringLiteral("DELETE FROM Tags"));
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    StatementWriter::write(*m_db, buffer);
    QCOMPARE(buffer.data(), QByteArray("\xEF\xBB\xBF"));

    // Restoring it would empty every table: a file without a row is refused as damaged.
    const BackupWriter::Result written =
        BackupWriter::create(*m_db, {backupFolder(QStringLiteral("b")), {}, {}});
    // Gives the database something to lose, so the comparison at the end would show a refused
    // restore that had emptied it anyway.
    m_db->exec(QStringLiteral("INSERT INTO Payees (PayeeID, Name) VALUES (1, 'x')"));
    const QStringList before = BackupFixture::dump(*m_db);
    const BackupRestore::Opened opened = BackupRestore::open(*m_db, written.archivePath);
    QVERIFY(!opened.ok());
    // The user sees the general refusal first and the particular reason on the line below it.
    QCOMPARE(opened.problem(), BackupRestore::RefusedMessage + u'\n' + DatabaseRestore::NoRowsMessage);
    QCOMPARE(BackupFixture::dump(*m_db), before);
}

// Runs the tests under a QCoreApplication, with no display needed. The .moc file is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestBackupRoundTrip)
#include "tst_backuproundtrip.moc"
