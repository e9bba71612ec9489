// libFuzzer entry for the statement readers: the first byte picks the reader (delimited text,
// QIF or a workbook) and the rest is the file. A reader either refuses the file with its message
// or gives rows whose drafts keep the import's promises (a valid Solar Hijri date, an amount above
// zero, payment or receipt), or the run aborts.
#include "calendar/SolarHijriCalendar.h"
#include "core/statements/CsvReader.h"
#include "core/statements/QifReader.h"
#include "core/statements/StatementEncoding.h"
#include "core/statements/StatementImport.h"
#include "core/statements/StatementRefused.h"
#include "core/statements/XlsxReader.h"

#include <QByteArray>

#include <cstdlib>

namespace {

void checkReadings(const QList<StatementEntry> &entries)
{
    for (const StatementDate::Order order : {StatementDate::Order::YearFirst, StatementDate::Order::DayFirst,
                                             StatementDate::Order::MonthFirst}) {
        for (const SmsReading &reading : StatementImport::readEntries(entries, order, true)) {
            if (!reading.ok()) {
                if (reading.skipReason.isEmpty())
                    std::abort();
                continue;
            }
            const SmsDraft &draft = *reading.draft;
            if (!isValidSolarHijriText(draft.date) || !(draft.amount > 0) ||
                (draft.kind != TransactionType::Payment && draft.kind != TransactionType::Receipt))
                std::abort();
        }
    }
}

// Every record read under the columns its first records name, or under the first seven.
void readTable(const StatementTable &table)
{
    StatementColumns columns;
    int header = -1;
    for (qsizetype i = 0; i < table.records.size() && i < 30 && header < 0; ++i) {
        if (StatementColumns::guess(table.records.at(i)).usable()) {
            header = int(i);
            columns = StatementColumns::guess(table.records.at(i));
        }
    }
    if (header < 0)
        columns = *StatementColumns::fromText(
            QStringLiteral("date=1,desc=2,amount=3,balance=4,ref=5,debit=6,credit=7"));
    checkReadings(StatementImport::entriesOf(table, header, columns));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const QByteArray file(reinterpret_cast<const char *>(data) + 1, qsizetype(size - 1));
    try {
        switch (data[0] % 3) {
        case 0: {
            const QString text = StatementEncoding::decode(file, StatementEncoding::detect(file));
            readTable(CsvReader::read(text, CsvReader::detectSeparator(text)));
            break;
        }
        case 1:
            for (const QifReader::Account &account : QifReader::read(QString::fromUtf8(file)))
                checkReadings(account.entries);
            break;
        default: {
            const QStringList sheets = XlsxReader::sheetNames(file);
            for (int i = 0; i < sheets.size(); ++i)
                readTable(XlsxReader::sheet(file, i));
            break;
        }
        }
    } catch (const StatementRefused &refused) {
        if (refused.message().isEmpty())
            std::abort();
    }
    return 0;
}
