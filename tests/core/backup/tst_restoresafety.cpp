/*
 * Checks what a restore accepts and what it leaves behind: statements other than plain row
 * inserts, unreadable archives and false size claims are refused without a change, while old
 * encodings, loose spelling and duplicates in old data restore with a note where something was
 * settled. As a rule a test packs statement text with archiveOf(), passes the path to
 * BackupRestore::open(), and gives the resulting Opened to BackupRestore::run(), comparing dumps
 * or rows around it. Some tests call BackupArchive::readBackupEntry() directly to set the
 * passwords or the size limit. The last two cover the snapshots taken before restores and the
 * deletion of all transactions.
 */
#include "ArchiveHeader.h"
#include "BackupFixture.h"
#include "TestEnv.h"
#include "calendar/Clock.h"
#include "core/AccountBalance.h"
#include "core/DataFolder.h"
#include "core/Settings.h"
#include "core/backup/BackupArchive.h"
#include "core/backup/BackupRestore.h"
#include "core/backup/RestoreRefused.h"
#include "core/backup/RestoreSnapshot.h"
#include "core/backup/TransactionsClearing.h"
#include "db/Database.h"
#include "db/DbError.h"

#include <QDir>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

// A restore replays nothing but the rows a backup writes, changes nothing when it refuses, and
// settles what today's schema refuses in old data instead of failing.
class TestRestoreSafety : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void refusedStatementsChangeNothing_data();
    void refusedStatementsChangeNothing();
    void unreadableArchivesChangeNothing_data();
    void unreadableArchivesChangeNothing();
    void wrongPasswordsNeverReadAsDamage();
    void entryPastTheSizeLimitIsRefused_data();
    void entryPastTheSizeLimitIsRefused();
    void misstatedSizeChangesNothing_data();
    void misstatedSizeChangesNothing();
    void rowTheDatabaseRejectsRollsEverythingBack();
    void earlierFormatInWindows1256();
    void keywordsAndNamesInAnyCase();
    void laterBudgetLineWinsAndIsLogged();
    void duplicateChequeNumbersStay();
    void snapshotBeforeEveryRestoreKeepsFive();
    void deletingAllTransactionsKeepsTheRest();

private:
    // The default password is read from the settings at each call, so it follows the environment
    // that init() has set up.
    QString archiveOf(const QByteArray &statements,
                      const QString &password = Settings::value(Settings::Key::databasePassword));
    static QByteArray manyStatements();
    static qint64 count(Database &db, const QString &table);

    std::unique_ptr<TestEnv> m_env;
    std::unique_ptr<Database> m_db;
    int m_archives = 0;
};

void TestRestoreSafety::init()
{
    m_env = std::make_unique<TestEnv>();
    m_db = std::make_unique<Database>();
    m_env->openDatabase(*m_db);
    // The frozen moment, 1403/07/15 14:30:05, is part of the snapshot names and the log line
    // expected below. Changing it means changing those texts too.
    Clock::setFixedNow(QDateTime(QDate(2024, 10, 6), QTime(14, 30, 5)));
    BackupFixture::fillEveryTable(*m_db, 3);
}

void TestRestoreSafety::cleanup()
{
    Clock::setFixedNow({});
    // Closed before the environment in which its file lies.
    m_db.reset();
    m_env.reset();
}

// Packs the statements as the single entry Restore.brf. The temporary source stays on disk and is
// truncated by the next call; an empty return value means it could not be written.
QString TestRestoreSafety::archiveOf(const QByteArray &statements, const QString &password)
{
    const QString source = m_env->filePath(QStringLiteral("entry.brf"));
    QFile file(source);
    if (!file.open(QIODevice::WriteOnly) || file.write(statements) != statements.size())
        return {};
    // The source is read by path in the next step, so its buffered bytes must be on disk first.
    file.close();
    const QString archive = m_env->filePath(QStringLiteral("archive%1.zip").arg(++m_archives));
    BackupArchive::write(archive, QStringLiteral("Restore.brf"), source, password,
                         BackupArchive::Encryption::Traditional, {});
    return archive;
}

// Over two megabytes, so that reading the entry takes several chunks.
QByteArray TestRestoreSafety::manyStatements()
{
    // A row with a five-digit id takes 57 bytes, and 30,001 of the 40,000 have one. The text is
    // the same at every call, so the data functions can use its size as the true one.
    QByteArray file;
    for (int id = 1; id <= 40000; ++id)
        file += "INSERT INTO Payees (PayeeID, Name) values (" + QByteArray::number(id) + ", 'x');\r\n";
    return file;
}

