// Undo and redo over the journal in the file: on a random household, 200 user actions through
// the engine's writers, then every step taken back must give the tables of the start, every row
// and every derived total, and every step brought back the tables of the end.
#include "../cheques/ChequeFixture.h"
#include "../sms/SmsFixture.h"
#include "../statements/StatementFixture.h"
#include "TestEnv.h"
#include "UndoTables.h"
#include "core/AddReminder.h"
#include "core/BalanceMonthTotals.h"
#include "core/WriteRefused.h"
#include "core/backup/BackupRestore.h"
#include "core/backup/BackupWriter.h"
#include "core/backup/TransactionsClearing.h"
#include "core/budget/BudgetLines.h"
#include "core/budget/BudgetPeriod.h"
#include "core/budget/BudgetYears.h"
#include "core/cheques/ChequeMoves.h"
#include "core/cheques/Cheques.h"
#include "core/ledger/LedgerEditing.h"
#include "core/loans/LoanStore.h"
#include "core/news/Feeds.h"
#include "core/reference/Accounts.h"
#include "core/security/UserPrivate.h"
#include "core/sms/SmsImport.h"
#include "core/statements/StatementImport.h"
#include "core/transactions/TransactionStore.h"
#include "core/undo/SnapshotStep.h"
#include "core/undo/UndoHistory.h"
#include "db/Database.h"
#include "db/DbError.h"
#include "db/UndoJournal.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSqlQuery>
#include <QTest>

#include <memory>

class TestUndoHistory : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void randomActionsUndoToTheStartAndRedoToTheEnd();
    void oneStepPerTransactionNamedByItsWriter();
    void looseWritesAreStepsOfTheirOwn();
    void newWriteDropsTheRedoSide();
    void undoSurvivesReopening();
    void refusedWhenAnotherConnectionWrote();
    void undoToTakesBackEveryNewerStep();
    void oldStepsBeyondTheKeptHundredGo();
    void keptDaysCountOnTheProgramsClock();
    void undoToRefusesAllWhenACopyIsGone();
    void stepOfADroppedTableIsRefused();
    void triggersFollowANewColumn();
    void deleteAllIsOneStepFromItsSnapshot();
    void restoreIsOneStepFromItsSnapshot();
    void upkeepJoinsTheNewestStep();
    void newsAndPlainPasswordAreNoSteps();

private:
    void act(int action);
    // The program's own writes between the user's: news stored and read (no step), and a
    // reminder added as upkeep of the newest step, when there is one besides `oldest`.
    void upkeep(int round, qint64 oldest);
    void addUpkeepReminder(const QString &title);
    QString randomDate();
    QString randomAccount();
    QStringList column(const QString &sql);
    qint64 number(const QString &sql);
    void compareTables(const QMap<QString, QStringList> &expected);
    void writeTitle(const QString &title, const QString &stepName = {});

    std::unique_ptr<TestEnv> m_env;
    std::unique_ptr<Database> m_db;
    QRandomGenerator m_random{14050107};
    QStringList m_accounts;
};

void TestUndoHistory::init()
{
    m_env = std::make_unique<TestEnv>();
    m_db = std::make_unique<Database>();
    m_env->openDatabase(*m_db);
    ChequeFixture::fillHousehold(*m_db);
    m_accounts = {ChequeFixture::AccountA, ChequeFixture::AccountB, ChequeFixture::Landlord};
    for (int i = 0; i < 3; ++i) {
        Accounts::AccountInput account;
        account.name = QStringLiteral("حساب %1").arg(i);
        account.accType = i % Accounts::KindCount;
        account.openingAmount = 1000 * (1 + i);
        m_accounts << Accounts::insertAccount(*m_db, account, QStringLiteral("1404/01/01"));
    }
    BalanceMonthTotals::ensure(*m_db);
}

void TestUndoHistory::cleanup()
{
    m_db.reset();
    m_env.reset();
    Clock::setFixedNow(QDateTime());
}

QString TestUndoHistory::randomDate()
{
    return QStringLiteral("1404/%1/%2")
        .arg(1 + m_random.bounded(12), 2, 10, QLatin1Char('0'))
        .arg(1 + m_random.bounded(29), 2, 10, QLatin1Char('0'));
}

QString TestUndoHistory::randomAccount()
{
    return m_accounts.at(m_random.bounded(int(m_accounts.size())));
}

QStringList TestUndoHistory::column(const QString &sql)
{
    QStringList values;
    QSqlQuery query = m_db->exec(sql);
    while (query.next())
        values << query.value(0).toString();
    return values;
}

qint64 TestUndoHistory::number(const QString &sql)
{
    QSqlQuery query = m_db->exec(sql);
    return query.next() ? query.value(0).toLongLong() : -1;
}

