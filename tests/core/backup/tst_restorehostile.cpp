/*
 * Feeds BackupRestore with damaged, oversized, inconsistent and swapped archives and checks that a
 * refusal leaves the database as it was, then that acceptable archives restore what they hold.
 * Before each test or data row init() freezes the clock and fills a new database, and cleanup()
 * takes both down again. The two archive builders turn statement text into zip files;
 * BackupRestore::open() checks one and returns an Opened with either a problem text or leave to go
 * on, and BackupRestore::run() replays it. The hostile rows meet their refusal twice, as the text
 * from open() and as a RestoreRefused thrown by run().
 */
#include "BackupFixture.h"
#include "TestEnv.h"
#include "calendar/Clock.h"
#include "calendar/SolarHijriCalendar.h"
#include "core/Settings.h"
#include "core/WriteChecks.h"
#include "core/backup/BackupArchive.h"
#include "core/backup/BackupRestore.h"
#include "core/backup/DatabaseRestore.h"
#include "core/backup/RestoreRefused.h"
#include "core/backup/StatementSizeGuard.h"
#include "core/transactions/TransactionValidation.h"
#include "db/Database.h"

#include <QCryptographicHash>
#include <QProcess>
#include <QTest>

// Archives made to do harm, or by mistake: each is refused before anything changes, and the
// database file is the same byte for byte afterwards; good and older archives still restore.
class TestRestoreHostile : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void hostileArchivesChangeNothing_data();
    void hostileArchivesChangeNothing();
    void backupAfterAFolderEntryIsFoundByName();
    void tooLongStatementStopsTheReadEarly();
    void archiveChangedAfterTheCheckIsRefused();
    void emptyTextForNoAccountIsMendedAndLogged();
    void currentStartupPasswordStaysUnlessChosen();

private:
    // An archive of one entry `name` holding `content`, encrypted with databasePassword.
    QString archiveOf(const QByteArray &content, const QString &name = QStringLiteral("B030715-143005.brf"));
    // An unencrypted archive of several entries, in order; a name ending in "/" is a folder.
    QString archiveOfEntries(const QList<QPair<QString, QByteArray>> &entries);
    // A SHA-256 digest of the database file, not its content, so a comparison handles 32 bytes
    // however large the file is. Empty if the file cannot be opened.
    QByteArray databaseBytes() const;

    // Declared before m_db so that, should cleanup() not run, the database is still destroyed
    // before the environment it was opened in.
    std::unique_ptr<TestEnv> m_env;
    std::unique_ptr<Database> m_db;
    // Numbers the archives made by both builders. Qt Test uses one object for the whole run, so
    // the count goes on from test to test and no two archives share a name.
    int m_archives = 0;
};

namespace {

// Two accounts and a group for the rows below to point at.
const QByteArray References =
    "INSERT INTO Payees (PayeeID, Name, AccType) values (1, 'بانک', '2');\r\n"
    "INSERT INTO Payees (PayeeID, Name, AccType) values (2, 'صندوق', '1');\r\n"
    "INSERT INTO \"Groups\" (GrpCode, GrpTitle, GrpType, Parent) values (1, 'خوراک', "
    "'1', 0);\r\n";

// A file with one transaction whose values (TransId, TransDate, TransAmount, AccIDPayer,
// AccIdReceiver) are `values`; with the good values it restores.
QByteArray transaction(const QByteArray &values)
{
    // Splits `values` at its first comma and puts the title and type between the halves: "7,
    // '1403/12/30', ..." becomes "7, 'خرید', '0', '1403/12/30', ...". The id must therefore be
    // free of commas and be followed by one. References holds three statements, so this one is
    // statement 4 in the refusals expected below.
    return References +
           "INSERT INTO Transactions (TransId, TransTitle, TransType, TransDate, TransAmount, AccIDPayer, "
           "AccIdReceiver) values (" +
           values.left(values.indexOf(',')) + ", 'خرید', '0'" + values.mid(values.indexOf(',')) + ");\r\n";
}

// Accounts 1 and 2 are the two that References defines, and the date is the last day of a leap
// year, so this row passes at the edge of the date rule.
const QByteArray GoodTransaction = "7, '1403/12/30', 1250000, 1, 2";

} // namespace