// The table name is put in double quotes because a name such as Groups is an SQL keyword. Count(*)
// gives a row even for an empty table, so -1 stays distinct from 0.
qint64 TestRestoreSafety::count(Database &db, const QString &table)
{
    QSqlQuery query = db.exec(QStringLiteral("SELECT Count(*) FROM \"%1\"").arg(table));
    return query.next() ? query.value(0).toLongLong() : -1;
}

void TestRestoreSafety::refusedStatementsChangeNothing_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("named");

    // A valid row placed before some of the bad statements. It must not survive either, since a
    // refusal applies to the whole archive.
    const QByteArray good = "INSERT INTO Payees (PayeeID, Name) values (500, 'ok');\r\n";
    QTest::newRow("drop") << good + "DROP TABLE Payees;\r\n" << QStringLiteral("«DROP» به جای INSERT");
    QTest::newRow("update") << QByteArray("UPDATE Payees SET Name = 'x';") << QStringLiteral("«UPDATE»");
    QTest::newRow("delete") << QByteArray("DELETE FROM Transactions;") << QStringLiteral("«DELETE»");
    QTest::newRow("attach") << QByteArray("ATTACH DATABASE '/tmp/x.db' AS x;") << QStringLiteral("«ATTACH»");
    QTest::newRow("pragma") << QByteArray("PRAGMA user_version = 0;") << QStringLiteral("«PRAGMA»");
    // The form is a correct INSERT; it is the table name that is not among those a restore writes.
    QTest::newRow("unknown table") << QByteArray("INSERT INTO sqlite_master (name) values ('x');")
                                   << QStringLiteral("جدول ناشناخته «sqlite_master»");
    QTest::newRow("hafez") << QByteArray("INSERT INTO Hafez (IndexId, Title) values (1, 'x');")
                           << QStringLiteral("جدول ناشناخته «Hafez»");
    QTest::newRow("unknown column") << good + "INSERT INTO Payees (PayeeID, Evil) values (1, 2);"
                                    << QStringLiteral("ستون ناشناخته «Evil» در جدول Payees");
    // Column names are compared without regard to case, so Name and name are the same column given
    // twice. The message quotes the second spelling.
    QTest::newRow("column twice") << QByteArray("INSERT INTO Payees (Name, name) values ('a', 'b');")
                                  << QStringLiteral("«name» دو بار");
    QTest::newRow("fewer values") << QByteArray("INSERT INTO Payees (PayeeID, Name) values (1);")
                                  << QStringLiteral("شمار ستون‌ها و مقادیر");
    // Half a byte is a damaged value, not one to read as far as it goes.
    QTest::newRow("odd blob") << good + "INSERT INTO Payees (PayeeID, Name) values (1, X'414');"
                              << QStringLiteral("داده دودویی نادرست");
    // Values have to be literals. A call is refused even when it would only yield harmless text,
    // because a replay must not make SQLite evaluate anything.
    QTest::newRow("function call") << QByteArray("INSERT INTO Payees (PayeeID, Name) values (1, lower('X'));")
                                   << QStringLiteral("فراخوانی تابع «lower»");
    // SQL allows a space between a function name and its parenthesis, so the check can't depend on
    // the two touching.
    QTest::newRow("function spaced") << QByteArray(
                                            "INSERT INTO Payees (PayeeID, Name) values (1, char (65));")
                                     << QStringLiteral("فراخوانی تابع «char»");
    // A parenthesis where a value should start. Run as SQL, it would copy the stored password into
    // an account name.
    QTest::newRow("sub-select") << QByteArray(
                                       "INSERT INTO Payees (PayeeID, Name) values (1, (SELECT Pass FROM "
                                       "UserPrivate));")
                                << QStringLiteral("زیرپرسش");
    // The same copy without VALUES; the word after the column list decides.
    QTest::newRow("insert from select")
        << QByteArray("INSERT INTO Payees (PayeeID, Name) SELECT 1, Pass FROM "
                      "UserPrivate;")
        << QStringLiteral("«SELECT» به جای VALUES");
    // After the literal 1 only a comma or the closing parenthesis may follow. U+2066 and U+2069
    // around the parenthesis isolate its direction within the right-to-left message and are part
    // of the text compared.
    QTest::newRow("expression") << QByteArray("INSERT INTO Payees (PayeeID, Name) values (1 + 1, 'a');")
                                << QStringLiteral("«\u2066)\u2069» در پایان مقادیر");
    // Whatever stands between the closing parenthesis and the semicolon is refused, so no clause
    // can change what an insert does.
    QTest::newRow("upsert") << QByteArray("INSERT INTO Payees (PayeeID) values (1) ON CONFLICT DO NOTHING;")
                            << QStringLiteral("متن اضافه");
    // Comments are refused, not skipped. This way the parser and SQLite can't disagree about where
    // a comment ends and which statement is live.
    QTest::newRow("after line comment")
        << QByteArray("INSERT INTO Payees (PayeeID, Name) values (1, 'a') -- fine\r\nDROP TABLE Payees;")
        << QStringLiteral("توضیح (comment)");
    QTest::newRow("inside block comment")
        << QByteArray("INSERT INTO Payees (PayeeID, Name) values (1, 'a') /*; DROP TABLE Payees; */;")
        << QStringLiteral("توضیح (comment)");
    QTest::newRow("comment before") << QByteArray("/* x */ INSERT INTO Payees (PayeeID) values (1);")
                                    << QStringLiteral("توضیح (comment)");
    // The empty statement between two semicolons does not itself cause the refusal; the statement
    // that follows it does.
    QTest::newRow("after an empty statement")
        << good + ";DROP TABLE Payees;" << QStringLiteral("دستوری پس از دستور خالی");
    // The quote never closes, so the parenthesis and the semicolon belong to the text and the file
    // ends inside it.
    QTest::newRow("unclosed text") << QByteArray("INSERT INTO Payees (PayeeID, Name) values (1, 'a);")
                                   << QStringLiteral("بدون علامت پایان");
    // The number is not cut off at its last digit and read as 12.
    QTest::newRow("bad number") << QByteArray("INSERT INTO Payees (PayeeID) values (12abc);")
                                << QStringLiteral("عدد نادرست");
    // The byte-order mark declares UTF-8. C3 opens a two-byte character, but 28 is no continuation
    // byte, so the text can't be decoded.
    QTest::newRow("bad utf-8")
        << QByteArray("\xEF\xBB\xBFINSERT INTO Payees (PayeeID, Name) values (1, '\xC3\x28');")
        << QStringLiteral("UTF-8 نادرست");
}