void TestUndoHistory::compareTables(const QMap<QString, QStringList> &expected)
{
    const QMap<QString, QStringList> actual = UndoTables::contents(*m_db);
    QCOMPARE(actual.keys(), expected.keys());
    for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
        if (actual.value(it.key()) != it.value())
            QFAIL(qPrintable(QStringLiteral("table %1 differs").arg(it.key())));
    }
    // The totals' stamp counts the rows it was made from, as a check at the next open would.
    QCOMPARE(number(QStringLiteral("SELECT Rows FROM kvrBalanceMonthsStamp")),
             number(QStringLiteral("SELECT count(*) FROM Transactions")));
}

// One user action, chosen by the number; a writer's refusal (a cheque number taken, a move the
// status does not allow) is an action that wrote nothing.
void TestUndoHistory::act(int action)
{
    const QString ordinary =
        QStringLiteral("SELECT TransId FROM Transactions WHERE IsAuto IS NULL OR IsAuto <> '1'");
    try {
        switch (action) {
        case 0:
        case 1:
        case 2: {
            TransactionInput input;
            input.type = TransactionType::Transfer;
            input.date = randomDate();
            input.amount = 100 * (1 + m_random.bounded(100000));
            input.title = QStringLiteral("ردیف %1").arg(m_random.bounded(1000));
            input.payerId = randomAccount();
            do
                input.receiverId = randomAccount();
            while (input.receiverId == input.payerId);
            TransactionStore::insert(*m_db, input);
            break;
        }
        case 3:
        case 4: {
            const QStringList ids =
                column(ordinary + QStringLiteral(" AND TransId NOT IN (SELECT TransId FROM PayeeTrans)"));
            if (ids.isEmpty())
                break;
            const QString id = ids.at(m_random.bounded(int(ids.size())));
            std::optional<TransactionInput> input = TransactionStore::load(*m_db, id);
            input->amount = 10 * (1 + m_random.bounded(1000));
            input->title += QStringLiteral(" ویرایش");
            input->date = randomDate();
            TransactionStore::update(*m_db, id, *input);
            break;
        }
        case 5: {
            const QStringList ids = column(ordinary);
            if (!ids.isEmpty())
                deleteLedgerTransaction(*m_db, ids.at(m_random.bounded(int(ids.size()))).toLongLong());
            break;
        }
        case 6: {
            Cheques::ChequeInput input = ChequeFixture::rentCheque();
            input.number = QString::number(301 + m_random.bounded(25));
            input.date = randomDate();
            Cheques::insertCheque(*m_db, input);
            break;
        }
        case 7:
        case 8: {
            const QStringList ids = column(QStringLiteral("SELECT ChkId FROM Checks"));
            if (!ids.isEmpty())
                ChequeMoves::apply(*m_db, ids.at(m_random.bounded(int(ids.size()))),
                                   ChequeMoves::Move(m_random.bounded(4)));
            break;
        }
        case 9:
        case 10: {
            LoanInput input;
            input.title = QStringLiteral("وام %1").arg(m_random.bounded(100));
            input.totalValue = 10000000;
            input.interestRate = 4;
            input.termCount = 2 + m_random.bounded(6);
            input.loanDate = randomDate();
            input.totalPayBack = 10400000;
            input.downPayment = 2600000;
            input.accountId = ChequeFixture::AccountA;
            input.reminder = m_random.bounded(2) == 1;
            const QStringList ids = column(QStringLiteral("SELECT LoanId FROM Loans"));
            if (ids.isEmpty() || action == 9)
                LoanStore::insert(*m_db, input);
            else
                LoanStore::update(*m_db, ids.at(m_random.bounded(int(ids.size()))), input);
            break;
        }
        case 11: {
            const SmsImport::Batch batch = SmsImport::readMessages(
                *m_db, ChequeFixture::AccountA, SmsFixture::pastedWeek(), SmsFixture::today());
            QList<SmsImport::Choice> choices;
            for (qsizetype i = 0; i < batch.drafts.size(); ++i) {
                if (!batch.stored(i))
                    choices.append({batch.drafts.at(i), batch.drafts.at(i).title, {}, {}, {}});
            }
            SmsImport::save(*m_db, ChequeFixture::AccountA, choices);
            break;
        }
        case 12: {
            const StatementImport::Batch batch =
                StatementImport::read(*m_db, ChequeFixture::AccountB, StatementFixture::bankCsv().toUtf8(),
                                      QStringLiteral("bank.csv"), {});
            QList<SmsImport::Choice> choices;
            for (qsizetype i = 0; i < batch.rows.drafts.size(); ++i)
                choices.append({batch.rows.drafts.at(i), batch.rows.drafts.at(i).title, {}, {}, {}});
            StatementImport::save(*m_db, ChequeFixture::AccountB, choices, batch.source);
            break;
        }
        case 13: {
            const int year = 1400 + m_random.bounded(6);
            QString id = BudgetYears::findYear(*m_db, QString::number(year));
            if (id.isEmpty())
                id = BudgetYears::insertYear(*m_db, year, 1405);
            BudgetLines::saveLine(*m_db, id, ChequeFixture::RentGroup, BudgetPeriod::Yearly,
                                  1000 * (1 + m_random.bounded(100)));
            break;
        }
        case 14: {
            const QStringList ids = column(QStringLiteral("SELECT BgyId FROM BudgetYears"));
            if (!ids.isEmpty())
                BudgetYears::deleteYear(*m_db, ids.at(m_random.bounded(int(ids.size()))));
            break;
        }
        case 15:
            // Rarely: every transaction at once.
            if (m_random.bounded(6) == 0)
                TransactionsClearing::deleteAll(*m_db);
            break;
        default:
            // A write of another program, outside any transaction of this one.
            m_db->exec(QStringLiteral("UPDATE Payees SET \"Desc\" = ? WHERE PayeeID = ?"),
                       {QStringLiteral("یادداشت %1").arg(m_random.bounded(100)), randomAccount()});
            break;
        }
    } catch (const WriteRefused &) {
    }
}

