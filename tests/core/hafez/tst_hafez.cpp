/*
 * Follows verses from text to table and back: HafezImport turns bytes or a file into a Parsed,
 * replaceAll puts its poems into the database, and HafezVerses counts, draws and reads them. Every
 * test starts on a new TestEnv and Database. Tests that need verses load the three poems of
 * importSmallDivan first, so a count that is still 3 shows that a refused import changed nothing.
 * One test goes through CliRun to check the command's exit code and output; the others call the
 * functions directly.
 */
#include "../../cli/CliRun.h"
#include "TestEnv.h"
#include "core/backup/BackupRestore.h"
#include "core/backup/BackupWriter.h"
#include "core/hafez/HafezImport.h"
#include "core/hafez/HafezPoemFile.h"
#include "core/hafez/HafezVerses.h"
#include "db/DataHelpers.h"
#include "db/Database.h"

#include <QFile>
#include <QProcess>
#include <QTest>

using namespace Qt::StringLiterals;

// The Hafez verses: the importer's format (and its refusals, which change nothing), the random
// draw within the poems there are, the saved poem's name and encoding, and the verses' staying
// put through a backup and restore.
class TestHafez : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void importsTheDivan();
    void malformedTextIsRefused_data();
    void malformedTextIsRefused();
    void onlyRegularFilesOfShortLines();
    void importCommandRefusesWhatIsNoFile();
    void drawStaysWithinThePoemsThereAre();
    void emptyTableDrawsNothing();
    void savedPoemKeepsPersianYeh();
    void backupAndRestoreLeaveTheVersesAlone();

private:
    void importSmallDivan();

    TestEnv *m_env = nullptr;
    Database *m_db = nullptr;
};

// Qt Test runs this before each test function, and before each data row of malformedTextIsRefused,
// so no row sees what an earlier one wrote.
void TestHafez::init()
{
    m_env = new TestEnv;
    m_db = new Database;
    m_env->openDatabase(*m_db);
}

// Runs after a failed or skipped test too. The database goes before the environment that opened
// it.
void TestHafez::cleanup()
{
    delete m_db;
    delete m_env;
}

// Replaces the table's content with poems of 2, 3 and 2 lines. The blank line after poem 1, its
// absence after poem 2 and the CRLF endings of poem 3 must all parse. A failing QVERIFY2 returns
// from this helper only; the calling test runs on.
void TestHafez::importSmallDivan()
{
    const HafezImport::Parsed parsed = HafezImport::parse("### 1\nیک الف\nیک ب\n\n### 2\nدو الف\nدو ب\nدو ج\n"
                                                          "### 3\r\nسه الف\r\nسه ب\r\n");
    QVERIFY2(parsed.ok(), qPrintable(parsed.problem));
    HafezImport::replaceAll(*m_db, parsed.poems);
}

void TestHafez::importsTheDivan()
{
    const QString path = sharedDataPath(u"hafez/divan.txt"_s);
    if (path.isEmpty())
        QSKIP("the Divan text is not on this machine");
    const HafezImport::Parsed parsed = HafezImport::readFile(path);
    QVERIFY2(parsed.ok(), qPrintable(parsed.problem));
    QCOMPARE(parsed.poems.size(), 495);
    HafezImport::replaceAll(*m_db, parsed.poems);
    QCOMPARE(HafezVerses::count(*m_db), 495);
    // The title joins the first two hemistichs with " / ", while fullText puts each hemistich on a
    // line of its own.
    QCOMPARE(
        lookupField(*m_db, u"Hafez"_s, u"IndexId"_s, u"Title"_s, 1),
        u"الا یا ایها الساقی ادر کأسا و ناولها / که عشق آسان نمود اول ولی افتاد مشکل‌ها"_s);
    QVERIFY(HafezVerses::fullText(*m_db, 1).startsWith(u"الا یا ایها الساقی ادر کأسا و ناولها\nکه عشق"_s));
    QVERIFY(HafezVerses::fullText(*m_db, 495)
                .endsWith(u"\nبلبل به نواسازی، حافظ به غزل‌گویی"_s));
    QCOMPARE(HafezImport::doneMessage(495), u"495 غزل از دیوان حافظ بارگذاری شد."_s);
}

void TestHafez::malformedTextIsRefused_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("no headers") << QByteArray("just a line\nanother\n");
    QTest::newRow("text before the first poem") << QByteArray("preface\n### 1\na\nb\n");
    QTest::newRow("number skipped") << QByteArray("### 1\na\nb\n### 3\nc\nd\n");
    QTest::newRow("not starting at one") << QByteArray("### 2\na\nb\n");
    // Poem 2 has only the line "c"; a poem needs at least two.
    QTest::newRow("one hemistich") << QByteArray("### 1\na\nb\n### 2\nc\n");
    QTest::newRow("bad header") << QByteArray("### 1\na\nb\n### two\nc\nd\n");
    QTest::newRow("not UTF-8") << QByteArray("### 1\n\xD3\xE1\xC7\xE3\nb\n");
}

void TestHafez::malformedTextIsRefused()
{
    QFETCH(QByteArray, text);
    importSmallDivan();
    const HafezImport::Parsed parsed = HafezImport::parse(text);
    QVERIFY(!parsed.ok());
    // Nothing is handed back in part: in "number skipped" poem 1 is complete, yet the list is
    // empty.
    QVERIFY(parsed.poems.isEmpty());
    QCOMPARE(HafezVerses::count(*m_db), 3); // the verses as they were

    // A missing file is also reported as a Parsed that is not ok, not as an exception.
    QVERIFY(!HafezImport::readFile(m_env->filePath(u"missing.txt"_s)).ok());
}