// Nothing may change in two steps: open() has to report the problem, and run(), given the refused
// Opened all the same, has to throw and leave the rows alone.
void TestRestoreSafety::refusedStatementsChangeNothing()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, named);
    const QStringList before = BackupFixture::dump(*m_db);
    const BackupRestore::Opened opened = BackupRestore::open(*m_db, archiveOf(file));
    QVERIFY(!opened.ok());
    QVERIFY2(opened.problem().startsWith(BackupRestore::RefusedMessage), qPrintable(opened.problem()));
    QVERIFY2(opened.problem().contains(named), qPrintable(opened.problem()));
    // A replay forced past the check refuses the same way, inside its transaction.
    QVERIFY_THROWS_EXCEPTION(RestoreRefused, BackupRestore::run(*m_db, opened));
    QCOMPARE(BackupFixture::dump(*m_db), before);
}

void TestRestoreSafety::unreadableArchivesChangeNothing_data()
{
    // `kind` chooses how the test builds the file. The status travels as an int, which Qt Test can
    // print without further help.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("status");
    QTest::newRow("wrong password") << QStringLiteral("wrong password")
                                    << int(BackupArchive::Entry::Status::WrongPassword);
    QTest::newRow("truncated") << QStringLiteral("truncated") << int(BackupArchive::Entry::Status::NotZip);
    QTest::newRow("damaged entry") << QStringLiteral("damaged") << int(BackupArchive::Entry::Status::Corrupt);
    QTest::newRow("empty archive") << QStringLiteral("empty") << int(BackupArchive::Entry::Status::Empty);
    QTest::newRow("not a zip") << QStringLiteral("text") << int(BackupArchive::Entry::Status::NotZip);
    QTest::newRow("missing") << QStringLiteral("missing") << int(BackupArchive::Entry::Status::NotFound);
}