void TestUndoHistory::addUpkeepReminder(const QString &title)
{
    DbTransaction transaction(*m_db, StepKind::Housekeeping, QStringLiteral("نگهداری"));
    addReminder(*m_db, title, QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("2025-04-01"),
                QStringLiteral("08:00:00"), QStringLiteral("1404/01/12"));
    transaction.commit();
}

void TestUndoHistory::upkeep(int round, qint64 oldest)
{
    const QString name = QStringLiteral("1404-01-%1.txt").arg(round, 3, 10, QLatin1Char('0'));
    Feeds::store(*m_db, name, QStringLiteral("خبر %1").arg(round));
    if (round % 2 == 0)
        Feeds::markRead(*m_db, name);
    if (UndoHistory::nextUndo(*m_db)->id != oldest)
        addUpkeepReminder(QStringLiteral("یادآوری %1").arg(round));
}

void TestUndoHistory::randomActionsUndoToTheStartAndRedoToTheEnd()
{
    QMap<QString, QStringList> start = UndoTables::contents(*m_db);
    const qint64 before = UndoHistory::nextUndo(*m_db)->id;
    for (int i = 0; i < 200; ++i) {
        act(m_random.bounded(17));
        if (i % 10 == 9)
            upkeep(i, before);
    }
    BalanceMonthTotals::ensure(*m_db);
    const QMap<QString, QStringList> end = UndoTables::contents(*m_db);
    QVERIFY(end.value(QStringLiteral("Reminders")) != start.value(QStringLiteral("Reminders")));
    // The news are written outside the journal, and so no step may write them: an undo of all
    // leaves them as the upkeep did, and every other table as it was.
    QCOMPARE(end.value(QStringLiteral("Feeds")).size(), 20);
    QCOMPARE(number(QStringLiteral("SELECT count(*) FROM kvrUndoLog WHERE Sql LIKE '%\"Feeds\"%'")), 0);
    start.insert(QStringLiteral("Feeds"), end.value(QStringLiteral("Feeds")));
    QVERIFY(end != start);
    QVERIFY(number(QStringLiteral("SELECT count(*) FROM Checks WHERE ChkStatus <> 0")) > 0);
    QVERIFY(number(QStringLiteral("SELECT count(*) FROM LoanTerms")) > 0);
    QVERIFY(number(QStringLiteral("SELECT count(*) FROM Budget")) > 0);

    int undone = 0;
    while (UndoHistory::nextUndo(*m_db)->id != before) {
        UndoHistory::undo(*m_db, UndoHistory::nextUndo(*m_db)->id);
        ++undone;
    }
    QVERIFY(undone > 100);
    compareTables(start);
    QCOMPARE(number(QStringLiteral("SELECT count(*) FROM kvrUndoLog WHERE Sql LIKE '%\"Feeds\"%'")), 0);

    for (int i = 0; i < undone; ++i)
        UndoHistory::redo(*m_db, UndoHistory::nextRedo(*m_db)->id);
    QVERIFY(!UndoHistory::nextRedo(*m_db));
    compareTables(end);
    // And what a fresh build of the totals makes.
    BalanceMonthTotals::rebuild(*m_db);
    compareTables(end);
}

