/*
 * Turns the bytes of a bank statement or another program's export into ledger drafts for one
 * account, and saves the rows chosen from them. readSource() settles the format and brings CSV,
 * workbook, QIF and OFX data to a common list of StatementEntry; tables pass through readTable(),
 * which finds the header and the columns. draftsOf() then reads dates and amounts with
 * readEntries(), puts the good rows in the ledger's order and looks for duplicates and groups. The
 * Source travels on inside the Batch, because save() needs its layout and columns to remember the
 * mapping.
 */
#include "core/statements/StatementImport.h"

#include "core/sms/SmsDuplicates.h"
#include "core/statements/CsvReader.h"
#include "core/statements/GroupSuggestion.h"
#include "core/statements/OfxReader.h"
#include "core/statements/QifReader.h"
#include "core/statements/StatementAmount.h"
#include "core/statements/StatementMappings.h"
#include "core/statements/StatementRefused.h"
#include "core/statements/XlsxReader.h"
#include "core/units/UnitAmount.h"
#include "core/units/UnitStore.h"
#include "db/Database.h"

#include <QFileInfo>

#include <cmath>

namespace StatementImport {

namespace {

// Banks put the account's name, its number and the period above the header.
constexpr int HeaderWithinLines = 30;

const QString NoColumnsMessage = QStringLiteral(
    "ستون تاریخ و مبلغ این فایل شناخته نشد؛ ستون‌ها را مشخص کنید.");

// The first record of the first lines whose words name a date and an amount.
int headerOf(const StatementTable &table)
{
    // The limit counts lines of the file, not records, since a record may span several lines. It
    // needs lines and records to match index for index.
    for (qsizetype i = 0; i < table.records.size() && table.lines.at(i) <= HeaderWithinLines; ++i)
        if (StatementColumns::guess(table.records.at(i)).usable())
            return int(i);
    return -1;
}

QString cell(const QStringList &record, int column)
{
    // QList::value() gives empty text past the end, so a row shorter than its header reads as
    // having empty cells there.
    return column >= 0 ? record.value(column) : QString();
}

// The record just before the first one whose date column holds a date, when that lies in the
// first lines: the header of a layout whose words say nothing to headerOf().
int headerBefore(const StatementTable &table, int dateColumn)
{
    // The bound tests the record before, the one that would be the header. A date column of -1
    // gives empty cells, so nothing matches and the result is -1.
    for (qsizetype i = 1; i < table.records.size() && table.lines.at(i - 1) <= HeaderWithinLines; ++i)
        if (!StatementDate::toSolarHijri(cell(table.records.at(i), dateColumn),
                                         StatementDate::Order::YearFirst)
                 .isEmpty())
            return int(i - 1);
    return -1;
}

// Columns from the options win over stored ones, and stored ones over a guess. The header is
// sought by its words first; failing that, by the first date under the given columns or, without
// given columns, by a stored layout.
void readTable(Database &db, const QString &accountId, const Options &options, Source &source)
{
    const StatementTable &table = source.table;
    source.headerRecord = headerOf(table);
    std::optional<StatementColumns> columns = options.columns;
    if (source.headerRecord < 0 && columns)
        source.headerRecord = headerBefore(table, columns->date);
    if (source.headerRecord < 0 && !columns) {
        // A header the user mapped before, among the first lines.
        for (qsizetype i = 0; i < table.records.size() && table.lines.at(i) <= HeaderWithinLines && !columns;
             ++i) {
            // Joined by tabs just like source.layout below, or the text would not equal the stored
            // key.
            columns = StatementMappings::find(db, accountId, table.records.at(i).join(u'\t'));
            if (columns)
                source.headerRecord = int(i);
        }
        source.columnsStored = columns.has_value();
    }
    if (source.headerRecord >= 0)
        source.layout = table.records.at(source.headerRecord).join(u'\t');
    // A header known by its words may still have a stored mapping, which goes before the guess.
    // When the loop above found one, columns is already set and this lookup is passed over.
    if (!columns && !source.layout.isEmpty()) {
        columns = StatementMappings::find(db, accountId, source.layout);
        source.columnsStored = columns.has_value();
    }
    if (!columns && source.headerRecord >= 0)
        columns = StatementColumns::guess(table.records.at(source.headerRecord));
    source.columns = columns.value_or(StatementColumns());
    // Without a date and an amount column the entries stay empty, while the table is kept for
    // choosing the columns.
    if (source.columns.usable())
        source.entries = entriesOf(table, source.headerRecord, source.columns);
}

// "Transfer" with the memo "Rent" gives "Transfer - Rent"; a memo that repeats the description is
// dropped.
QString titleOf(const StatementEntry &entry)
{
    if (entry.description.isEmpty())
        return entry.memo;
    if (entry.memo.isEmpty() || entry.memo == entry.description)
        return entry.description;
    return entry.description + QStringLiteral(" - ") + entry.memo;
}

} // namespace

QString formatName(Format format)
{
    switch (format) {
    case Format::Xlsx:
        return QStringLiteral("xlsx");
    case Format::Qif:
        return QStringLiteral("qif");
    case Format::Ofx:
        return QStringLiteral("ofx");
    case Format::Csv:
        break;
    }
    return QStringLiteral("csv");
}

// Compares with formatName(), so both directions share one spelling. A format added to the enum
// must join this list too, or its name is not found.
std::optional<Format> formatFromName(const QString &text)
{
    for (const Format format : {Format::Csv, Format::Xlsx, Format::Qif, Format::Ofx})
        if (text.compare(formatName(format), Qt::CaseInsensitive) == 0)
            return format;
    return std::nullopt;
}

Format detectFormat(const QByteArray &bytes, const QString &fileName)
{
    // The zip signature outranks the file name, so a workbook named "may.csv" is still opened as a
    // workbook.
    if (bytes.startsWith("PK\x03\x04"))
        return Format::Xlsx;
    if (OfxReader::looksLikeOfx(bytes))
        return Format::Ofx;
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    // The search stops after 1024 bytes, so "!Type:" in a description far down a CSV does not make
    // it a QIF.
    if (bytes.left(1024).contains("!Type:") || bytes.left(1024).contains("!Account") || suffix == u"qif")
        return Format::Qif;
    if (suffix == u"xlsx")
        return Format::Xlsx;
    if (suffix == u"ofx" || suffix == u"qfx")
        return Format::Ofx;
    return Format::Csv;
}

QList<StatementEntry> entriesOf(const StatementTable &table, int headerRecord,
                                const StatementColumns &columns)
{
    QList<StatementEntry> entries;
    // A header at record 4 makes record 5 the first entry; -1 starts at record 0, so a table
    // without a header loses no row.
    for (qsizetype i = headerRecord + 1; i < table.records.size(); ++i) {
        const QStringList &record = table.records.at(i);
        StatementEntry entry;
        entry.line = table.lines.at(i);
        entry.text = record.join(QStringLiteral(" | "));
        entry.date = cell(record, columns.date);
        entry.amount = cell(record, columns.amount);
        entry.debit = cell(record, columns.debit);
        entry.credit = cell(record, columns.credit);
        entry.balance = cell(record, columns.balance);
        entry.description = cell(record, columns.description);
        entry.reference = cell(record, columns.reference);
        entries << entry;
    }
    return entries;
}

// Adds exactly one reading per entry, skipped or not, so reading i belongs to entry i. draftsOf()
// relies on this to get from a draft back to its entry's category.
QList<SmsReading> readEntries(const QList<StatementEntry> &entries, StatementDate::Order order, bool tomans,
                              int decimals)
{
    // 1,250 tomans become 12,500 rials. The balance takes the same factor, or it would be in
    // another unit than the amounts.
    const double unit = tomans ? 10 : 1;
    QList<SmsReading> readings;
    readings.reserve(entries.size());
    for (const StatementEntry &entry : entries) {
        SmsReading reading;
        reading.message = entry.text;
        // The caller must continue with the next entry after skip(), or this one would get a
        // second reading.
        const auto skip = [&](const QString &reason) {
            reading.skipReason = QStringLiteral("سطر %1: %2").arg(entry.line).arg(reason);
            readings << reading;
        };
        SmsDraft draft;
        draft.date = StatementDate::toSolarHijri(entry.date, order);
        if (draft.date.isEmpty()) {
            skip(entry.date.isEmpty() ? QStringLiteral("تاریخ ندارد")
                                      : QStringLiteral("تاریخ «%1» خوانده نشد").arg(entry.date));
            continue;
        }
        std::optional<double> amount;
        QString amountText = entry.amount;
        // A filled signed amount decides alone; debit and credit are looked at when it is empty.
        if (!entry.amount.isEmpty()) {
            amount = StatementAmount::read(entry.amount);
        } else {
            // A row of money out and money in apart fills one of the two (the other is empty or 0).
            const std::optional<double> debit = StatementAmount::read(entry.debit);
            const std::optional<double> credit = StatementAmount::read(entry.credit);
            // The column gives the direction, not the sign: "500" and "-500" under debit both
            // become -500. Debit is tested first, so it decides when both are nonzero. A 0 beside
            // an empty cell gives the amount 0, which is reported below as zero and not as
            // missing.
            if (debit && *debit != 0)
                amount = -std::abs(*debit);
            else if (credit && *credit != 0)
                amount = std::abs(*credit);
            else if ((debit && *debit == 0) || (credit && *credit == 0))
                amount = 0;
            amountText = entry.debit.isEmpty() ? entry.credit : entry.debit;
        }
        if (!amount) {
            skip(amountText.isEmpty() ? QStringLiteral("مبلغ ندارد")
                                      : QStringLiteral("مبلغ «%1» خوانده نشد").arg(amountText));
            continue;
        }
        // The rounding serves this test alone; draft.amount keeps its fraction. In an account
        // without decimals, 0.04 tomans are 0.4 rials and the row is skipped.
        if (UnitAmount::rounded(*amount * unit, decimals) == 0) {
            skip(QStringLiteral("مبلغ صفر است"));
            continue;
        }
        // The sign moves into the kind, and the amount is kept without it.
        draft.kind = *amount < 0 ? TransactionType::Payment : TransactionType::Receipt;
        draft.amount = std::abs(*amount) * unit;
        // A balance that cannot be read leaves draft.balance unset and does not cost the row.
        if (const std::optional<double> balance = StatementAmount::read(entry.balance))
            draft.balance = *balance * unit;
        draft.title = titleOf(entry);
        draft.reference = entry.reference;
        draft.message = entry.text;
        reading.draft = draft;
        readings << reading;
    }
    return readings;
}

Source readSource(Database &db, const QString &accountId, const QByteArray &bytes, const QString &fileName,
                  const Options &options)
{
    Source source;
    source.format = options.format.value_or(detectFormat(bytes, fileName));
    StatementDate::Order defaultOrder = StatementDate::Order::YearFirst;
    switch (source.format) {
    case Format::Csv: {
        source.encoding = options.encoding.value_or(StatementEncoding::detect(bytes));
        const QString text = StatementEncoding::decode(bytes, source.encoding);
        // NUL characters point to binary data, or to UTF-16 text that came without its byte order
        // mark and passed as UTF-8.
        if (text.contains(QChar(0)))
            throw StatementRefused(QStringLiteral(
                "این فایل متنی نیست؛ صورت‌حساب CSV خوانده نشد."));
        source.table = CsvReader::read(text, CsvReader::detectSeparator(text));
        readTable(db, accountId, options, source);
        break;
    }
    case Format::Xlsx:
        source.sheets = XlsxReader::sheetNames(bytes);
        // sheetNames() throws rather than return an empty list, so the upper bound is at least 0,
        // as std::clamp needs. With three sheets, an asked sheet 7 becomes 2.
        source.table = XlsxReader::sheet(bytes, std::clamp(options.sheet, 0, int(source.sheets.size()) - 1));
        readTable(db, accountId, options, source);
        break;
    case Format::Qif: {
        // Other programs write QIF in UTF-8, or in their system's code page.
        const QList<QifReader::Account> accounts = QifReader::read(
            StatementEncoding::decode(bytes, options.encoding.value_or(StatementEncoding::detect(bytes))));
        for (const QifReader::Account &account : accounts)
            source.sourceAccounts << account.name;
        // The first match ends the loop, so the entries of a single account are taken; an empty
        // option matches the first account.
        for (const QifReader::Account &account : accounts) {
            if (options.sourceAccount.isEmpty() || account.name == options.sourceAccount) {
                source.entries = account.entries;
                break;
            }
        }
        if (!options.sourceAccount.isEmpty() && !source.sourceAccounts.contains(options.sourceAccount))
            throw StatementRefused(QStringLiteral("حساب «%1» در این فایل نیست.").arg(options.sourceAccount));
        // This is the fallback order: a date such as "25/03/2024" makes orderOf() choose day first
        // instead.
        defaultOrder = StatementDate::Order::MonthFirst;
        break;
    }
    case Format::Ofx:
        source.entries = OfxReader::read(bytes);
        break;
    }
    source.defaultOrder = defaultOrder;
    return source;
}

Batch draftsOf(Database &db, const QString &accountId, const Source &read, const Options &options)
{
    Batch batch;
    batch.source = read;
    const Source &source = batch.source;
    // QIF and OFX entries come with named fields and leave the columns unset, so the test is
    // limited to tables.
    if (!source.columns.usable() && (source.format == Format::Csv || source.format == Format::Xlsx))
        throw StatementRefused(NoColumnsMessage);
    QStringList dates;
    for (const StatementEntry &entry : std::as_const(source.entries))
        dates << entry.date;
    // The order is judged over all the dates together: one "25/03/2024" also settles how
    // "04/03/2024" is read. An order given in the options goes before it.
    const StatementDate::Order order =
        options.order.value_or(StatementDate::orderOf(dates, source.defaultOrder));
    const Unit unit = UnitStore::ofAccount(db, accountId);
    // The factor ten holds between toman and rial, so another unit is refused before any amount is
    // scaled.
    if (options.tomans && unit.id != RialUnitId)
        throw StatementRefused(TomansNotRialMessage.arg(unit.name));

    SmsImport::Batch &rows = batch.rows;
    rows.readings = readEntries(source.entries, order, options.tomans, unit.decimals);
    QList<SmsDraft> given;
    // Skipped rows are absent from given, so this list keeps the place each given draft had among
    // the readings.
    QList<qsizetype> readingOfGiven;
    for (qsizetype i = 0; i < rows.readings.size(); ++i) {
        if (rows.readings.at(i).ok()) {
            given << *rows.readings.at(i).draft;
            readingOfGiven << i;
        }
    }
    // With readings 0 and 2 good, 1 skipped and a ledger order of [1, 0], the drafts are those of
    // readings 2 and 0, and draftOfReading becomes [1, -1, 0].
    rows.draftOfReading = QList<qsizetype>(rows.readings.size(), -1);
    const QList<qsizetype> ledgerOrder = SmsImport::chronologicalOrder(given);
    QList<QString> categories;
    for (qsizetype k = 0; k < ledgerOrder.size(); ++k) {
        rows.drafts << given.at(ledgerOrder.at(k));
        rows.draftOfReading[readingOfGiven.at(ledgerOrder.at(k))] = k;
        categories << source.entries.at(readingOfGiven.at(ledgerOrder.at(k))).category;
    }
    rows.matched = SmsDuplicates::match(db, accountId, rows.drafts);
    const GroupSuggestion suggestion(db);
    // Both lists get one value per draft, empty or not, to stay in step with rows.drafts. The
    // title is tried when the file's category led to no group.
    for (qsizetype k = 0; k < rows.drafts.size(); ++k) {
        const QString named =
            categories.at(k).isEmpty() ? QString() : suggestion.forCategory(categories.at(k));
        batch.fileGroups << named;
        batch.suggestedGroups << (named.isEmpty() ? suggestion.forTitle(rows.drafts.at(k).title) : QString());
    }
    return batch;
}

Batch read(Database &db, const QString &accountId, const QByteArray &bytes, const QString &fileName,
           const Options &options)
{
    return draftsOf(db, accountId, readSource(db, accountId, bytes, fileName, options), options);
}

QStringList save(Database &db, const QString &accountId, const QList<SmsImport::Choice> &choices,
                 const Source &source)
{
    // The rows and the mapping share one transaction, and commit() comes last, so an exception
    // from either leaves before it.
    DbTransaction transaction(db,
                              QStringLiteral("ورود %1 ردیف صورت‌حساب").arg(choices.size()),
                              DbTransaction::Mode::JoinOpen);
    const QStringList ids = SmsImport::saveRows(db, accountId, choices);
    // QIF and OFX sources have no layout, so they store no mapping.
    if (!source.layout.isEmpty() && source.columns.usable())
        StatementMappings::store(db, accountId, source.layout, source.columns);
    transaction.commit();
    return ids;
}

} // namespace StatementImport