// Makes one kind of unreadable file, opens it, and compares the status, the full message and the
// dump. Kinds that write their own bytes use odd.zip; the others set `path` to something else.
void TestRestoreSafety::unreadableArchivesChangeNothing()
{
    QFETCH(QString, kind);
    QFETCH(int, status);
    const QByteArray rows = QByteArray(2000, ' ') + "INSERT INTO Payees (PayeeID, Name) values (900, 'x');";
    QString path = m_env->filePath(QStringLiteral("odd.zip"));
    QFile file(path);
    if (kind == QStringLiteral("wrong password")) {
        path = archiveOf(rows, QStringLiteral("not the password"));
    } else if (kind == QStringLiteral("truncated") || kind == QStringLiteral("damaged")) {
        const QString archive = archiveOf(rows);
        QFile whole(archive);
        QVERIFY(whole.open(QIODevice::ReadOnly));
        QByteArray bytes = whole.readAll();
        // A zip's directory stands at its end, so cutting the file in half loses it and the rest
        // no longer counts as a zip.
        if (kind == QStringLiteral("truncated"))
            bytes.truncate(bytes.size() / 2);
        else {
            // Past the local header (30 bytes, the name, the extra field) and the 12-byte
            // encryption header: a byte of the encrypted, deflated data itself. A byte of the
            // encryption header would read as a wrong password instead.
            const int nameLength = quint8(bytes[26]) | quint8(bytes[27]) << 8;
            // Both lengths are 16-bit numbers with the low byte first. The casts to quint8 keep
            // bytes from 0x80 up from turning negative and setting the high bits.
            const int extraLength = quint8(bytes[28]) | quint8(bytes[29]) << 8;
            // The name Restore.brf has 11 bytes, so without an extra field this is 30 + 11 + 0 +
            // 12 + 2 = 55: two bytes into the compressed data.
            const int data = 30 + nameLength + extraLength + 12 + 2;
            // XOR with a value other than zero always changes the byte, whatever it was; writing a
            // fixed value could happen to leave it the same.
            bytes[data] = char(bytes[data] ^ 0x5A);
        }
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
    } else if (kind == QStringLiteral("empty")) {
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The smallest valid zip: the end-of-directory signature and 18 zero bytes, 22 in all,
        // which state that there are no entries.
        file.write(QByteArray("PK\x05\x06", 4) + QByteArray(18, '\0'));
        file.close();
    } else if (kind == QStringLiteral("text")) {
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(rows);
        file.close();
    } else {
        // Nothing is created at this path, which is the case being tested.
        path = m_env->filePath(QStringLiteral("nowhere.zip"));
    }
    const QStringList before = BackupFixture::dump(*m_db);
    const BackupRestore::Opened opened = BackupRestore::open(*m_db, path);
    // Damaged encrypted data decrypts to noise: inflating it either fails (damage) or ends in a
    // checksum failure, which cannot be told from a wrong password. Both refuse the archive.
    const bool damageReadAsWrongPassword = kind == QStringLiteral("damaged") &&
                                           opened.entry.status == BackupArchive::Entry::Status::WrongPassword;
    // Only the "damaged" kind may end in either of two statuses; every other kind must give
    // exactly the one from its row.
    const int shown = damageReadAsWrongPassword ? int(opened.entry.status) : status;
    QCOMPARE(int(opened.entry.status), shown);
    QVERIFY(!opened.ok());
    QCOMPARE(opened.problem(), BackupRestore::RefusedMessage + u'\n' +
                                   BackupArchive::statusMessage(BackupArchive::Entry::Status(shown)));
    QCOMPARE(BackupFixture::dump(*m_db), before);
}

// About one wrong password in 128 passes the traditional scheme's one-byte check and decrypts
// the entry to noise, which then fails to inflate: still a wrong password, not a damaged file.
void TestRestoreSafety::wrongPasswordsNeverReadAsDamage()
{
    // The true password is not among the guesses below, so no guess can open the archive.
    const QString archive = archiveOf(manyStatements(), QStringLiteral("not the password"));
    QStringList wrong;
    // At one in 128, some 15 of 2000 guesses get past the check byte and on to inflating noise, so
    // the rare case is practically sure to occur in each run.
    for (int i = 0; i < 2000; ++i)
        wrong << QStringLiteral("guess %1").arg(i);
    QCOMPARE(BackupArchive::readBackupEntry(archive, wrong).status,
             BackupArchive::Entry::Status::WrongPassword);
}

void TestRestoreSafety::entryPastTheSizeLimitIsRefused_data()
{
    // claimed: the size the headers are made to claim, -1 for the true one; limit and the
    // expected outcome. The entry holds manyStatements(), whose size is `size` below.
    const qint64 size = manyStatements().size();
    QTest::addColumn<qint64>("claimed");
    QTest::addColumn<qint64>("limit");
    QTest::addColumn<bool>("opens");
    // The limit is inclusive: an entry of exactly that size opens, and the next row lowers the
    // limit by one byte to show the other side.
    QTest::newRow("exactly the limit") << qint64(-1) << size << true;
    QTest::newRow("one byte past the limit") << qint64(-1) << size - 1 << false;
    // The claimed 1000 bytes are below the limit of 4096, but the content is over two megabytes.
    // Trusting the header would let it through, so the inflated bytes have to be counted.
    QTest::newRow("claims within, inflates past") << qint64(1000) << qint64(4096) << false;
}