void TestUndoHistory::writeTitle(const QString &title, const QString &stepName)
{
    DbTransaction transaction(*m_db, stepName);
    m_db->exec(QStringLiteral("UPDATE Payees SET Name = ? WHERE PayeeID = 3"), {title});
    transaction.commit();
}

void TestUndoHistory::oneStepPerTransactionNamedByItsWriter()
{
    const qint64 before = UndoHistory::nextUndo(*m_db)->id;
    {
        LoanInput input;
        input.title = QStringLiteral("وام مسکن");
        input.totalValue = 10000000;
        input.interestRate = 4;
        input.termCount = 4;
        input.loanDate = QStringLiteral("1389/03/10");
        input.totalPayBack = 10400000;
        input.downPayment = 2600000;
        input.accountId = ChequeFixture::AccountA;
        LoanStore::insert(*m_db, input);
    }
    // The loan, its receipt and four instalments; the totals and title keys are not counted.
    const UndoStep step = *UndoHistory::nextUndo(*m_db);
    QCOMPARE(step.id, before + 1);
    QCOMPARE(step.rowsChanged, 6);
    QVERIFY(!step.undone);
    // Stamped by the program's clock, which the household fixed.
    QCOMPARE(step.time, Clock::now().toUTC());

    // The outermost name is the step's; a transaction that writes nothing is no step.
    writeTitle(QStringLiteral("مالک"), QStringLiteral("ویرایش حساب «مالک»"));
    {
        DbTransaction transaction(*m_db, QStringLiteral("هیچ"));
        transaction.commit();
    }
    QCOMPARE(UndoHistory::nextUndo(*m_db)->name, QStringLiteral("ویرایش حساب «مالک»"));
    QCOMPARE(UndoHistory::steps(*m_db, 2).at(1).name, QStringLiteral("ذخیره وام «وام مسکن»"));
    QCOMPARE(UndoHistory::steps(*m_db, 2).size(), 2);
    QCOMPARE(UndoHistory::steps(*m_db, 2).at(1).id, step.id);

    // Taking back the loan takes back the six rows.
    UndoHistory::undo(*m_db, UndoHistory::nextUndo(*m_db)->id);
    const UndoStep loan = UndoHistory::undo(*m_db, step.id);
    QVERIFY(loan.undone);
    QCOMPARE(number(QStringLiteral("SELECT count(*) FROM Loans")), 0);
    QCOMPARE(number(QStringLiteral("SELECT count(*) FROM LoanTerms")), 0);
    QCOMPARE(UndoHistory::nextRedo(*m_db)->id, step.id);
    QCOMPARE(UndoHistory::steps(*m_db, 1).first().undone, true);
}

void TestUndoHistory::looseWritesAreStepsOfTheirOwn()
{
    m_db->exec(QStringLiteral("UPDATE Payees SET Name = 'بی‌نام' WHERE PayeeID = 3"));
    writeTitle(QStringLiteral("مالک"), QStringLiteral("ویرایش حساب «مالک»"));
    m_db->exec(QStringLiteral("UPDATE Payees SET Name = 'آخر' WHERE PayeeID = 3"));
    const QList<UndoStep> steps = UndoHistory::steps(*m_db, 3);
    QCOMPARE(steps.at(0).name, UndoJournal::GenericStepName);
    QCOMPARE(steps.at(1).name, QStringLiteral("ویرایش حساب «مالک»"));
    QCOMPARE(steps.at(2).name, UndoJournal::GenericStepName);
    UndoHistory::undo(*m_db, steps.at(0).id);
    QCOMPARE(column(QStringLiteral("SELECT Name FROM Payees WHERE PayeeID = 3")),
             QStringList{QStringLiteral("مالک")});
    UndoHistory::undo(*m_db, steps.at(1).id);
    QCOMPARE(column(QStringLiteral("SELECT Name FROM Payees WHERE PayeeID = 3")),
             QStringList{QStringLiteral("بی‌نام")});
}

void TestUndoHistory::newWriteDropsTheRedoSide()
{
    writeTitle(QStringLiteral("یک"));
    const qint64 first = UndoHistory::nextUndo(*m_db)->id;
    UndoHistory::undo(*m_db, first);
    QCOMPARE(UndoHistory::nextRedo(*m_db)->id, first);
    writeTitle(QStringLiteral("دو"));
    QVERIFY(!UndoHistory::nextRedo(*m_db));
    QVERIFY(UndoHistory::nextUndo(*m_db)->id > first);
    QCOMPARE(number(QStringLiteral("SELECT count(*) FROM kvrUndoSteps WHERE Undone = 1")), 0);
    try {
        UndoHistory::redo(*m_db, first);
        QFAIL("redo of a dropped step");
    } catch (const WriteRefused &refusal) {
        QCOMPARE(refusal.message(), UndoHistory::NothingToRedoMessage);
    }
}

