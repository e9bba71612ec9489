#include "BackupFixture.h"
#include "TestEnv.h"
#include "core/backup/DatabaseRestore.h"
#include "core/backup/InsertStatementParser.h"
#include "core/backup/RestoreCheck.h"
#include "core/backup/RestoreRefused.h"
#include "core/backup/StatementSplitter.h"
#include "core/backup/StatementWriter.h"
#include "db/Database.h"
#include "db/DbError.h"

#include <QBuffer>
#include <QRandomGenerator>
#include <QTest>

// The splitter and the statement parser over thousands of mutated and random statement files,
// from a fixed seed so that a failure repeats. Whatever the bytes, they must not crash or hang;
// the splitter must account for every byte; a statement the parser accepts must mean exactly
// what it says (writing its values back and reading them again gives the same); and a file the
// check accepts, when replayed, may change rows but never a table's definition or the Hafez
// verses. (Indexes may go: duplicate cheque numbers leave their unique index out.)
class TestRestoreFuzz : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void splitterAccountsForEveryByte();
    void piecesSplitAndCheckAsTheWholeFile();
    void acceptedStatementsMeanWhatTheySay();
    void acceptedFilesNeverChangeTheSchema();

private:
    QByteArray mutate(QByteArray bytes);
    QList<QByteArrayView> cut(const QByteArray &bytes);
    QList<QByteArray> inputs(int count);
    QString schemaText();

    std::unique_ptr<TestEnv> m_env;
    std::unique_ptr<Database> m_db;
    QByteArray m_seedFile;
    QRandomGenerator m_random{0x5EEDu};
};

void TestRestoreFuzz::initTestCase()
{
    m_env = std::make_unique<TestEnv>();
    m_db = std::make_unique<Database>();
    m_env->openDatabase(*m_db);
    BackupFixture::fillEveryTable(*m_db, 3);
    m_db->exec(QStringLiteral("INSERT INTO Hafez (IndexId, Title, FullText) VALUES (1, 'غزل', 'متن')"));
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    StatementWriter::write(*m_db, buffer);
    m_seedFile = buffer.data();
}

void TestRestoreFuzz::cleanupTestCase()
{
    m_db.reset();
    m_env.reset();
}

// One to four edits: flip a byte, insert one of the bytes the splitter and parser care about,
// delete a run, repeat a run, or cut the file.
QByteArray TestRestoreFuzz::mutate(QByteArray bytes)
{
    static const QByteArray special = "';\"-/*()\r\n ,.eEX+0NULL\xEF\xBB\xBF\xD8";
    const int edits = 1 + int(m_random.bounded(4));
    for (int e = 0; e < edits && !bytes.isEmpty(); ++e) {
        const qsizetype at = qsizetype(m_random.bounded(quint32(bytes.size())));
        switch (m_random.bounded(5)) {
        case 0:
            bytes[at] = char(m_random.bounded(256));
            break;
        case 1:
            bytes.insert(at, special.at(qsizetype(m_random.bounded(quint32(special.size())))));
            break;
        case 2:
            bytes.remove(at, qsizetype(m_random.bounded(1, 40)));
            break;
        case 3:
            bytes.insert(at, bytes.mid(qsizetype(m_random.bounded(quint32(bytes.size()))), 60));
            break;
        default:
            bytes.truncate(at);
            break;
        }
    }
    return bytes;
}

QList<QByteArray> TestRestoreFuzz::inputs(int count)
{
    QList<QByteArray> result;
    // Pieces of the real file, so that most inputs get deep into the parser.
    const QList<QByteArray> lines = m_seedFile.split('\n');
    for (int i = 0; i < count; ++i) {
        switch (i % 4) {
        case 0: {
            QByteArray random(qsizetype(m_random.bounded(200)), Qt::Uninitialized);
            for (char &c : random)
                c = char(m_random.bounded(256));
            result << random;
            break;
        }
        case 1:
            result << mutate(lines.at(qsizetype(m_random.bounded(quint32(lines.size())))) + '\n');
            break;
        default:
            result << mutate(m_seedFile.left(qsizetype(m_random.bounded(quint32(m_seedFile.size())))));
            break;
        }
    }
    return result;
}