void TestRestoreHostile::init()
{
    m_env = std::make_unique<TestEnv>();
    m_db = std::make_unique<Database>();
    m_env->openDatabase(*m_db);
    // This moment is 1403/07/15 14:30:05 in the Solar Hijri calendar, the same stamp as in the
    // entry name B030715-143005.brf.
    Clock::setFixedNow(QDateTime(QDate(2024, 10, 6), QTime(14, 30, 5)));
    // With rows in the tables beforehand, a refused restore that had deleted or added something
    // would show up in the dump.
    BackupFixture::fillEveryTable(*m_db, 3);
}

void TestRestoreHostile::cleanup()
{
    // The fixed time is static state that outlives this test, so it is reset here and not left to
    // the next init().
    Clock::setFixedNow({});
    // The database goes first because its file belongs to the environment released on the next
    // line.
    m_db.reset();
    m_env.reset();
}

// Writes the content to a temporary file, packs that as the single entry `name`, and deletes it
// again. An empty return value means the temporary file could not be written, so callers that
// depend on the archive check for it.
QString TestRestoreHostile::archiveOf(const QByteArray &content, const QString &name)
{
    const QString source = m_env->filePath(QStringLiteral("entry.brf"));
    QFile file(source);
    // Comparing the written size catches a short write; empty content passes, as 0 equals 0, which
    // the "empty entry" row needs.
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        return {};
    // Closing flushes the buffered bytes to disk. Without it BackupArchive::write(), which reads
    // the file by its path, could pack only a part.
    file.close();
    const QString archive = m_env->filePath(QStringLiteral("archive%1.zip").arg(++m_archives));
    BackupArchive::write(archive, name, source, Settings::value(Settings::Key::databasePassword),
                         BackupArchive::Encryption::Traditional, {});
    QFile::remove(source);
    return archive;
}

// Builds the zip with Python's zipfile module, which takes several entries and folder entries. The
// script gets the archive path as argv[1] and then pairs of entry name and content file: two
// entries make argv six long, so the loop visits 2 and 4.
QString TestRestoreHostile::archiveOfEntries(const QList<QPair<QString, QByteArray>> &entries)
{
    const QString archive = m_env->filePath(QStringLiteral("archive%1.zip").arg(++m_archives));
    QStringList arguments{
        QStringLiteral("-c"),
        QStringLiteral("import sys, zipfile\n"
                       "with zipfile.ZipFile(sys.argv[1], 'w', zipfile.ZIP_DEFLATED) as z:\n"
                       "    for i in range(2, len(sys.argv), 2):\n"
                       "        z.writestr(sys.argv[i], open(sys.argv[i + 1], 'rb').read())\n"),
        archive};
    for (int i = 0; i < entries.size(); ++i) {
        // The part files are reused by the next call, which is fine because Python has finished
        // with them before this method returns. Each QFile closes at the end of its round and so
        // is complete when the script reads it.
        const QString content = m_env->filePath(QStringLiteral("part%1").arg(i));
        QFile file(content);
        if (!file.open(QIODevice::WriteOnly))
            return {};
        file.write(entries.at(i).second);
        arguments << entries.at(i).first << content;
    }
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"), arguments);
    // A Python that does not start, runs past 60 seconds or exits with an error gives an empty
    // path, which the caller's QVERIFY reports.
    if (!python.waitForFinished(60000) || python.exitCode() != 0)
        return {};
    return archive;
}