void TestUndoHistory::undoSurvivesReopening()
{
    writeTitle(QStringLiteral("مالک تازه"), QStringLiteral("ویرایش حساب «مالک تازه»"));
    const QString path = m_db->filePath();
    m_db->close();
    m_db = std::make_unique<Database>();
    m_db->open(path);
    const UndoStep step = *UndoHistory::nextUndo(*m_db);
    QCOMPARE(step.name, QStringLiteral("ویرایش حساب «مالک تازه»"));
    UndoHistory::undo(*m_db, step.id);
    QCOMPARE(column(QStringLiteral("SELECT Name FROM Payees WHERE PayeeID = 3")),
             QStringList{QStringLiteral("صاحبخانه")});
}

// The window showed one step; meanwhile another copy of the program wrote (a second connection
// to the same file): undo refuses, and nothing changed.
void TestUndoHistory::refusedWhenAnotherConnectionWrote()
{
    writeTitle(QStringLiteral("مالک"));
    const qint64 shown = UndoHistory::nextUndo(*m_db)->id;
    {
        Database other(QStringLiteral("other"));
        other.open(m_db->filePath());
        DbTransaction transaction(other);
        other.exec(QStringLiteral("UPDATE Payees SET Name = 'دیگری' WHERE PayeeID = 3"));
        transaction.commit();
    }
    const QMap<QString, QStringList> moved = UndoTables::contents(*m_db);
    for (const bool undoing : {true, false}) {
        try {
            if (undoing)
                UndoHistory::undo(*m_db, shown);
            else
                UndoHistory::undoTo(*m_db, shown + 5);
            QFAIL("taken back although the state moved");
        } catch (const WriteRefused &refusal) {
            QCOMPARE(refusal.message(), UndoHistory::StateMovedMessage);
        }
        compareTables(moved);
    }
    // The other copy's step is the one to take back, then the one shown.
    const qint64 other = UndoHistory::nextUndo(*m_db)->id;
    QVERIFY(other > shown);
    UndoHistory::undo(*m_db, other);
    UndoHistory::undo(*m_db, shown);
    try {
        UndoHistory::redo(*m_db, other);
        QFAIL("redo of the newer step first");
    } catch (const WriteRefused &refusal) {
        QCOMPARE(refusal.message(), UndoHistory::StateMovedMessage);
    }
    QCOMPARE(UndoHistory::redo(*m_db, shown).id, shown);
}

void TestUndoHistory::undoToTakesBackEveryNewerStep()
{
    const QMap<QString, QStringList> start = UndoTables::contents(*m_db);
    writeTitle(QStringLiteral("یک"));
    const qint64 first = UndoHistory::nextUndo(*m_db)->id;
    writeTitle(QStringLiteral("دو"));
    writeTitle(QStringLiteral("سه"));
    const QList<UndoStep> undone = UndoHistory::undoTo(*m_db, first);
    QCOMPARE(undone.size(), 3);
    QCOMPARE(undone.first().id, first + 2);
    QCOMPARE(undone.last().id, first);
    compareTables(start);
    QCOMPARE(UndoHistory::nextRedo(*m_db)->id, first);
}

// The newest hundred stay whatever their age; beyond them a step goes once it is 30 days old.
// The age of a step is measured by the program's clock, which stamped it.
void TestUndoHistory::keptDaysCountOnTheProgramsClock()
{
    const QDateTime start(QDate(2025, 3, 1), QTime(10, 0));
    Clock::setFixedNow(start);
    for (int i = 0; i < 110; ++i)
        writeTitle(QStringLiteral("نام %1").arg(i));
    // The household's steps, stamped in 2010, were old and beyond the newest hundred.
    const qint64 steps = number(QStringLiteral("SELECT count(*) FROM kvrUndoSteps"));
    QCOMPARE(steps, 110);
    QCOMPARE(UndoHistory::nextUndo(*m_db)->time, start.toUTC());
    Clock::setFixedNow(start.addDays(29));
    writeTitle(QStringLiteral("بیست و نه روز بعد"));
    QCOMPARE(number(QStringLiteral("SELECT count(*) FROM kvrUndoSteps")), steps + 1);
    Clock::setFixedNow(start.addDays(31));
    writeTitle(QStringLiteral("سی و یک روز بعد"));
    // The newest hundred, the two later ones among them.
    QCOMPARE(number(QStringLiteral("SELECT count(*) FROM kvrUndoSteps")), 100);
}