void TestRestoreSafety::entryPastTheSizeLimitIsRefused()
{
    QFETCH(qint64, claimed);
    QFETCH(qint64, limit);
    QFETCH(bool, opens);
    const QByteArray file = manyStatements();
    const QString archive = archiveOf(file);
    // -1 leaves the header with the true size.
    if (claimed >= 0)
        QVERIFY(ArchiveHeader::claimSize(archive, quint32(claimed)));
    const BackupArchive::Entry entry =
        BackupArchive::readBackupEntry(archive, {Settings::value(Settings::Key::databasePassword)}, limit);
    QCOMPARE(int(entry.status),
             int(opens ? BackupArchive::Entry::Status::Ok : BackupArchive::Entry::Status::Corrupt));
    // A refused entry gives back no data, not even the part read before the limit was reached.
    QCOMPARE(entry.data, opens ? file : QByteArray());
}

void TestRestoreSafety::misstatedSizeChangesNothing_data()
{
    // Size fields in a zip header have 32 bits, hence quint32 here and in the column.
    const auto size = quint32(manyStatements().size());
    QTest::addColumn<quint32>("claimed");
    // Far more than is there: a reader that believed it would ask for 4 GiB at once.
    QTest::newRow("about 4 GiB") << quint32(0xFFFFFFFE);
    // One byte off in either direction, then zero: the claim has to match the content exactly, not
    // merely be large enough.
    QTest::newRow("one byte more") << size + 1;
    QTest::newRow("one byte less") << size - 1;
    QTest::newRow("nothing") << quint32(0);
}

void TestRestoreSafety::misstatedSizeChangesNothing()
{
    QFETCH(quint32, claimed);
    const QString archive = archiveOf(manyStatements());
    // Verified, because an archive whose header had stayed as it was would open and make the test
    // fail for the wrong reason.
    QVERIFY(ArchiveHeader::claimSize(archive, claimed));
    const QStringList before = BackupFixture::dump(*m_db);
    const BackupRestore::Opened opened = BackupRestore::open(*m_db, archive);
    QCOMPARE(int(opened.entry.status), int(BackupArchive::Entry::Status::Corrupt));
    QVERIFY(opened.entry.data.isEmpty());
    // The sentence is written out here and not taken from statusMessage(), so a change to the
    // wording the user sees is noticed.
    QCOMPARE(
        opened.problem(),
        BackupRestore::RefusedMessage + u'\n' +
            QStringLiteral(
                "فایل نسخه پشتیبان آسیب دیده است و خوانده نمی‌شود."));
    QCOMPARE(BackupFixture::dump(*m_db), before);
}

void TestRestoreSafety::rowTheDatabaseRejectsRollsEverythingBack()
{
    // Both statements are well formed and pass the row checks; the second repeats the text key of
    // the first, which only the database finds.
    const QByteArray file = "INSERT INTO Feeds (FileName, Text) values ('a.txt', 'x');\r\n"
                            "INSERT INTO Feeds (FileName, Text) values ('a.txt', 'y');\r\n";
    const QStringList before = BackupFixture::dump(*m_db);
    const QStringList tablesBefore = m_db->tableNames();
    // Passing the check is part of the test: the conflict has to arise during the replay, after
    // the restore has begun to change the database.
    const BackupRestore::Opened opened = BackupRestore::open(*m_db, archiveOf(file));
    QVERIFY(opened.ok());
    // The error of the database comes through as DbError, not as RestoreRefused, since the archive
    // was not refused by a rule.
    QVERIFY_THROWS_EXCEPTION(DbError, BackupRestore::run(*m_db, opened));
    QCOMPARE(BackupFixture::dump(*m_db), before);
    // The table names show that no table was dropped or left over, and the line below that the
    // failed replay did not leave its transaction open, which would hold back later writes.
    QCOMPARE(m_db->tableNames(), tablesBefore);
    QVERIFY(!m_db->inTransaction());
}

