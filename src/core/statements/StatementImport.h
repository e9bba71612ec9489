#pragma once

#include "core/sms/SmsImport.h"
#include "core/statements/StatementColumns.h"
#include "core/statements/StatementDate.h"
#include "core/statements/StatementEncoding.h"
#include "core/statements/StatementEntry.h"
#include "core/statements/StatementTable.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class Database;

// Bank statements and other programs' files read into the drafts of one account, as the text
// messages are: the same drafts (SmsDraft), the same duplicate rule (SmsDuplicates), the same
// balance check (SmsBalanceCheck) and the same saving (SmsImport::save). The window and the
// command line both call read() and save().
namespace StatementImport {

// A statement of years with a hundred rows a month fills a few megabytes.
inline constexpr qint64 MaxFileBytes = qint64(64) << 20;

// Tomans are a tenth of a rial: %1 is the account's unit's name.
inline const QString TomansNotRialMessage = QStringLiteral(
    "مبلغ‌های این حساب به «%1» است؛ تومان فقط برای حساب ریالی است.");

enum class Format
{
    Csv,
    Xlsx,
    Qif,
    Ofx,
};

// "csv" (also TSV), "xlsx", "qif", "ofx" (also QFX).
QString formatName(Format format);
std::optional<Format> formatFromName(const QString &text);
// By the content first (a zip, an OFX header, a QIF "!Type:"), then the file name's suffix;
// anything else is read as delimited text.
Format detectFormat(const QByteArray &bytes, const QString &fileName);

struct Options
{
    std::optional<Format> format;
    std::optional<StatementEncoding::Encoding> encoding; // CSV only; detected when not given
    std::optional<StatementColumns> columns;             // CSV and workbooks; else stored, else guessed
    std::optional<StatementDate::Order> order;           // of year-last dates; else from the dates
    bool tomans = false;                                 // amounts are tomans: times ten (rial only)
    int sheet = 0;                                       // a workbook's sheet
    QString sourceAccount;                               // a QIF's account; the first when empty
};

// The file as read, before the ledger is asked.
struct Source
{
    Format format = Format::Csv;
    StatementEncoding::Encoding encoding = StatementEncoding::Encoding::Utf8;
    QStringList sheets;         // a workbook's sheets
    QStringList sourceAccounts; // a QIF's accounts ("" for one without names)
    StatementTable table;       // CSV and workbooks: every record, for the mapping step
    int headerRecord = -1;      // its place in table.records; -1 when none was found
    QString layout;             // the header's cells joined by tabs: the key of a stored mapping
    StatementColumns columns;
    bool columnsStored = false; // the columns came from StatementMappings
    QList<StatementEntry> entries;
    StatementDate::Order defaultOrder = StatementDate::Order::YearFirst; // the format's usual order
};

struct Batch
{
    Source source;
    SmsImport::Batch rows;       // a reading per entry; drafts in the ledger's order, duplicates
    QStringList fileGroups;      // per draft: the group the file's own category names, or empty
    QStringList suggestedGroups; // per draft without one: a guess from the title (GroupSuggestion),
                                 // shown to the user and never saved unseen
};

// The file as read, with the columns given, stored for its layout or guessed from its header;
// columns.usable() is false where none of them names a date and an amount (the window then asks).
// Throws StatementRefused for a file it cannot read, and DbError.
Source readSource(Database &db, const QString &accountId, const QByteArray &bytes, const QString &fileName,
                  const Options &options);
// The drafts of the source's entries, in the ledger's order, matched against the ledger, their
// amounts in the account's unit. Throws StatementRefused for a table without a date and an
// amount column and for tomans into an account in another unit, and DbError.
Batch draftsOf(Database &db, const QString &accountId, const Source &source, const Options &options);

// Both: reads the file (the bytes InputFile read) for the account.
Batch read(Database &db, const QString &accountId, const QByteArray &bytes, const QString &fileName,
           const Options &options);

// The entries as drafts or skip reasons, without the ledger; for read() and the parsers' fuzzing.
// decimals are those of the account's unit: an amount that rounds to zero in it is skipped, and
// the amounts keep their fractions (a rial account's transaction writer refuses them).
QList<SmsReading> readEntries(const QList<StatementEntry> &entries, StatementDate::Order order, bool tomans,
                              int decimals = 0);

// The entries of a table under its columns, from the record after headerRecord on.
QList<StatementEntry> entriesOf(const StatementTable &table, int headerRecord,
                                const StatementColumns &columns);

// Writes the choices in one transaction (SmsImport::saveRows), each draft's reference into
// StatementReferences, and the columns for the layout when a layout was found, so that the next
// file of the same layout needs no mapping. WriteRefused, DbError.
QStringList save(Database &db, const QString &accountId, const QList<SmsImport::Choice> &choices,
                 const Source &source);

} // namespace StatementImport