void TestUndoHistory::oldStepsBeyondTheKeptHundredGo()
{
    for (int i = 0; i < 110; ++i)
        writeTitle(QStringLiteral("نام %1").arg(i));
    const qint64 newest = UndoHistory::nextUndo(*m_db)->id;
    const QString old = Clock::now().toUTC().addDays(-31).toString(Qt::ISODate);
    const QString recent = Clock::now().toUTC().addDays(-29).toString(Qt::ISODate);
    // All old but the five before the newest hundred, which are recent.
    m_db->exec(QStringLiteral("UPDATE kvrUndoSteps SET StepTime = ?"), {old});
    m_db->exec(QStringLiteral("UPDATE kvrUndoSteps SET StepTime = ? WHERE StepId BETWEEN ? AND ?"),
               {recent, newest - 104, newest - 100});
    writeTitle(QStringLiteral("آخر"));
    // The newest hundred (the new one among them) and the five recent ones.
    QCOMPARE(number(QStringLiteral("SELECT count(*) FROM kvrUndoSteps")), 105);
    QCOMPARE(number(QStringLiteral("SELECT min(StepId) FROM kvrUndoSteps")), newest - 104);
    // Their statements went with them.
    QCOMPARE(number(QStringLiteral(
                 "SELECT count(*) FROM kvrUndoLog WHERE SeqNo < (SELECT min(FirstSeq) FROM kvrUndoSteps)")),
             0);
}

// A table's new column (a later schema step) is recorded from the next open on.
void TestUndoHistory::triggersFollowANewColumn()
{
    m_db->exec(QStringLiteral("ALTER TABLE Payees ADD COLUMN Nickname TEXT"));
    const QString path = m_db->filePath();
    m_db->close();
    m_db->open(path);
    DbTransaction transaction(*m_db);
    m_db->exec(QStringLiteral("UPDATE Payees SET Nickname = 'x' WHERE PayeeID = 1"));
    transaction.commit();
    UndoHistory::undo(*m_db, UndoHistory::nextUndo(*m_db)->id);
    QCOMPARE(column(QStringLiteral("SELECT coalesce(Nickname, 'NULL') FROM Payees WHERE PayeeID = 1")),
             QStringList{QStringLiteral("NULL")});
}

// A million deleted rows are no million statements: the step keeps the snapshot the deletion
// takes, and undoing to a step before it passes through it.
void TestUndoHistory::deleteAllIsOneStepFromItsSnapshot()
{
    for (int i = 0; i < 20; ++i)
        act(0);
    const QMap<QString, QStringList> start = UndoTables::contents(*m_db);
    writeTitle(QStringLiteral("پیش از حذف"));
    const qint64 before = UndoHistory::nextUndo(*m_db)->id;
    const qint64 logged = number(QStringLiteral("SELECT count(*) FROM kvrUndoLog"));
    TransactionsClearing::deleteAll(*m_db);
    QCOMPARE(number(QStringLiteral("SELECT count(*) FROM kvrUndoLog")), logged);
    const UndoStep deletion = *UndoHistory::nextUndo(*m_db);
    QCOMPARE(deletion.name, SnapshotStep::DeleteAllStepName);
    QCOMPARE(deletion.rowsChanged, 20 + 3); // and the three opening balances of init()
    act(0);
    writeTitle(QStringLiteral("پس از حذف"));
    const QMap<QString, QStringList> end = UndoTables::contents(*m_db);

    const QList<UndoStep> undone = UndoHistory::undoTo(*m_db, before);
    QCOMPARE(undone.size(), 4);
    QCOMPARE(undone.at(2).id, deletion.id);
    compareTables(start);
    for (int i = 0; i < 4; ++i)
        UndoHistory::redo(*m_db, UndoHistory::nextRedo(*m_db)->id);
    compareTables(end);
    // Back and forth again through the same two copies.
    UndoHistory::undoTo(*m_db, deletion.id);
    QCOMPARE(number(QStringLiteral("SELECT count(*) FROM Transactions")), 23);
    UndoHistory::redo(*m_db, deletion.id);
    QCOMPARE(number(QStringLiteral("SELECT count(*) FROM Transactions")), 0);
}