void TestRestoreSafety::earlierFormatInWindows1256()
{
    // As the earlier program wrote it: no byte-order mark, Windows-1256, CR LF, a blank line
    // after each table, and Arabic ي and ك, which that code page has.
    const QString text = QStringLiteral(
        "INSERT INTO Payees (PayeeID, Name, Desc, AccType) values (1, 'بانك ملي', 'حساب "
        "پس‌انداز "
        "''گروه''', '2');\r\n"
        "INSERT INTO Payees (PayeeID, Name, Desc, AccType) values (2, 'صندوق چژ', NULL, NULL);\r\n"
        "\r\n"
        "INSERT INTO Transactions (TransId, TransTitle, TransDate, TransAmount, AccIDPayer, AccIdReceiver, "
        "GrpCode, "
        "BudgetID, TransType, FamilyId, TagId, KharjType, IsAuto) values (1, 'مانده از قبل', '1390/01/01', "
        "5000000, NULL, 1, NULL, NULL, '1', NULL, NULL, NULL, NULL);\r\n"
        "\r\n");
    QStringEncoder encoder("windows-1256");
    const QByteArray file = encoder.encode(text);
    // Guards the test text itself: a character missing from the code page would be replaced, and
    // the comparisons below would then fail misleadingly.
    QVERIFY(!encoder.hasError());
    // The absence of the mark is what tells this format from UTF-8, as opened.check.utf8 confirms
    // below.
    QVERIFY(!file.startsWith("\xEF\xBB\xBF"));

    const BackupRestore::Opened opened = BackupRestore::open(*m_db, archiveOf(file));
    QVERIFY2(opened.ok(), qPrintable(opened.problem()));
    QVERIFY(!opened.check.utf8);
    BackupRestore::run(*m_db, opened);
    // Desc has to be quoted here because DESC is an SQL keyword; the archive writes it bare, and
    // the restore has to accept that.
    QSqlQuery payees =
        m_db->exec(QStringLiteral("SELECT Name, \"Desc\", AccType FROM Payees ORDER BY PayeeID"));
    QVERIFY(payees.next());
    // The Arabic letters come back unchanged and are not replaced by their Persian forms; in the
    // next check the doubled quotes have become single ones.
    QCOMPARE(payees.value(0).toString(), QStringLiteral("بانك ملي"));
    QCOMPARE(payees.value(1).toString(), QStringLiteral("حساب پس‌انداز 'گروه'"));
    QVERIFY(payees.next());
    QCOMPARE(payees.value(0).toString(), QStringLiteral("صندوق چژ"));
    // The second account has NULL for AccType in the file and is stored with 0.
    QCOMPARE(payees.value(2).toString(), QStringLiteral("0"));
    // The opening amount of 5,000,000 was received by account 1 in 1390, so the balance in 1403
    // includes it. This shows that the running totals were built for restored rows.
    QCOMPARE(accountBalanceAtEndOf(*m_db, QStringLiteral("1"), QStringLiteral("1403/01/01")), 5000000.0);
    // Only the two tables in the file have rows; the others were emptied (Tags got its defaults).
    QCOMPARE(count(*m_db, QStringLiteral("Family")), 0);
    QCOMPARE(count(*m_db, QStringLiteral("Tags")), 5);
}

void TestRestoreSafety::keywordsAndNamesInAnyCase()
{
    // One line covers lower-case keywords, a line break and a tab as spacing, quoted and bare
    // names, missing spaces, a signed number and a blob. The second statement adds a decimal
    // without a leading zero and an exponent.
    const QByteArray file = "  insert\r\ninto\t\"payees\"(\"PAYEEID\",name,  \"Desc\")VALUES(+7,'a',X'41');"
                            "\n\nInsert Into Loans (LoanId, LoanDate, InterestRate, TotalValue) Values (1, "
                            "'1403/01/01', .5, 1.5e2);\r\n";
    const BackupRestore::Opened opened = BackupRestore::open(*m_db, archiveOf(file));
    QVERIFY2(opened.ok(), qPrintable(opened.problem()));
    QCOMPARE(opened.check.statements, 2);
    BackupRestore::run(*m_db, opened);
    QSqlQuery payee = m_db->exec(QStringLiteral("SELECT PayeeID, Name, typeof(\"Desc\") FROM Payees"));
    QVERIFY(payee.next());
    QCOMPARE(payee.value(0).toLongLong(), 7);
    // X'41' stays a blob and does not become the text A.
    QCOMPARE(payee.value(2).toString(), QStringLiteral("blob"));
    QSqlQuery loan = m_db->exec(QStringLiteral("SELECT InterestRate, TotalValue FROM Loans"));
    QVERIFY(loan.next());
    QCOMPARE(loan.value(0).toDouble(), 0.5);
    // 1.5e2 is 150, and .5 above is 0.5.
    QCOMPARE(loan.value(1).toDouble(), 150.0);
}