QByteArray TestRestoreHostile::databaseBytes() const
{
    QFile file(m_db->filePath());
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

void TestRestoreHostile::hostileArchivesChangeNothing_data()
{
    // Each row streams its values in the order of these columns; the test fetches them by the same
    // names.
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("named"); // a part of the refusal

    const QByteArray mark = "\xEF\xBB\xBF";
    const QString noRows = DatabaseRestore::NoRowsMessage;
    const QString transactionRow = QStringLiteral("ردیف 1 جدول Transactions (TransId = ");
    // These four rows hold no statement at all and share one refusal, so an archive without rows
    // can't pass as a successful restore of nothing.
    QTest::newRow("empty entry") << QByteArray() << noRows;
    QTest::newRow("byte-order mark alone") << mark << noRows;
    QTest::newRow("blank lines") << mark + QByteArray(400000, '\n') << noRows;
    QTest::newRow("only semicolons") << QByteArray(";\r\n;\r\n") << noRows;
    // The scale of a 2 GiB value or 2 GiB of blanks: past the longest statement a restore reads.
    QTest::newRow("blank lines past the statement limit")
        << mark + QByteArray(StatementSizeGuard::MaxStatementBytes + 10, '\n') << QStringLiteral("سطر خالی");
    // The text alone is as long as the limit, so the words before it push the statement over. The
    // refusal names it as statement 1.
    QTest::newRow("value past the statement limit")
        << mark + "INSERT INTO Payees (PayeeID, Name) values (1, '" +
               QByteArray(StatementSizeGuard::MaxStatementBytes, 'x') + "');"
        << QStringLiteral("دستور شماره 1 پذیرفته نشد: بلندتر از");

    // 9e999 is too large for a double and becomes infinity. This row checks nearly the whole
    // message: table row, id, statement number, column, the value as read, and the reason.
    QTest::newRow("infinite amount") << transaction("7, '1403/01/01', 9e999, 1, 2")
                                     << transactionRow + QStringLiteral("7)") +
                                            QStringLiteral(
                                                "، دستور شماره 4، پذیرفته نشد؛ ستون TransAmount: «inf»: ") +
                                            WriteChecks::AmountTooLongMessage;
    // Quoted digits are text and are refused, although SQLite's column affinity could turn them
    // into a number.
    QTest::newRow("text amount") << transaction("7, '1403/01/01', '1250000', 1, 2")
                                 << QStringLiteral("ستون TransAmount: «1250000» عدد نیست.");
    // A signed 64-bit integer ends at 9223372036854775807, 19 digits, so this amount does not fit
    // one. It must be refused by length, not stored rounded.
    QTest::newRow("20-digit amount") << transaction("7, '1403/01/01', 12345678901234567890, 1, 2")
                                     << WriteChecks::AmountTooLongMessage;
    // 1 followed by 15 zeros fits a 64-bit integer easily; the amount rule is narrower than the
    // type.
    QTest::newRow("16-digit amount") << transaction("7, '1403/01/01', 1000000000000000, 1, 2")
                                     << WriteChecks::AmountTooLongMessage;
    QTest::newRow("fractional amount")
        << transaction("7, '1403/01/01', 1250.5, 1, 2") << WriteChecks::AmountNotWholeMessage;
    QTest::newRow("negative amount") << transaction("7, '1403/01/01', -1250000, 1, 2")
                                     << RestoreRowRules::NegativeAmountMessage;
    QTest::newRow("no amount") << transaction("7, '1403/01/01', NULL, 1, 2")
                               << QStringLiteral("ستون TransAmount: مقدار ندارد.");
    // 1403 is a leap year (Esfand has 30 days), 1404 is not.
    QTest::newRow("31 Esfand") << transaction("7, '1403/12/31', 100, 1, 2") << InvalidDateTextMessage;
    // Same month and day as GoodTransaction, a year later: the check has to know the length of
    // Esfand in the given year, not just allow 30 days.
    QTest::newRow("30 Esfand of a common year")
        << transaction("7, '1404/12/30', 100, 1, 2") << InvalidDateTextMessage;
    QTest::newRow("month 13") << transaction("7, '1403/13/01', 100, 1, 2") << InvalidDateTextMessage;
    QTest::newRow("dashes") << transaction("7, '1403-01-01', 100, 1, 2") << InvalidDateTextMessage;
    // The digits spell a valid day, but a date has to be text with slashes.
    QTest::newRow("date as a number") << transaction("7, 14030101, 100, 1, 2") << InvalidDateTextMessage;
    // This row and the next three cover the ways an id can fail to be a positive whole number:
    // zero, below zero, a fraction, and text.
    QTest::newRow("id 0") << transaction("0, '1403/01/01', 100, 1, 2")
                          << QStringLiteral("شناسه «0» عدد صحیح مثبت نیست.");
    QTest::newRow("negative id") << transaction("-3, '1403/01/01', 100, 1, 2")
                                 << QStringLiteral("شناسه «-3»");
    QTest::newRow("fractional id") << transaction("1.5, '1403/01/01', 100, 1, 2")
                                   << QStringLiteral("شناسه «1.5»");
    QTest::newRow("text id") << transaction("'x', '1403/01/01', 100, 1, 2") << QStringLiteral("شناسه «x»");
    // References already holds accounts 1 and 2, so this is the third Payees row. As statement it
    // is the fifth: three references, the transaction, then this one.
    QTest::newRow("repeated id") << transaction(GoodTransaction) +
                                        "INSERT INTO Payees (PayeeID, Name) values (2, 'دوباره');\r\n"
                                 << QStringLiteral("ردیف 3 جدول Payees (PayeeID = 2)، دستور شماره 5، پذیرفته "
                                                   "نشد؛ ستون PayeeID: شناسه 2 دو بار آمده است.");
    QTest::newRow("self-transfer") << transaction("7, '1403/01/01', 100, 2, 2")
                                   << TransactionValidation::SameAccountMessage;
    // The file defines accounts 1 and 2 only. References are checked against the archive itself,
    // so an account 9 in the current database would not help.
    QTest::newRow("account not in the file")
        << transaction("7, '1403/01/01', 100, 1, 9")
        << QStringLiteral(
               "ردیف 1 جدول Transactions، دستور شماره 4، پذیرفته نشد؛ ستون AccIdReceiver: به "
               "شناسه 9 جدول Payees اشاره می‌کند که در نسخه پشتیبان "
               "نیست.");
    QTest::newRow("opening balance of a missing transaction")
        << transaction(GoodTransaction) + "INSERT INTO PayeeTrans (TransId, PayeeId) values (8, 1);\r\n"
        << QStringLiteral("ستون TransId: به شناسه 8 جدول Transactions");
    // The column is left out of the statement altogether, which has its own message, unlike the
    // explicit NULL in the "no amount" row.
    QTest::newRow("transaction without a date")
        << References + "INSERT INTO Transactions (TransId, TransAmount) values (1, 5);"
        << QStringLiteral("ستون TransDate: در دستور نیامده است.");
    // 1e300 is a finite number, so this case is not caught by a test for infinity alone.
    QTest::newRow("cheque of 1e300")
        << References + "INSERT INTO Checks (ChkID, ChkDate, ChkAccId, ChkAmount) values (1, "
                        "'1403/01/01', '1', 1e300);"
        << QStringLiteral("ردیف 1 جدول Checks (ChkID = 1)");
    QTest::newRow("budget line of no year")
        << References + "INSERT INTO Budget (bgID, bgyId, GrpId, BudgetValue) values (1, 4, 1, 10);"
        << QStringLiteral("ستون bgyId: به شناسه 4 جدول BudgetYears");
    // The rows are fine; a statement the parser refuses still refuses the archive.
    QTest::newRow("good rows, then a drop")
        << transaction(GoodTransaction) + "DROP TABLE Payees;" << QStringLiteral("«DROP» به جای INSERT");
}

// Takes the digest and the dump first, then checks the refusal of open() and of run(). The digest
// is compared after open(), which must not touch the file at all; after run() the rows are
// compared.
void TestRestoreHostile::hostileArchivesChangeNothing()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, named);
    const QString archive = archiveOf(file);
    QVERIFY(!archive.isEmpty());
    const QStringList before = BackupFixture::dump(*m_db);
    const QByteArray bytes = databaseBytes();
    const BackupRestore::Opened opened = BackupRestore::open(*m_db, archive);
    QVERIFY(!opened.ok());
    // A refusal is the general message, a line break and then the reason, and `named` has to occur
    // in it.
    QVERIFY2(opened.problem().startsWith(BackupRestore::RefusedMessage + u'\n'),
             qPrintable(opened.problem()));
    QVERIFY2(opened.problem().contains(named), qPrintable(opened.problem()));
    QCOMPARE(databaseBytes(), bytes);
    // A replay forced past the check refuses the same way, inside its transaction.
    QVERIFY_THROWS_EXCEPTION(RestoreRefused, BackupRestore::run(*m_db, opened));
    QCOMPARE(BackupFixture::dump(*m_db), before);
}