// The restore forgets the steps before it and is the one step there is; undoing it gives back
// the data it replaced, rowids and totals included, and redo the restored data.
void TestUndoHistory::restoreIsOneStepFromItsSnapshot()
{
    for (int i = 0; i < 30; ++i)
        act(m_random.bounded(15));
    const QString folder = m_env->filePath(QStringLiteral("backups"));
    QVERIFY(QDir().mkpath(folder));
    const BackupWriter::Result archive =
        BackupWriter::create(*m_db, {folder, QStringLiteral("نسخه"), QString()});
    for (int i = 0; i < 30; ++i)
        act(m_random.bounded(15));
    BalanceMonthTotals::ensure(*m_db);
    const QMap<QString, QStringList> replaced = UndoTables::contents(*m_db);

    const BackupRestore::Opened opened = BackupRestore::open(*m_db, archive.archivePath);
    QVERIFY(opened.ok());
    BackupRestore::run(*m_db, opened);
    const QMap<QString, QStringList> restored = UndoTables::contents(*m_db);
    const QList<UndoStep> steps = UndoHistory::steps(*m_db);
    QCOMPARE(steps.size(), 1);
    QCOMPARE(steps.first().name,
             SnapshotStep::RestoreStepName.arg(QFileInfo(archive.archivePath).fileName()));
    QCOMPARE(number(QStringLiteral("SELECT count(*) FROM kvrUndoLog")), 0);

    UndoHistory::undo(*m_db, steps.first().id);
    compareTables(replaced);
    UndoHistory::redo(*m_db, steps.first().id);
    compareTables(restored);
    writeTitle(QStringLiteral("پس از دریافت"));
    const QMap<QString, QStringList> end = UndoTables::contents(*m_db);
    QCOMPARE(UndoHistory::undoTo(*m_db, steps.first().id).size(), 2);
    compareTables(replaced);
    UndoHistory::redo(*m_db, steps.first().id);
    UndoHistory::redo(*m_db, UndoHistory::nextRedo(*m_db)->id);
    compareTables(end);
}

// The program's upkeep after a step is part of it: undone and redone with it, never a step the
// user meets first.
void TestUndoHistory::upkeepJoinsTheNewestStep()
{
    writeTitle(QStringLiteral("یک"), QStringLiteral("ویرایش حساب «یک»"));
    const UndoStep step = *UndoHistory::nextUndo(*m_db);
    const qint64 reminders = number(QStringLiteral("SELECT count(*) FROM Reminders"));
    addUpkeepReminder(QStringLiteral("قسط"));
    QCOMPARE(UndoHistory::nextUndo(*m_db)->id, step.id);
    QCOMPARE(UndoHistory::nextUndo(*m_db)->rowsChanged, step.rowsChanged + 1);
    UndoHistory::undo(*m_db, step.id);
    QCOMPARE(number(QStringLiteral("SELECT count(*) FROM Reminders")), reminders);
    QVERIFY(column(QStringLiteral("SELECT Name FROM Payees WHERE PayeeID = 3")) !=
            QStringList{QStringLiteral("یک")});
    UndoHistory::redo(*m_db, step.id);
    QCOMPARE(number(QStringLiteral("SELECT count(*) FROM Reminders")), reminders + 1);
    QCOMPARE(column(QStringLiteral("SELECT Name FROM Payees WHERE PayeeID = 3")),
             QStringList{QStringLiteral("یک")});

    // With the newest step undone the upkeep was written on the data before it: the redo side
    // goes as for any write, and the upkeep joins the step before.
    UndoHistory::undo(*m_db, step.id);
    const qint64 older = UndoHistory::nextUndo(*m_db)->id;
    addUpkeepReminder(QStringLiteral("اجاره"));
    QVERIFY(!UndoHistory::nextRedo(*m_db));
    QCOMPARE(UndoHistory::nextUndo(*m_db)->id, older);

    // With no step to join (the journal forgotten, as a restore forgets it) the upkeep is one.
    m_db->exec(QStringLiteral("DELETE FROM kvrUndoSteps"));
    m_db->exec(QStringLiteral("DELETE FROM kvrUndoLog"));
    m_db->exec(QStringLiteral("UPDATE kvrUndoState SET SealedSeq = 0"));
    addUpkeepReminder(QStringLiteral("برق"));
    QCOMPARE(UndoHistory::nextUndo(*m_db)->name, QStringLiteral("نگهداری"));
}