void TestRestoreSafety::laterBudgetLineWinsAndIsLogged()
{
    const QByteArray file =
        "INSERT INTO \"Groups\" (GrpCode, GrpTitle, GrpType, Parent) values (8, 'خوراک', '1', 0);\r\n"
        "INSERT INTO \"Groups\" (GrpCode, GrpTitle, GrpType, Parent) values (9, 'پوشاک', '1', 0);\r\n"
        "INSERT INTO BudgetYears (bgyId, bgyYear) values (3, '1403');\r\n"
        "INSERT INTO Budget (bgID, bgyId, GrpId, BudgetType, BudgetValue) values (1, 3, 8, '1', 100);\r\n"
        "INSERT INTO Budget (bgID, bgyId, GrpId, BudgetType, BudgetValue) values (2, 3, 9, '1', 50);\r\n"
        "INSERT INTO Budget (bgID, bgyId, GrpId, BudgetType, BudgetValue) values (3, 3, 8, '4', 700);\r\n";
    const BackupRestore::Opened opened = BackupRestore::open(*m_db, archiveOf(file));
    QVERIFY(opened.ok());
    const BackupRestore::Done done = BackupRestore::run(*m_db, opened);
    // One replaced line gives one note.
    QCOMPARE(done.report.notes.size(), 1);
    QSqlQuery lines =
        m_db->exec(QStringLiteral("SELECT bgID, GrpId, BudgetType, BudgetValue FROM Budget ORDER BY bgID"));
    QStringList rows;
    while (lines.next())
        rows << QStringLiteral("%1 %2 %3 %4")
                    .arg(lines.value(0).toString(), lines.value(1).toString(), lines.value(2).toString(),
                         lines.value(3).toString());
    QCOMPARE(rows, (QStringList{QStringLiteral("2 9 1 50"), QStringLiteral("3 8 4 700")}));
    QFile log(dataFilePath(QStringLiteral("ErrorLog.log")));
    QVERIFY(log.open(QIODevice::ReadOnly));
    const QString logged = QString::fromUtf8(log.readAll());
    // The logged line is the note, then date, time and heading separated by semicolons, ended by
    // CR LF. Date and time come from the frozen clock.
    QVERIFY2(logged.contains(done.report.notes.first() +
                             QStringLiteral("; 1403/07/15; 14:30:05; دریافت اطلاعات\r\n")),
             qPrintable(logged));
}

void TestRestoreSafety::duplicateChequeNumbersStay()
{
    // The unique index on a bank account's cheque numbers, as today's schema has (or will have) it.
    m_db->exec(QStringLiteral("DROP INDEX IF EXISTS ixTestChequeNumbers"));
    bool indexed = false;
    {
        QSqlQuery present = m_db->exec(QStringLiteral(
            "SELECT Count(*) FROM pragma_index_list('Checks') WHERE \"unique\" = 1 AND origin = 'c'"));
        indexed = present.next() && present.value(0).toInt() > 0;
    }
    // Without such an index the duplicates would cause no conflict and the test would show
    // nothing, so one is added when the schema has none.
    if (!indexed)
        m_db->exec(QStringLiteral("CREATE UNIQUE INDEX ixTestChequeNumbers ON Checks (ChkAccId, ChkNo)"));
    // Cheques 1 and 2 have the same number at account 4. Cheque 3 repeats the number at account 5,
    // which is no conflict, as the index covers account and number together.
    const QByteArray file = "INSERT INTO Payees (PayeeID, Name, AccType) values (4, 'بانک', '2');\r\n"
                            "INSERT INTO Payees (PayeeID, Name, AccType) values (5, 'بانک دیگر', '2');\r\n"
                            "INSERT INTO Checks (ChkID, ChkDate, ChkNo, ChkAccId, ChkAmount) values (1, "
                            "'1403/01/01', '100', '4', 10);\r\n"
                            "INSERT INTO Checks (ChkID, ChkDate, ChkNo, ChkAccId, ChkAmount) values (2, "
                            "'1403/01/02', '100', '4', 20);\r\n"
                            "INSERT INTO Checks (ChkID, ChkDate, ChkNo, ChkAccId, ChkAmount) values (3, "
                            "'1403/01/03', '100', '5', 30);\r\n";
    const BackupRestore::Opened opened = BackupRestore::open(*m_db, archiveOf(file));
    QVERIFY(opened.ok());
    const BackupRestore::Done done = BackupRestore::run(*m_db, opened);
    // All three cheques stay, and a single note reports the one pair.
    QCOMPARE(count(*m_db, QStringLiteral("Checks")), 3);
    QCOMPARE(done.report.notes.size(), 1);
    QVERIFY(done.report.notes.first().contains(QStringLiteral("Checks")));
}