void TestRestoreHostile::backupAfterAFolderEntryIsFoundByName()
{
    const QByteArray good = "\xEF\xBB\xBF" + transaction(GoodTransaction);
    // What zipping a folder that holds a backup's statement file gives, and an archive whose
    // first entry is something else.
    const QString refolded = archiveOfEntries(
        {{QStringLiteral("پشتیبان/"), {}}, {QStringLiteral("پشتیبان/B030715-143005.brf"), good}});
    // The upper-case extension shows that the entry is recognised in any letter case, and the
    // empty first entry that the search goes past what does not match.
    const QString withNote = archiveOfEntries(
        {{QStringLiteral("readme.txt"), QByteArray()}, {QStringLiteral("B030715-143005.BRF"), good}});
    // The content is a good backup but the name is not, so the archive must be refused by name.
    const QString noStatements = archiveOfEntries({{QStringLiteral("readme.txt"), good}});
    QVERIFY(!refolded.isEmpty() && !withNote.isEmpty() && !noStatements.isEmpty());
    for (const QString &archive : {refolded, withNote}) {
        const BackupRestore::Opened opened = BackupRestore::open(*m_db, archive);
        QVERIFY2(opened.ok(), qPrintable(opened.problem()));
        // Takes the part after the last slash, in lower case, so that one expected name fits both
        // the entry inside the folder and the one ending in .BRF.
        QCOMPARE(opened.entry.name.section(u'/', -1).toLower(), QStringLiteral("b030715-143005.brf"));
    }
    const QByteArray bytes = databaseBytes();
    const BackupRestore::Opened refused = BackupRestore::open(*m_db, noStatements);
    QCOMPARE(int(refused.entry.status), int(BackupArchive::Entry::Status::NoStatements));
    QCOMPARE(refused.problem(), BackupRestore::RefusedMessage + u'\n' +
                                    BackupArchive::statusMessage(BackupArchive::Entry::Status::NoStatements));
    QCOMPARE(databaseBytes(), bytes);

    // Restores the entry inside the folder. Exactly one transaction is found afterwards, so the
    // restore replaced the table's content instead of adding to it.
    BackupRestore::run(*m_db, BackupRestore::open(*m_db, refolded));
    QSqlQuery restored = m_db->exec(QStringLiteral("SELECT TransId, TransAmount FROM Transactions"));
    QVERIFY(restored.next());
    QCOMPARE(restored.value(0).toLongLong(), 7);
    QCOMPARE(restored.value(1).toDouble(), 1250000.0);
    QVERIFY(!restored.next());
}