// News stored and read, and a password typed long ago replaced by its hash, leave no step and
// no statement: the undo after the program starts is the user's.
void TestUndoHistory::newsAndPlainPasswordAreNoSteps()
{
    writeTitle(QStringLiteral("یک"), QStringLiteral("ویرایش حساب «یک»"));
    const qint64 step = UndoHistory::nextUndo(*m_db)->id;
    const qint64 statements = number(QStringLiteral("SELECT count(*) FROM kvrUndoLog"));
    QVERIFY(Feeds::store(*m_db, QStringLiteral("1404-01-05.txt"), QStringLiteral("خبر")));
    Feeds::markRead(*m_db, QStringLiteral("1404-01-05.txt"));
    m_db->exec(QStringLiteral("DELETE FROM UserPrivate"));
    m_db->exec(QStringLiteral("INSERT INTO UserPrivate (IsPasswordCheck, Pass) VALUES ('1', 'راز')"));
    const qint64 loose = UndoHistory::nextUndo(*m_db)->id; // the two loose writes above
    const qint64 withLoose = number(QStringLiteral("SELECT count(*) FROM kvrUndoLog"));
    QVERIFY(loose > step);
    UserPrivate::replacePlainPassword(*m_db, QStringLiteral("راز"));
    QCOMPARE(UndoHistory::nextUndo(*m_db)->id, loose);
    QCOMPARE(number(QStringLiteral("SELECT count(*) FROM kvrUndoLog")), withLoose);
    QVERIFY(withLoose > statements);
    QCOMPARE(number(QStringLiteral("SELECT count(*) FROM kvrUndoLog WHERE Sql LIKE '%راز%'")), 0);
    QCOMPARE(column(QStringLiteral("SELECT UserRead FROM Feeds")), QStringList{QStringLiteral("1")});
    QVERIFY(column(QStringLiteral("SELECT Pass FROM UserPrivate")) != QStringList{QStringLiteral("راز")});
}

// Undoing to a step before a delete-all runs in more than one transaction; a copy the delete-all
// needs that is gone, or is no file of data, refuses the whole of it before anything changed.
void TestUndoHistory::undoToRefusesAllWhenACopyIsGone()
{
    act(0);
    writeTitle(QStringLiteral("پیش از حذف"));
    const qint64 before = UndoHistory::nextUndo(*m_db)->id;
    TransactionsClearing::deleteAll(*m_db);
    const qint64 deletion = UndoHistory::nextUndo(*m_db)->id;
    writeTitle(QStringLiteral("پس از حذف"));
    const qint64 newest = UndoHistory::nextUndo(*m_db)->id;
    const QMap<QString, QStringList> end = UndoTables::contents(*m_db);
    const QString copy =
        column(QStringLiteral("SELECT SnapshotPath FROM kvrUndoSteps WHERE StepId = %1").arg(deletion))
            .value(0);
    QVERIFY(QFile::remove(copy));
    for (const bool garbage : {false, true}) {
        if (garbage) {
            QFile file(copy);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(QByteArray(4096, 'x'));
        }
        try {
            UndoHistory::undoTo(*m_db, before);
            QFAIL("undo through a missing copy");
        } catch (const WriteRefused &refusal) {
            QCOMPARE(refusal.message(), SnapshotStep::CopyMissingMessage);
        }
        compareTables(end);
        QCOMPARE(UndoHistory::nextUndo(*m_db)->id, newest);
        QVERIFY(!UndoHistory::nextRedo(*m_db));
    }
}

// A table a later version drops takes the statements recorded for it out of reach: undoing and
// redoing such a step is refused, whole, with nothing changed.
void TestUndoHistory::stepOfADroppedTableIsRefused()
{
    m_db->exec(QStringLiteral("CREATE TABLE Scratch (Note TEXT)"));
    UndoJournal::ensureTriggers(*m_db);
    writeTitle(QStringLiteral("پیش"));
    {
        DbTransaction transaction(*m_db, QStringLiteral("یادداشت"));
        m_db->exec(QStringLiteral("UPDATE Payees SET Name = 'با یادداشت' WHERE PayeeID = 3"));
        m_db->exec(QStringLiteral("INSERT INTO Scratch (Note) VALUES ('یک')"));
        transaction.commit();
    }
    const qint64 step = UndoHistory::nextUndo(*m_db)->id;
    m_db->exec(QStringLiteral("DROP TABLE Scratch"));
    const QMap<QString, QStringList> dropped = UndoTables::contents(*m_db);
    try {
        UndoHistory::undo(*m_db, step);
        QFAIL("undo into a dropped table");
    } catch (const WriteRefused &refusal) {
        QCOMPARE(refusal.message(), UndoHistory::StepNoLongerFitsMessage);
    }
    compareTables(dropped);
    QCOMPARE(UndoHistory::nextUndo(*m_db)->id, step);
    try {
        UndoHistory::undoTo(*m_db, step - 1);
        QFAIL("undo to a step before one into a dropped table");
    } catch (const WriteRefused &refusal) {
        QCOMPARE(refusal.message(), UndoHistory::StepNoLongerFitsMessage);
    }
    compareTables(dropped);
    QCOMPARE(UndoHistory::nextUndo(*m_db)->id, step);
}

QTEST_GUILESS_MAIN(TestUndoHistory)
#include "tst_undohistory.moc"
