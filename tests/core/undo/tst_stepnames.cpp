/*
 * Runs the engine's writers one after another on a single household and, after each, compares the
 * name of the newest step that can be undone with the text expected. The writers form a chain: a
 * row stores the id of what it made, and later rows change, pay or delete that same thing. Their
 * order is therefore part of the test, and a row moved or taken out can leave a later one with an
 * empty id.
 */
#include "../cheques/ChequeFixture.h"
#include "core/backup/TransactionsClearing.h"
#include "core/budget/BudgetYears.h"
#include "core/cheques/ChequeMoves.h"
#include "core/ledger/LedgerEditing.h"
#include "core/loans/LoanStore.h"
#include "core/loans/LoanTermStore.h"
#include "core/reference/Groups.h"
#include "core/reference/Tags.h"
#include "core/sms/SmsImport.h"
#include "core/transactions/TransactionStore.h"
#include "core/undo/SnapshotStep.h"
#include "core/undo/UndoHistory.h"

#include <QtTest>

#include <functional>

using namespace Qt::StringLiterals;

// Each writer names the step it writes after what it did and to what, and a writer called
// inside another's step leaves the outer name standing.
class TestStepNames : public QObject
{
    Q_OBJECT

private slots:
    void writersNameTheirSteps();
};

namespace {

// The title is what the step's name quotes, so the expected names below repeat it letter for
// letter.
TransactionInput rent()
{
    TransactionInput input;
    input.type = TransactionType::Payment;
    input.title = u"اجاره مهر"_s;
    input.date = u"1389/07/01"_s;
    input.amount = 2500000;
    input.payerId = ChequeFixture::AccountA;
    input.receiverId = ChequeFixture::Landlord;
    input.groupCode = ChequeFixture::RentGroup;
    return input;
}

// Four terms, so that the instalment case can pay number 2.
LoanInput mortgage()
{
    LoanInput input;
    input.title = u"وام مسکن"_s;
    input.totalValue = 10000000;
    input.interestRate = 4;
    input.termCount = 4;
    input.loanDate = u"1389/03/10"_s;
    input.totalPayBack = 10400000;
    input.downPayment = 2600000;
    return input;
}

// Only the amount varies, which keeps the messages of one batch apart.
SmsImport::Choice message(double amount)
{
    SmsImport::Choice choice;
    choice.draft.date = u"1389/06/05"_s;
    choice.draft.amount = amount;
    choice.title = u"برداشت"_s;
    choice.groupCode = ChequeFixture::RentGroup;
    return choice;
}

} // namespace

void TestStepNames::writersNameTheirSteps()
{
    ChequeFixture fixture;
    Database &db = fixture.db;
    // Filled by the writers as they run and captured by reference: when the table of cases is
    // built they are still empty.
    QString transId;
    QString chequeId;
    QString loanId;
    QString yearId;
    const struct
    {
        const char *writer;
        std::function<void()> write;
        QString name;
    } cases[] = {
        {"insert", [&] { transId = TransactionStore::insert(db, rent()); }, u"افزودن تراکنش «اجاره مهر»"_s},
        {"update",
         [&] {
             // The new title differs from the old by one mark, enough to show that the step is
             // named after the title as saved, not the one it replaced.
             TransactionInput changed = rent();
             changed.title = u"اجارهٔ مهر"_s;
             TransactionStore::update(db, transId, changed);
         },
         u"ویرایش تراکنش «اجارهٔ مهر»"_s},
        {"ledger delete", [&] { deleteLedgerTransaction(db, transId.toLongLong()); },
         u"حذف تراکنش «اجارهٔ مهر»"_s},
        {"cheque", [&] { chequeId = Cheques::insertCheque(db, ChequeFixture::rentCheque()); },
         u"ثبت چک «310»"_s},
        // The pass writes its ledger row through the transaction writer: still the pass's step.
        {"cheque pass", [&] { ChequeMoves::apply(db, chequeId, ChequeMoves::Move::Pass); },
         u"پاس کردن چک «310»"_s},
        {"loan", [&] { loanId = LoanStore::insert(db, mortgage()); }, u"ذخیره وام «وام مسکن»"_s},
        {"instalment",
         [&] {
             // The name carries both the instalment's number and the title of its loan, which the
             // writer is given only by id.
             LoanTermStore::pay(db, loanId, 2, u"1389/05/10"_s, ChequeFixture::AccountA,
                                ChequeFixture::RentGroup);
         },
         u"پرداخت قسط 2 وام «وام مسکن»"_s},
        {"loan delete", [&] { LoanStore::remove(db, loanId); }, u"حذف وام «وام مسکن»"_s},
        // Twelve messages through the one insert of many rows: counted in Latin digits.
        {"messages",
         [&] {
             // Amounts 1000 to 12000, a different one for each message.
             QList<SmsImport::Choice> choices;
             for (int i = 1; i <= 12; ++i)
                 choices << message(1000 * i);
             SmsImport::save(db, ChequeFixture::AccountA, choices);
         },
         u"ورود 12 پیامک"_s},
        {"budget year", [&] { yearId = BudgetYears::insertYear(db, 1389, 1389); },
         u"افزودن سال بودجه «1389»"_s},
        {"budget year delete", [&] { BudgetYears::deleteYear(db, yearId); }, u"حذف سال بودجه «1389»"_s},
        {"tag", [&] { Tags::table().insert(db, u"سفر"_s, 0); }, u"افزودن برچسب «سفر»"_s},
        {"group rename", [&] { Groups::renameGroup(db, ChequeFixture::RentGroup, u"اجاره خانه"_s); },
         u"تغییر نام گروه «اجاره خانه»"_s},
        // Kept as a snapshot, under the engine's own name for it.
        {"delete all", [&] { TransactionsClearing::deleteAll(db); }, SnapshotStep::DeleteAllStepName},
    };
    for (const auto &row : cases) {
        // Written and checked in the same round, while the row's step is still the newest.
        row.write();
        const std::optional<UndoStep> step = UndoHistory::nextUndo(db);
        // A failed check leaves the function, so the step is read below only when there is one,
        // and no later row runs on a broken chain.
        QVERIFY2(step.has_value(), row.writer);
        // QVERIFY2 rather than QCOMPARE, so that the failure tells which writer it was and the
        // name it gave.
        QVERIFY2(step->name == row.name, qPrintable(QString::fromLatin1(row.writer) + u": "_s + step->name));
    }
}

QTEST_GUILESS_MAIN(TestStepNames)
#include "tst_stepnames.moc"
