/*
 * Walks the lines once as a small state machine: a header line starting with "!" chooses whether
 * the lines after it describe an account, hold movements or are skipped. Fields gather in one
 * entry until "^" files it under the current account. An account block only fills a pending
 * account; the next movement list makes it current, which first stores the account before it.
 */
#include "core/statements/QifReader.h"

#include "core/statements/StatementRefused.h"

#include <QStringList>

namespace QifReader {

namespace {

// Lower case, because the header is lowered before it is compared.
const QStringList MovementTypes = {QStringLiteral("bank"), QStringLiteral("cash"), QStringLiteral("ccard"),
                                   QStringLiteral("oth a"), QStringLiteral("oth l")};

} // namespace

QList<Account> read(const QString &text)
{
    QList<Account> accounts;
    Account current;
    Account pendingAccount; // the fields of an "!Account" block being read
    bool inAccountBlock = false;
    bool inMovements = false;
    bool sawType = false;
    StatementEntry entry;
    QStringList recordLines;
    // Stores the current account if it has movements, then empties its entries. The name and type
    // stay until the caller sets new ones.
    const auto flushAccount = [&] {
        if (!current.entries.isEmpty())
            accounts << current;
        current.entries.clear();
    };
    const QStringList lines = text.split(u'\n');
    for (int number = 1; number <= lines.size(); ++number) {
        // Trimming also removes the "\r" of Windows line ends.
        const QString line = lines.at(number - 1).trimmed();
        if (line.isEmpty())
            continue;
        if (line.startsWith(u'!')) {
            const QString header = line.mid(1).trimmed().toLower();
            if (header == u"account") {
                inAccountBlock = true;
                inMovements = false;
                pendingAccount = Account();
            } else if (header.startsWith(u"type:")) {
                sawType = true;
                inAccountBlock = false;
                inMovements = MovementTypes.contains(header.mid(5).trimmed());
                // Lists under the same account name go on filling one account. With blocks for A
                // and then B, the list after B stores A's entries and starts B's.
                if (inMovements && current.name != pendingAccount.name) {
                    flushAccount();
                    current.name = pendingAccount.name;
                    current.type = pendingAccount.type;
                } else if (inMovements && current.type.isEmpty()) {
                    // Without an account block the list's own type serves: "!Type:Bank" gives
                    // "bank". The first such type is kept.
                    current.type = header.mid(5).trimmed();
                }
            }
            // "!Option:AutoSwitch" and the like change nothing read here.
            continue;
        }
        // The first character is the field's letter and the rest its value: "T-1,200.50" is field
        // T with "-1,200.50".
        const QChar field = line.at(0);
        const QString value = line.mid(1).trimmed();
        if (inAccountBlock) {
            if (field == u'N')
                pendingAccount.name = value;
            else if (field == u'T')
                pendingAccount.type = value;
            else if (field == u'^')
                inAccountBlock = false;
            continue;
        }
        if (!inMovements)
            continue;
        // An entry is numbered by the first line of its record, not by its "^".
        if (recordLines.isEmpty())
            entry.line = number;
        // Kept for fields the switch passes over too, so the entry's text shows the whole record.
        recordLines << line;
        switch (field.unicode()) {
        case u'D':
            entry.date = value;
            break;
        case u'T':
        case u'U':
            // T and U share the amount; where a record has both, the later line wins.
            entry.amount = value;
            break;
        case u'P':
            entry.description = value;
            break;
        case u'M':
            entry.memo = value;
            break;
        case u'L':
            entry.category = value;
            break;
        case u'N':
            entry.reference = value;
            break;
        case u'^':
            entry.text = recordLines.join(u' ');
            current.entries << entry;
            // A fresh entry keeps a field missing from the next record from showing this record's
            // value.
            entry = StatementEntry();
            recordLines.clear();
            break;
        default:
            break;
        }
    }
    // Any "!Type:" header counts, so a file of categories alone gives an empty list, not a
    // refusal.
    if (!sawType)
        throw StatementRefused(QStringLiteral("این فایل QIF نیست: سرآغاز «!Type:» ندارد."));
    // No header follows the last account to store it, so it is stored here.
    flushAccount();
    return accounts;
}

} // namespace QifReader