void TestRestoreHostile::tooLongStatementStopsTheReadEarly()
{
    // 64 KiB of blanks, then a row: with a limit of 4 KiB the read stops in the first chunk
    // and holds none of the file. Blanks after a row are counted after it.
    const QString archive = archiveOf(QByteArray(1 << 16, '\n') + transaction(GoodTransaction));
    StatementSizeGuard guard(4096);
    qint64 seen = 0;
    // The reader hands each decrypted piece to the callback with its offset. A false result from
    // the guard ends the read with status Refused, and the reason is then asked of the guard.
    const BackupArchive::Entry entry = BackupArchive::readBackupEntry(
        archive, {Settings::value(Settings::Key::databasePassword)}, BackupArchive::EntrySizeLimit,
        [&](QByteArrayView piece, qint64 offset) {
            // The end of the last piece delivered, that is, how far the read got before it
            // stopped.
            seen = offset + piece.size();
            return guard.take(piece);
        });
    QCOMPARE(int(entry.status), int(BackupArchive::Entry::Status::Refused));
    QVERIFY(entry.data.isEmpty());
    QVERIFY(seen <= 1 << 20);
    QCOMPARE(guard.refusal(), QStringLiteral("در آغاز فایل بیش از 4096 بایت سطر خالی آمده است."));

    StatementSizeGuard afterRows(8);
    // The literal is split because a hex escape takes in all hex digits that follow: written as
    // one, \xBFa would be a single escape.
    QVERIFY(afterRows.take("\xEF\xBB\xBF"
                           "a;b;"));
    // Nine line breaks against a limit of 8. The statements a and b came first, so the refusal
    // says "after statement 2" and not "at the start of the file".
    QVERIFY(!afterRows.take(QByteArray(9, '\n')));
    QCOMPARE(afterRows.refusal(), QStringLiteral("پس از دستور شماره 2 بیش از 8 بایت سطر خالی آمده است."));

    // Statements split across pieces are measured whole: each piece alone is short.
    StatementSizeGuard pieces(10);
    // 6 bytes are within the limit of 10; the 5 of the next piece make 11.
    QVERIFY(pieces.take("INSERT"));
    QVERIFY(!pieces.take(" INTO"));
    // Semicolons inside quotes do not end a statement, even when the text goes on in the next
    // piece. The first piece has 19 bytes and the second 5, 24 in all against 20; counting from
    // the last semicolon would let it pass.
    StatementSizeGuard quoted(20);
    QVERIFY(quoted.take("X values ('a;b;c;d;"));
    QVERIFY(!quoted.take("e;f')"));
    // Ten bytes before a semicolon just fit, and the count starts again after it. The third
    // statement, split over two pieces, is at most 10 even with its CR LF counted: 2 + 4 + 4.
    StatementSizeGuard statements(10);
    QVERIFY(statements.take("0123456789;0123456789;\r\n0123"));
    QVERIFY(statements.take("4567;"));
}

