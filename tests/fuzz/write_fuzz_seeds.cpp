// Writes the fuzz targets' seed corpora from the tests' own fixtures, so that the fuzzer starts
// from inputs of every shape the parsers are meant to take:
//   write_fuzz_seeds <folder>   creates <folder>/restore, <folder>/sms, <folder>/divan and
//   <folder>/statement.
// restore: the statement file of a database holding BackupFixture's rows in every table, cut at
// statement boundaries into pieces the fuzzer's length limit keeps whole, in UTF-8 after a
// byte-order mark and, where every character fits, in Windows-1256 as older archives are.
// sms: SmsFixture's week of bank messages, one file each and all of them pasted together.
// divan: the Divan texts of the import's tests and the first poems of the shared Divan file.
// statement: the bank statement and the QIF of the statement import's tests.
#include "../core/backup/BackupFixture.h"
#include "../core/sms/SmsFixture.h"
#include "../core/statements/StatementFixture.h"
#include "TestEnv.h"
#include "core/backup/StatementSplitter.h"
#include "core/backup/StatementWriter.h"
#include "db/Database.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStringDecoder>
#include <QStringEncoder>

#include <cstdio>

namespace {

// Matches the -max_len scripts/sanitize.sh gives the fuzzer.
constexpr qsizetype PieceBytes = 4096;
const QByteArray Bom("\xEF\xBB\xBF");

void writeSeed(const QString &folder, const QString &name, const QByteArray &bytes)
{
    QFile file(QDir(folder).filePath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(file.fileName()));
        std::exit(1);
    }
}

QByteArray statementFile()
{
    TestEnv env;
    Database db;
    env.openDatabase(db);
    BackupFixture::fillEveryTable(db, 2);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    StatementWriter::write(db, buffer);
    return buffer.data();
}

void writeRestoreSeeds(const QString &folder)
{
    const QByteArray file = statementFile();
    const qsizetype start = file.startsWith(Bom) ? Bom.size() : 0;
    QList<QByteArray> pieces{QByteArray()};
    StatementSplitter splitter(file, start);
    while (!splitter.atEnd()) {
        const QByteArray statement = splitter.next().text + ";\r\n";
        if (!pieces.last().isEmpty() && pieces.last().size() + statement.size() > PieceBytes - Bom.size())
            pieces.append(QByteArray());
        pieces.last() += statement;
    }
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        writeSeed(folder, QStringLiteral("utf8-%1.brf").arg(i), Bom + pieces.at(i));
        QStringEncoder encoder("windows-1256");
        const QByteArray older = encoder.encode(QString::fromUtf8(pieces.at(i)));
        if (!encoder.hasError())
            writeSeed(folder, QStringLiteral("cp1256-%1.brf").arg(i), older);
    }
}

void writeSmsSeeds(const QString &folder)
{
    for (qsizetype i = 0; i < SmsFixture::WeekMessages.size(); ++i)
        writeSeed(folder, QStringLiteral("message-%1.txt").arg(i), SmsFixture::WeekMessages.at(i).toUtf8());
    writeSeed(folder, QStringLiteral("week.txt"), SmsFixture::pastedWeek().toUtf8());
}

// statement: the month's bank statement as CSV, and the two-account QIF, each behind the byte
// that picks its reader.
void writeStatementSeeds(const QString &folder)
{
    writeSeed(folder, QStringLiteral("month.csv"),
              QByteArray(1, '\0') + StatementFixture::bankCsv().toUtf8());
    writeSeed(folder, QStringLiteral("month-tabs.csv"),
              QByteArray(1, '\0') + StatementFixture::bankCsv(QChar(u'\t')).toUtf8());
    writeSeed(folder, QStringLiteral("accounts.qif"),
              QByteArray(1, '\1') + StatementFixture::TwoAccountQif.toUtf8());
}

void writeDivanSeeds(const QString &folder)
{
    writeSeed(folder, QStringLiteral("mixed-line-ends.txt"),
              "### 1\nیک الف\nیک ب\n\n### 2\nدو الف\nدو ب\nدو ج\n### 3\r\nسه الف\r\nسه ب\r\n");
    writeSeed(folder, QStringLiteral("number-skipped.txt"), "### 1\na\nb\n### 3\nc\nd\n");
    QFile divan(sharedDataPath(QStringLiteral("hafez/divan.txt")));
    if (divan.open(QIODevice::ReadOnly)) {
        const QByteArray text = divan.read(PieceBytes);
        // Whole poems only: up to the last header the piece holds.
        writeSeed(folder, QStringLiteral("divan-start.txt"), text.left(text.lastIndexOf("### ")));
    }
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: write_fuzz_seeds <folder>\n");
        return 2;
    }
    const QDir top(QString::fromLocal8Bit(argv[1]));
    for (const QString &target : {QStringLiteral("restore"), QStringLiteral("sms"), QStringLiteral("divan"),
                                  QStringLiteral("statement")}) {
        if (!top.mkpath(target)) {
            std::fprintf(stderr, "cannot create %s\n", qPrintable(top.filePath(target)));
            return 1;
        }
    }
    writeRestoreSeeds(top.filePath(QStringLiteral("restore")));
    writeSmsSeeds(top.filePath(QStringLiteral("sms")));
    writeDivanSeeds(top.filePath(QStringLiteral("divan")));
    writeStatementSeeds(top.filePath(QStringLiteral("statement")));
    return 0;
}