void TestHafez::onlyRegularFilesOfShortLines()
{
    const auto notAFile = [](const QString &path) {
        return u"«"_s + path +
               u"» یک فایل معمولی نیست؛ فقط از فایل خوانده می‌شود."_s;
    };
    // A device without end and a pipe without a writer: refused before a byte is read.
    QCOMPARE(HafezImport::readFile(u"/dev/zero"_s).problem, notAFile(u"/dev/zero"_s));
    const QString fifo = m_env->filePath(u"pipe"_s);
    // The exit code 0 shows that the pipe exists; opening it for reading without a writer would
    // block the test.
    QCOMPARE(QProcess::execute(u"mkfifo"_s, {fifo}), 0);
    QCOMPARE(HafezImport::readFile(fifo).problem, notAFile(fifo));
    QCOMPARE(HafezImport::readFile(m_env->path()).problem, notAFile(m_env->path()));

    const QString large = m_env->filePath(u"large.txt"_s);
    QFile file(large);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // One byte past the limit. resize sets the length without the test having to build that much
    // data.
    QVERIFY(file.resize(HafezImport::MaxFileBytes + 1));
    file.close();
    QCOMPARE(HafezImport::readFile(large).problem,
             u"فایل «"_s + large + u"» بزرگ‌تر از 16 مگابایت است."_s);

    // A line of 4,000,000 characters is no hemistich; one of MaxLineChars still is.
    QByteArray text = "### 1\n" + QByteArray(HafezImport::MaxLineChars, 'a') + "\nb\n";
    QVERIFY(HafezImport::parse(text).ok());
    text = "### 1\na\n" + QByteArray(4000000, 'b') + "\n";
    const HafezImport::Parsed parsed = HafezImport::parse(text);
    QVERIFY(!parsed.ok());
    QVERIFY2(parsed.problem.contains(u"سطر 3 بیش از 200 نویسه دارد"_s), qPrintable(parsed.problem));
}

void TestHafez::importCommandRefusesWhatIsNoFile()
{
    importSmallDivan();
    const QString fifo = m_env->filePath(u"pipe"_s);
    QCOMPARE(QProcess::execute(u"mkfifo"_s, {fifo}), 0);
    for (const QString &path : {u"/dev/zero"_s, fifo}) {
        const CliRun::Result run = CliRun::run({u"import-hafez"_s, path}, CliRun::environmentOf(*m_env));
        QCOMPARE(run.exitCode, 2);
        // The refusal goes to standard error alone, and ends in a newline that the problem text of
        // readFile lacks.
        QCOMPARE(run.out, QString());
        QCOMPARE(
            run.err,
            u"«"_s + path +
                u"» یک فایل معمولی نیست؛ فقط از فایل خوانده می‌شود.\n"_s);
    }
    QCOMPARE(HafezVerses::count(*m_db), 3);
}

void TestHafez::drawStaysWithinThePoemsThereAre()
{
    importSmallDivan();
    // Every place the draw may give maps to a poem; the generator's own range is 1..count.
    for (qint64 place = 1; place <= 3; ++place) {
        // pick hands the number of poems to the function and takes its answer as a place counted
        // from 1. Told another count than 3, the lambda answers 0, which is none of the expected
        // numbers.
        const HafezVerses::Verse verse =
            HafezVerses::pick(*m_db, [place](qint64 count) { return count == 3 ? place : 0; });
        QCOMPARE(verse.number, int(place));
    }
    // Poem 2 has three lines; its title uses the first two.
    QCOMPARE(HafezVerses::pick(*m_db, [](qint64) { return 2; }).title, u"دو الف / دو ب"_s);
    // Were 0 or 4 within the draw's range, 2000 draws would hit it almost surely.
    for (int i = 0; i < 2000; ++i) {
        const qint64 place = HafezVerses::randomPlace(3);
        QVERIFY(place >= 1 && place <= 3);
    }
}

void TestHafez::emptyTableDrawsNothing()
{
    bool drawn = false;
    const HafezVerses::Verse verse = HafezVerses::pick(*m_db, [&drawn](qint64) {
        drawn = true;
        return 1;
    });
    // Without poems there is no range to draw from, so the function is not even called, and number
    // 0 stands for no verse.
    QVERIFY(!drawn);
    QCOMPARE(verse.number, 0);
}

void TestHafez::savedPoemKeepsPersianYeh()
{
    QCOMPARE(HafezPoemFile::proposedName(12), u"حافظ 12.txt"_s);
    const QString path = m_env->filePath(HafezPoemFile::proposedName(12));
    QVERIFY(HafezPoemFile::save(path, u"یکی\nدو"_s, nullptr));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The file opens with the UTF-8 byte order mark, both letters yeh stay U+06CC (DB 8C), and a
    // final newline is added.
    QCOMPARE(file.readAll(), QByteArray("\xEF\xBB\xBF\xDB\x8C\xDA\xA9\xDB\x8C\nدو\n"));
}

void TestHafez::backupAndRestoreLeaveTheVersesAlone()
{
    importSmallDivan();
    const BackupWriter::Result written = BackupWriter::create(*m_db, {m_env->path(), u"b"_s, {}});
    // The verses change after the backup was taken, so a restore that touched them would bring
    // back three poems instead of leaving this one.
    HafezImport::replaceAll(*m_db, HafezImport::parse("### 1\nپس از\nپشتیبان\n").poems);
    const BackupRestore::Opened opened = BackupRestore::open(*m_db, written.archivePath);
    QVERIFY2(opened.ok(), qPrintable(opened.problem()));
    BackupRestore::run(*m_db, opened);
    QCOMPARE(HafezVerses::count(*m_db), 1);
    QCOMPARE(HafezVerses::fullText(*m_db, 1), u"پس از\nپشتیبان"_s);
}

QTEST_GUILESS_MAIN(TestHafez)
#include "tst_hafez.moc"