void TestRestoreHostile::archiveChangedAfterTheCheckIsRefused()
{
    // The restore reads the archive twice, to check it and to replay it: what is replayed must be
    // what was checked, whether the file was swapped for damage, another backup or nothing.
    const QString checked = archiveOf(transaction(GoodTransaction));
    const QStringList before = BackupFixture::dump(*m_db);
    // In turn: a valid backup with another transaction, one whose receiver 7 is not in the file,
    // and an empty value that stands for no file at all. The first would pass the check by itself,
    // so run() has to notice that it is not the archive that was opened.
    const QList<QByteArray> swaps{transaction("8, '1403/12/30', 990000, 2, 1"),
                                  transaction("7, '1403/12/30', 1250000, 1, 7"), QByteArray()};
    for (const QByteArray &swap : swaps) {
        const BackupRestore::Opened opened = BackupRestore::open(*m_db, checked);
        QVERIFY2(opened.ok(), qPrintable(opened.problem()));
        // QFile::rename() does not overwrite, so the checked archive has to go before the swap can
        // take its path.
        QVERIFY(QFile::remove(checked));
        if (!swap.isEmpty())
            QVERIFY(QFile::rename(archiveOf(swap), checked));
        QVERIFY_THROWS_EXCEPTION(RestoreRefused, BackupRestore::run(*m_db, opened));
        QCOMPARE(BackupFixture::dump(*m_db), before);
        // The result is not verified, because after the last swap there is no file to remove.
        QFile::remove(checked);
        // Puts a good archive back at the same path for the next round, which opens and checks it
        // anew.
        QVERIFY(QFile::rename(archiveOf(transaction(GoodTransaction)), checked));
    }
}