void TestRestoreSafety::snapshotBeforeEveryRestoreKeepsFive()
{
    const QStringList before = BackupFixture::dump(*m_db);
    const QString archive = archiveOf("INSERT INTO Payees (PayeeID, Name) values (1, 'a');");
    // Opened once and replayed seven times: a run does not use up the Opened as long as the
    // archive remains the same.
    const BackupRestore::Opened opened = BackupRestore::open(*m_db, archive);
    const BackupRestore::Done first = BackupRestore::run(*m_db, opened);
    // The name holds date, time and a running number. With the clock frozen all snapshots fall in
    // the same second, so only the number tells them apart.
    QCOMPARE(QFileInfo(first.snapshotPath).fileName(), QStringLiteral("KVDB-14030715-143005-01.db"));
    // The snapshot holds the data as it was before the restore.
    {
        // A connection name of its own keeps this database apart from the one under test, and the
        // block closes it before the next restores.
        Database snapshot(QStringLiteral("snapshot"));
        snapshot.open(first.snapshotPath);
        QCOMPARE(BackupFixture::dump(snapshot), before);
    }
    // Six more runs make seven snapshots. The oldest two, 01 and 02, are removed, and the
    // numbering goes on to 07 without reusing theirs.
    for (int i = 0; i < 6; ++i)
        BackupRestore::run(*m_db, opened);
    QCOMPARE(RestoreSnapshot::list(*m_db), (QStringList{QStringLiteral("KVDB-14030715-143005-03.db"),
                                                        QStringLiteral("KVDB-14030715-143005-04.db"),
                                                        QStringLiteral("KVDB-14030715-143005-05.db"),
                                                        QStringLiteral("KVDB-14030715-143005-06.db"),
                                                        QStringLiteral("KVDB-14030715-143005-07.db")}));
    // The snapshot folder lies directly inside the data folder; dir() gives the parent of the
    // path.
    QCOMPARE(QFileInfo(RestoreSnapshot::folder(*m_db)).dir().absolutePath(),
             QDir(dataFolder()).absolutePath());
}

void TestRestoreSafety::deletingAllTransactionsKeepsTheRest()
{
    // Leaves one known transaction, so the balance of account 41 is exactly its 700.
    m_db->exec(QStringLiteral("DELETE FROM Transactions"));
    m_db->exec(
        QStringLiteral("INSERT INTO Transactions (TransId, TransDate, TransAmount, AccIdReceiver, TransType) "
                       "VALUES (1, '1403/01/01', 700, 41, '1')"));
    QCOMPARE(accountBalanceAtEndOf(*m_db, QStringLiteral("41"), QStringLiteral("1403/12/29")), 700.0);
    // Taken before the deletion, so the test needs no knowledge of how many rows the fixture
    // writes.
    const qint64 payees = count(*m_db, QStringLiteral("Payees"));
    const qint64 checks = count(*m_db, QStringLiteral("Checks"));
    TransactionsClearing::deleteAll(*m_db);
    QCOMPARE(count(*m_db, QStringLiteral("Transactions")), 0);
    // These rows refer to transactions by TransId, so they have to go along with them.
    QCOMPARE(count(*m_db, QStringLiteral("PayeeTrans")), 0);
    QCOMPARE(count(*m_db, QStringLiteral("Payees")), payees);
    QCOMPARE(count(*m_db, QStringLiteral("Checks")), checks);
    // The balance has to fall back to 0 together with the rows; a running total left behind would
    // still give 700.
    QCOMPARE(accountBalanceAtEndOf(*m_db, QStringLiteral("41"), QStringLiteral("1403/12/29")), 0.0);
    // The running totals follow new writes again.
    m_db->exec(
        QStringLiteral("INSERT INTO Transactions (TransId, TransDate, TransAmount, AccIdReceiver, TransType) "
                       "VALUES (2, '1403/02/01', 300, 41, '1')"));
    // 300 and not 1000: the new transaction is counted once and nothing of the deleted 700
    // remains.
    QCOMPARE(accountBalanceAtEndOf(*m_db, QStringLiteral("41"), QStringLiteral("1403/12/29")), 300.0);
}

QTEST_GUILESS_MAIN(TestRestoreSafety)
#include "tst_restoresafety.moc"