QString TestRestoreFuzz::schemaText()
{
    QStringList entries;
    QSqlQuery schema = m_db->exec(
        QStringLiteral("SELECT type, name, sql FROM sqlite_master WHERE type <> 'index' ORDER BY name"));
    while (schema.next())
        entries << schema.value(0).toString() + u' ' + schema.value(1).toString() + u' ' +
                       schema.value(2).toString();
    return entries.join(u'\n');
}

void TestRestoreFuzz::splitterAccountsForEveryByte()
{
    for (const QByteArray &input : inputs(3000)) {
        StatementSplitter splitter(input);
        qsizetype covered = 0;
        int statements = 0;
        while (!splitter.atEnd()) {
            const StatementSplitter::Statement statement = splitter.next();
            QCOMPARE(statement.offset, covered);
            QCOMPARE(input.mid(statement.offset, statement.text.size()), statement.text);
            covered += statement.text.size();
            if (covered < input.size())
                QCOMPARE(input.at(covered++), ';');
            QVERIFY(++statements <= input.size() + 1);
        }
        QCOMPARE(covered, input.size());
    }
}

// Pieces of one to a few dozen bytes, so that cuts fall inside quotes, comments, the "--" and
// "/*" marks and the byte-order mark.
QList<QByteArrayView> TestRestoreFuzz::cut(const QByteArray &bytes)
{
    QList<QByteArrayView> pieces;
    for (qsizetype at = 0; at < bytes.size();) {
        const qsizetype length = std::min(bytes.size() - at, qsizetype(m_random.bounded(1, 40)));
        pieces << QByteArrayView(bytes).sliced(at, length);
        at += length;
    }
    return pieces;
}

// An archive entry inflates in chunks wherever they fall: the statements, the check's verdict
// and its start-up password must be those of the file read whole.
void TestRestoreFuzz::piecesSplitAndCheckAsTheWholeFile()
{
    const QList<QByteArray> all = inputs(1200) << m_seedFile << QByteArray("\xEF\xBB\xBF") << QByteArray();
    for (const QByteArray &input : all) {
        StatementSplitter whole(input);
        StatementSplitter pieces;
        StatementSplitter::Statement statement;
        const auto expectNext = [&] {
            const StatementSplitter::Statement expected = whole.next();
            QCOMPARE(statement.text, expected.text);
            QCOMPARE(statement.offset, expected.offset);
            QCOMPARE(statement.holdsSomething, expected.holdsSomething);
        };
        for (const QByteArrayView piece : cut(input)) {
            pieces.append(piece);
            while (pieces.next(statement))
                expectNext();
        }
        pieces.finish();
        while (pieces.next(statement))
            expectNext();
        QVERIFY(whole.atEnd());
        QVERIFY(pieces.atEnd());

        const DatabaseRestore::Check expected = DatabaseRestore::check(*m_db, input);
        RestoreCheck check(*m_db);
        for (const QByteArrayView piece : cut(input))
            check.take(piece);
        const DatabaseRestore::Check got = check.finish();
        QCOMPARE(got.refusal, expected.refusal);
        QCOMPARE(got.statements, expected.statements);
        QCOMPARE(got.utf8, expected.utf8);
        QVERIFY(got.startupPassword == expected.startupPassword);
    }
}