void TestRestoreHostile::emptyTextForNoAccountIsMendedAndLogged()
{
    // Earlier versions wrote '' into the number columns of accounts and groups for "none".
    const QByteArray file = transaction("7, '1403/01/01', 100, '', 2") +
                            "INSERT INTO Transactions (TransId, TransDate, TransAmount, AccIDPayer, GrpCode) "
                            "values (8, '1403/01/02', 5, 1, '');\r\n"
                            "INSERT INTO Transactions (TransId, TransDate, TransAmount, AccIDPayer, GrpCode) "
                            "values (9, '1403/01/03', 6, 1, '');\r\n";
    const BackupRestore::Opened opened = BackupRestore::open(*m_db, archiveOf(file));
    QVERIFY2(opened.ok(), qPrintable(opened.problem()));
    const BackupRestore::Done done = BackupRestore::run(*m_db, opened);
    // One note per mended column with its count. Rows 8 and 9 give GrpCode 2; row 7 does not name
    // that column, so it isn't counted. The extra parentheses keep the macro from splitting the
    // list at its commas.
    QCOMPARE(
        done.report.notes,
        (QStringList{
            QStringLiteral(
                "دریافت اطلاعات: در جدول Transactions ستون AccIDPayer، 1 مقدار خالی ('') "
                "که نسخه‌های پیشین می‌نوشتند بی‌مقدار (NULL) شد."),
            QStringLiteral(
                "دریافت اطلاعات: در جدول Transactions ستون GrpCode، 2 مقدار خالی ('') "
                "که نسخه‌های پیشین می‌نوشتند بی‌مقدار (NULL) شد.")}));
    // typeof() is needed here because NULL and '' both read as an empty string through toString().
    QSqlQuery stored = m_db->exec(
        QStringLiteral("SELECT typeof(AccIDPayer), typeof(GrpCode) FROM Transactions ORDER BY TransId"));
    QStringList types;
    while (stored.next())
        types << stored.value(0).toString() + u'/' + stored.value(1).toString();
    QCOMPARE(types, (QStringList{QStringLiteral("null/null"), QStringLiteral("integer/null"),
                                 QStringLiteral("integer/null")}));
}

void TestRestoreHostile::currentStartupPasswordStaysUnlessChosen()
{
    // Clears the fixture's row so that the table holds exactly the one password state set next.
    m_db->exec(QStringLiteral("DELETE FROM UserPrivate"));
    m_db->exec(
        QStringLiteral("INSERT INTO UserPrivate (IsPasswordCheck, Pass) VALUES ('1', 'current-hash')"));
    const QString withOwn =
        archiveOf(transaction(GoodTransaction) +
                  "INSERT INTO UserPrivate (IsPasswordCheck, Pass) values ('1', 'archive-hash');");
    const QString without = archiveOf(transaction(GoodTransaction));
    const QString same =
        archiveOf(transaction(GoodTransaction) +
                  "INSERT INTO UserPrivate (IsPasswordCheck, Pass) values ('1', 'current-hash');");
    // Queries the table at every call, giving one "check password" string per row; an empty list
    // means that no startup password is stored.
    const auto stored = [this] {
        QSqlQuery rows = m_db->exec(QStringLiteral("SELECT IsPasswordCheck, Pass FROM UserPrivate"));
        QStringList result;
        while (rows.next())
            result << rows.value(0).toString() + u' ' + rows.value(1).toString();
        return result;
    };

    const BackupRestore::Opened own = BackupRestore::open(*m_db, withOwn);
    QVERIFY(own.passwordDiffers());
    QCOMPARE(own.passwordNotice(), BackupRestore::ArchiveHasPasswordNotice);
    const BackupRestore::Opened none = BackupRestore::open(*m_db, without);
    // The opposite direction: the database has a password and the archive has none, which is a
    // difference with its own notice.
    QCOMPARE(none.passwordNotice(), BackupRestore::ArchiveHasNoPasswordNotice);
    // Equal values are no difference, so there is nothing to choose.
    QVERIFY(!BackupRestore::open(*m_db, same).passwordDiffers());

    // By default the current password stays, whatever the archive holds.
    BackupRestore::run(*m_db, own);
    QCOMPARE(stored(), QStringList{QStringLiteral("1 current-hash")});
    BackupRestore::run(*m_db, none);
    QCOMPARE(stored(), QStringList{QStringLiteral("1 current-hash")});
    // Chosen: the archive's state, a password or none.
    BackupRestore::run(*m_db, own, {}, {false});
    // The false in the fourth argument is what gives up the current password; the earlier calls
    // left that argument at its default.
    QCOMPARE(stored(), QStringList{QStringLiteral("1 archive-hash")});
    // The database now holds archive-hash. Restoring an archive without a password on the same
    // terms must leave the table empty, not keep that value.
    BackupRestore::run(*m_db, none, {}, {false});
    QCOMPARE(stored(), QStringList());
}

// Provides a main() with a QCoreApplication and no GUI. The .moc include below is needed because
// the Q_OBJECT class is declared in this .cpp and not in a header.
QTEST_GUILESS_MAIN(TestRestoreHostile)
#include "tst_restorehostile.moc"
