/*
 * Turns pasted bank messages into drafts in ledger order, marks those the ledger already holds,
 * and saves chosen ones as transactions of one account. Reading and saving are separate passes:
 * readMessages parses, sorts and matches without writing, and save or saveRows later writes what
 * the caller passes as choices. The passes share no state, so the choices must carry everything
 * the rows need. save checks the account before handing over to saveRows, which does not check it.
 */
#include "core/sms/SmsImport.h"

#include "core/WriteRefused.h"
#include "core/sms/SmsDuplicates.h"
#include "core/sms/SmsParser.h"
#include "core/transactions/TransactionStore.h"
#include "core/units/UnitStore.h"
#include "db/DataHelpers.h"
#include "db/Database.h"
#include "db/DbStatement.h"

#include <QHash>

#include <algorithm>
#include <numeric>

namespace SmsImport {

namespace {

// Which way the drafts run: by the dates of neighbours, and by the times of neighbouring drafts
// that have one on the same day.
bool newestFirst(const QList<SmsDraft> &drafts)
{
    int forward = 0;
    int backward = 0;
    // Dates are yyyy/mm/dd and times hh:mm with leading zeros, so comparing the texts compares the
    // moments. Equal values vote for neither direction.
    const auto vote = [&](const QString &givenFirst, const QString &givenNext) {
        if (givenFirst < givenNext)
            ++forward;
        else if (givenNext < givenFirst)
            ++backward;
    };
    const SmsDraft *timed = nullptr;
    for (qsizetype i = 0; i < drafts.size(); ++i) {
        const SmsDraft &draft = drafts.at(i);
        if (i > 0 && drafts.at(i - 1).date != draft.date)
            vote(drafts.at(i - 1).date, draft.date);
        if (draft.time.isEmpty())
            continue;
        if (timed && timed->date == draft.date)
            vote(timed->time, draft.time);
        // A draft without a time leaves this pointer alone, so the times on either side of it are
        // still compared when they share a date.
        timed = &draft;
    }
    // A tie, including an empty or single-draft list, keeps the given order. Drafts dated 02/05,
    // 02/04, 02/04 with times 12:00 and 09:00 on the last two give two backward votes and none
    // forward, so the list is reversed.
    return backward > forward;
}

} // namespace

bool takesMessages(const Accounts::AccountRow &account)
{
    return account.accType == Accounts::BankKind;
}

QString refusalOf(Database &db, const Accounts::AccountRow &account)
{
    if (!takesMessages(account))
        return NotBankAccountMessage.arg(account.name);
    const Unit unit = UnitStore::ofAccount(db, account.payeeId);
    if (unit.id != RialUnitId)
        return NotRialAccountMessage.arg(account.name, unit.name);
    return {};
}

QList<qsizetype> chronologicalOrder(const QList<SmsDraft> &drafts)
{
    // The places in the order the messages were sent.
    QList<qsizetype> sent(drafts.size());
    std::iota(sent.begin(), sent.end(), 0);
    if (newestFirst(drafts))
        std::reverse(sent.begin(), sent.end());
    // The time each draft sorts by: its own, or that of the last draft of its day sent before it
    // that has one.
    QList<QString> sortTimes(drafts.size());
    QHash<QString, QString> lastTimeOfDay;
    for (const qsizetype i : std::as_const(sent)) {
        const SmsDraft &draft = drafts.at(i);
        // A day seen for the first time gets an empty text here, which sorts before every real
        // time.
        QString &last = lastTimeOfDay[draft.date];
        if (!draft.time.isEmpty())
            last = draft.time;
        sortTimes[i] = last;
    }
    // Stability keeps an untimed draft right behind the one whose time it borrowed. Sent on one
    // day as 09:10, no time, 08:00, the drafts sort by 09:10, 09:10, 08:00 and come out as 08:00,
    // 09:10, no time.
    std::stable_sort(sent.begin(), sent.end(), [&](qsizetype a, qsizetype b) {
        if (drafts.at(a).date != drafts.at(b).date)
            return drafts.at(a).date < drafts.at(b).date;
        return sortTimes.at(a) < sortTimes.at(b);
    });
    return sent;
}

QList<SmsDraft> chronological(QList<SmsDraft> drafts)
{
    QList<SmsDraft> sorted;
    sorted.reserve(drafts.size());
    for (const qsizetype i : chronologicalOrder(drafts))
        sorted << drafts.at(i);
    return sorted;
}

Batch readMessages(Database &db, const QString &accountId, const QString &pasted, const QDate &today)
{
    Batch batch;
    batch.readings = SmsParser::readAll(pasted, today);
    QList<SmsDraft> given;
    QList<qsizetype> readingOfGiven;
    for (qsizetype i = 0; i < batch.readings.size(); ++i) {
        if (batch.readings.at(i).ok()) {
            given << *batch.readings.at(i).draft;
            readingOfGiven << i;
        }
    }
    batch.draftOfReading = QList<qsizetype>(batch.readings.size(), -1);
    const QList<qsizetype> order = chronologicalOrder(given);
    for (qsizetype k = 0; k < order.size(); ++k) {
        batch.drafts << given.at(order.at(k));
        // Two steps lead back from a sorted draft to its reading: order gives its place in given,
        // readingOfGiven the reading's place. With readings ok, skipped, ok and the last one
        // earliest, order is {1, 0} and draftOfReading becomes {1, -1, 0}.
        batch.draftOfReading[readingOfGiven.at(order.at(k))] = k;
    }
    // Matching runs on the sorted list, so matched shares its indexes with drafts, not with
    // readings.
    batch.matched = SmsDuplicates::match(db, accountId, batch.drafts);
    return batch;
}

TransactionInput transactionOf(const QString &accountId, const Choice &choice)
{
    TransactionInput input;
    input.type = choice.draft.kind;
    input.date = choice.draft.date;
    input.amount = choice.draft.amount;
    input.title = choice.title;
    if (choice.draft.kind == TransactionType::Receipt)
        input.receiverId = accountId;
    else
        input.payerId = accountId;
    input.groupCode = choice.groupCode;
    input.tagId = choice.tagId;
    input.familyId = choice.familyId;
    return input;
}

QStringList save(Database &db, const QString &accountId, const QList<Choice> &choices)
{
    const QString refusal = refusalOf(db, Accounts::account(db, accountId));
    if (!refusal.isEmpty())
        throw WriteRefused(ValidationResult::failure(AccountField, refusal));
    return saveRows(db, accountId, choices);
}

QStringList saveRows(Database &db, const QString &accountId, const QList<Choice> &choices)
{
    QList<TransactionInput> inputs;
    inputs.reserve(choices.size());
    for (const Choice &choice : choices)
        inputs << transactionOf(accountId, choice);
    DbTransaction transaction(db, QStringLiteral("ورود %1 پیامک").arg(choices.size()),
                              DbTransaction::Mode::JoinOpen);
    // The transactions go in first because the rows below are keyed by their new TransIds;
    // ids.at(i) must belong to choices.at(i).
    const QStringList ids = TransactionStore::insertMany(db, inputs);
    // REPLACE: a row left by a deleted transaction whose number came round again.
    DbStatement message(db, QStringLiteral("INSERT OR REPLACE INTO SmsMessages "
                                           "(TransId, SmsDate, SmsTime, SmsAmount, SmsBalance) "
                                           "VALUES (?, ?, ?, ?, ?)"));
    DbStatement reference(
        db, QStringLiteral("INSERT OR REPLACE INTO StatementReferences (TransId, Reference) VALUES (?, ?)"));
    for (qsizetype i = 0; i < choices.size(); ++i) {
        const SmsDraft &draft = choices.at(i).draft;
        // A missing time or balance is stored as NULL, so it stays distinct from a stated one; a
        // balance of zero is still stored as 0.
        message.run({sqlId(ids.at(i)), draft.date, draft.time.isEmpty() ? QVariant() : QVariant(draft.time),
                     draft.amount, draft.balance ? QVariant(*draft.balance) : QVariant()});
        if (!draft.reference.isEmpty())
            reference.run({sqlId(ids.at(i)), draft.reference});
    }
    transaction.commit();
    return ids;
}

} // namespace SmsImport