void TestRestoreFuzz::acceptedStatementsMeanWhatTheySay()
{
    int accepted = 0;
    for (const QByteArray &input : inputs(3000)) {
        StatementSplitter splitter(input);
        // Read with the head of the statement before, as the restore reads, the statement is
        // read as it is alone.
        InsertStatementParser::Head head;
        while (!splitter.atEnd()) {
            const QString text = QString::fromUtf8(splitter.next().text);
            const InsertStatementParser::Result parsed = InsertStatementParser::parse(text);
            const InsertStatementParser::Result carried = InsertStatementParser::parse(text, &head);
            QCOMPARE(carried.refusal, parsed.refusal);
            QCOMPARE(carried.statement.table, parsed.statement.table);
            QCOMPARE(carried.statement.columns, parsed.statement.columns);
            // As literals: a NaN is no value equal to itself.
            const auto literalsOf = [](const QVariantList &values) {
                QStringList literals;
                for (const QVariant &value : values)
                    literals << StatementWriter::literal(value);
                return literals;
            };
            QCOMPARE(literalsOf(carried.statement.values), literalsOf(parsed.statement.values));
            if (!parsed.ok()) {
                QVERIFY(!parsed.refusal.trimmed().isEmpty());
                continue;
            }
            ++accepted;
            const InsertStatement &statement = parsed.statement;
            QVERIFY(!statement.table.isEmpty());
            QVERIFY(!statement.columns.isEmpty());
            QStringList literals;
            for (const QVariant &value : statement.values)
                literals << StatementWriter::literal(value);
            QStringList names;
            for (const QString &column : statement.columns)
                names << u'"' + QString(column).replace(u'"', QStringLiteral("\"\"")) + u'"';
            const QString again =
                QStringLiteral("INSERT INTO \"%1\" (%2) values (%3)")
                    .arg(QString(statement.table).replace(u'"', QStringLiteral("\"\"")),
                         names.join(QStringLiteral(", ")), literals.join(QStringLiteral(", ")));
            const InsertStatementParser::Result reread = InsertStatementParser::parse(again);
            QVERIFY2(reread.ok(), qPrintable(reread.refusal + u'\n' + again));
            QCOMPARE(reread.statement.table, statement.table);
            QCOMPARE(reread.statement.columns, statement.columns);
            QCOMPARE(reread.statement.values.size(), statement.values.size());
            for (int v = 0; v < statement.values.size(); ++v) {
                const QVariant &before = statement.values.at(v);
                const QVariant &after = reread.statement.values.at(v);
                QCOMPARE(after.isNull(), before.isNull());
                if (before.typeId() == QMetaType::Double && std::isnan(before.toDouble()))
                    continue;
                QCOMPARE(after, before);
            }
        }
    }
    // The mutations must leave enough whole statements for this property to mean something.
    QVERIFY2(accepted > 500, qPrintable(QString::number(accepted)));
}

void TestRestoreFuzz::acceptedFilesNeverChangeTheSchema()
{
    const QString schema = schemaText();
    int replayed = 0;
    // Most cut files end before the accounts and groups their transactions point to, and are
    // refused for it: enough inputs that some twenty pass.
    for (const QByteArray &input : inputs(6000)) {
        const DatabaseRestore::Check check = DatabaseRestore::check(*m_db, input);
        if (!check.refusal.isEmpty() || replayed >= 60)
            continue;
        ++replayed;
        try {
            DatabaseRestore::replay(*m_db, input, check.statements);
        } catch (const RestoreRefused &) {
            QFAIL("the check accepted what the replay refused");
        } catch (const DbError &) {
            // The database refused a row (a repeated key): rolled back, which is also fine here.
        }
        QCOMPARE(schemaText(), schema);
        QSqlQuery hafez = m_db->exec(QStringLiteral("SELECT Title FROM Hafez"));
        QVERIFY(hafez.next());
        QCOMPARE(hafez.value(0).toString(), QStringLiteral("غزل"));
    }
    QVERIFY2(replayed >= 20, qPrintable(QString::number(replayed)));
}

QTEST_GUILESS_MAIN(TestRestoreFuzz)
#include "tst_restorefuzz.moc"
