#include "db/Schema.h"

#include "db/ChequeNumberIndex.h"
#include "db/Database.h"
#include "db/DerivedTables.h"
#include "db/PostRestoreUpgrade.h"
#include "db/SearchKeySql.h"
#include "db/TransactionIdSequence.h"
#include "db/UndoJournal.h"

#include <QStringList>

namespace {

// Version 1: the tables of the program. Amounts are REAL (exact for whole rials below 2^53),
// dates are the ten-character Solar Hijri text, flags and codes are text.
const QStringList &schemaVersion1()
{
    static const QStringList statements = {
        QStringLiteral(R"(CREATE TABLE Transactions (
            TransId INTEGER PRIMARY KEY,
            TransTitle TEXT,
            TransDate TEXT,
            TransAmount REAL,
            AccIDPayer INTEGER,
            AccIdReceiver INTEGER,
            GrpCode INTEGER,
            BudgetID INTEGER,
            TransType TEXT,
            FamilyId TEXT,
            TagId TEXT,
            KharjType TEXT,
            IsAuto TEXT))"),
        QStringLiteral("CREATE INDEX ixTransactionsDate ON Transactions (TransDate, TransId)"),
        QStringLiteral("CREATE INDEX ixTransactionsPayer ON Transactions (AccIDPayer, TransDate)"),
        QStringLiteral("CREATE INDEX ixTransactionsReceiver ON Transactions (AccIdReceiver, TransDate)"),
        QStringLiteral("CREATE INDEX ixTransactionsGroup ON Transactions (GrpCode)"),
        QStringLiteral("CREATE TABLE PayeeTrans (TransId INTEGER, PayeeId INTEGER)"),
        QStringLiteral("CREATE INDEX ixPayeeTransTrans ON PayeeTrans (TransId)"),
        QStringLiteral("CREATE INDEX ixPayeeTransPayee ON PayeeTrans (PayeeId)"),
        QStringLiteral(R"(CREATE TABLE Payees (
            PayeeID INTEGER PRIMARY KEY,
            Name TEXT,
            "Desc" TEXT,
            AccType TEXT))"),
        QStringLiteral(R"(CREATE TABLE "Groups" (
            GrpCode INTEGER PRIMARY KEY,
            GrpTitle TEXT,
            GrpType TEXT,
            Parent INTEGER))"),
        QStringLiteral(R"(CREATE INDEX ixGroupsParent ON "Groups" (Parent))"),
        QStringLiteral("CREATE TABLE Tags (TagId INTEGER PRIMARY KEY, TagTitle TEXT, TagIcon INTEGER)"),
        QStringLiteral(
            "CREATE TABLE Family (FamilyId INTEGER PRIMARY KEY, FamilyName TEXT, FamilyIcon INTEGER)"),
        QStringLiteral(R"(CREATE TABLE CheckBooks (
            ID INTEGER PRIMARY KEY,
            AccId TEXT,
            CreateDate TEXT,
            StartNo TEXT,
            Qty TEXT,
            EndNo TEXT))"),
        QStringLiteral(R"(CREATE TABLE Checks (
            ChkID INTEGER PRIMARY KEY,
            ChkDate TEXT,
            ChkNo TEXT,
            ChkAccId TEXT,
            ChkBabat TEXT,
            ChkDarVajh TEXT,
            ChkAmount REAL,
            ChkTransId INTEGER,
            ChkReceiverID TEXT,
            ChkStatus INTEGER,
            ChkIsReminder TEXT,
            ChkRemiderDay TEXT,
            ChkGrpCode TEXT))"),
        QStringLiteral(R"(CREATE TABLE Loans (
            LoanId INTEGER PRIMARY KEY,
            Title TEXT,
            LoanDate TEXT,
            TotalValue REAL,
            InterestRate REAL,
            Term REAL,
            AccID TEXT,
            DownPayment REAL,
            TotalPayBack REAL,
            TransId INTEGER,
            FirstTerm TEXT,
            ReminderDay TEXT,
            IsReminder TEXT))"),
        QStringLiteral(R"(CREATE TABLE LoanTerms (
            LoanId INTEGER,
            TermNo INTEGER,
            DueDate TEXT,
            TermValue REAL,
            PayDate TEXT,
            AccId TEXT,
            TransId INTEGER,
            PRIMARY KEY (LoanId, TermNo)))"),
        QStringLiteral(R"(CREATE TABLE Reminders (
            RemId INTEGER PRIMARY KEY,
            RemTitle TEXT,
            RemType TEXT,
            RemRefrence TEXT,
            RemDate TEXT,
            RemTime TEXT,
            RemDueDate TEXT))"),
        QStringLiteral("CREATE TABLE BudgetYears (bgyId INTEGER PRIMARY KEY, bgyYear TEXT)"),
        QStringLiteral(R"(CREATE TABLE Budget (
            bgID INTEGER PRIMARY KEY,
            bgyId INTEGER,
            GrpId INTEGER,
            BudgetType TEXT,
            BudgetValue REAL))"),
        QStringLiteral("CREATE UNIQUE INDEX ixBudgetYearGroup ON Budget (bgyId, GrpId)"),
        QStringLiteral(R"(CREATE TABLE Feeds (FileName TEXT PRIMARY KEY, "Text" TEXT, UserRead TEXT))"),
        QStringLiteral("CREATE TABLE Hafez (IndexId INTEGER PRIMARY KEY, Title TEXT, FullText TEXT)"),
        QStringLiteral("CREATE TABLE UserPrivate (IsPasswordCheck TEXT, Pass TEXT)"),
    };
    return statements;
}

// Version 4: what each bank message saved as a transaction stated beyond its day and amount, so
// that a later import of the same messages tells the one stored from another of the same amount
// that day. A row whose day or amount no longer agrees with its transaction (edited since, or a
// number reused after a deletion) says nothing about it.
void createSmsMessagesTable(Database &db)
{
    db.exec(QStringLiteral(
        "CREATE TABLE IF NOT EXISTS SmsMessages (TransId INTEGER PRIMARY KEY, SmsDate TEXT, SmsTime TEXT, "
        "SmsAmount REAL, SmsBalance REAL)"));
}

// Version 5: a transaction number is given once. Deleting rows (every transaction at once above
// all) let new rows take the numbers of deleted ones, which cheques and loans still named, so a
// later loan edit deleted what the user had typed. SQLite gives AUTOINCREMENT only to a new
// table: the rows move to one with the same columns, which then takes the name and the indexes
// of the old one. The sequence starts above every number anything still names.
void numberTransactionsOnce(Database &db)
{
    QStringList indexes;
    {
        QSqlQuery query =
            db.exec(QStringLiteral("SELECT sql FROM sqlite_master WHERE type = 'index' AND "
                                   "tbl_name = 'Transactions' AND sql IS NOT NULL ORDER BY rowid"));
        while (query.next())
            indexes << query.value(0).toString();
    }
    const QString columns =
        QStringLiteral("TransId, TransTitle, TransDate, TransAmount, AccIDPayer, AccIdReceiver, "
                       "GrpCode, BudgetID, TransType, FamilyId, TagId, KharjType, IsAuto");
    db.exec(QStringLiteral(R"(CREATE TABLE kvrTransactionsNumberedOnce (
            TransId INTEGER PRIMARY KEY AUTOINCREMENT,
            TransTitle TEXT,
            TransDate TEXT,
            TransAmount REAL,
            AccIDPayer INTEGER,
            AccIdReceiver INTEGER,
            GrpCode INTEGER,
            BudgetID INTEGER,
            TransType TEXT,
            FamilyId TEXT,
            TagId TEXT,
            KharjType TEXT,
            IsAuto TEXT))"));
    db.exec(QStringLiteral(
                "INSERT INTO kvrTransactionsNumberedOnce (%1) SELECT %1 FROM Transactions ORDER BY TransId")
                .arg(columns));
    db.exec(QStringLiteral("DROP TABLE Transactions"));
    db.exec(QStringLiteral("ALTER TABLE kvrTransactionsNumberedOnce RENAME TO Transactions"));
    for (const QString &index : std::as_const(indexes))
        db.exec(index);
    TransactionIdSequence::keepAboveEveryNamedId(db);
}

// Version 6: a search by an amount or a range of amounts reads an index instead of every row,
// and a text search reads the folded titles (DerivedTables.h), kept by triggers in the same
// transaction as every write of a title, instead of folding a million titles on each search.
void createSearchKeys(Database &db)
{
    db.exec(QStringLiteral(
        "CREATE INDEX IF NOT EXISTS ixTransactionsAmount ON Transactions (TransAmount, TransDate)"));
    const QString table = DerivedTables::TransactionTitleKeys;
    db.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (TransId INTEGER PRIMARY KEY, TitleKey TEXT)")
                .arg(table));
    const QString store =
        QStringLiteral("INSERT OR REPLACE INTO %1 (TransId, TitleKey) VALUES (NEW.TransId, %2);\n")
            .arg(table, SearchKeySql::foldedColumn(QStringLiteral("NEW.TransTitle")));
    const QString forget = QStringLiteral("DELETE FROM %1 WHERE TransId = OLD.TransId;\n").arg(table);
    db.exec(QStringLiteral(
                "CREATE TRIGGER IF NOT EXISTS kvrTitleKeyInsert AFTER INSERT ON Transactions BEGIN\n%1END")
                .arg(store));
    db.exec(QStringLiteral(
                "CREATE TRIGGER IF NOT EXISTS kvrTitleKeyUpdate AFTER UPDATE OF TransId, TransTitle ON "
                "Transactions BEGIN\n%1%2END")
                .arg(forget, store));
    db.exec(QStringLiteral(
                "CREATE TRIGGER IF NOT EXISTS kvrTitleKeyDelete AFTER DELETE ON Transactions BEGIN\n%1END")
                .arg(forget));
    db.exec(
        QStringLiteral("INSERT OR REPLACE INTO %1 (TransId, TitleKey) SELECT TransId, %2 FROM Transactions")
            .arg(table, SearchKeySql::foldedColumn(QStringLiteral("TransTitle"))));
}

// Version 7: recurring transactions. A rule holds the transaction it writes and its schedule
// (RecurringDates.h). Each occurrence written or skipped is one row of RecurringPosted in the same
// database transaction as the row it writes, and its key refuses a second row for the same
// occurrence: two copies of the program, or a run cut short and started again, write it once.
// RemindedThrough is the last day up to which the rule's coming occurrences got their reminders;
// DoneThrough the last day up to which every occurrence counts as handled (RecurringStore::update).
void createRecurringTables(Database &db)
{
    db.exec(QStringLiteral(R"(CREATE TABLE IF NOT EXISTS RecurringRules (
            RuleId INTEGER PRIMARY KEY,
            TransTitle TEXT,
            TransAmount REAL,
            AccIDPayer INTEGER,
            AccIdReceiver INTEGER,
            GrpCode INTEGER,
            TransType TEXT,
            FamilyId TEXT,
            TagId TEXT,
            KharjType TEXT,
            StartDate TEXT,
            EveryCount INTEGER,
            EveryUnit TEXT,
            MonthDay INTEGER,
            FridayMove TEXT,
            EndDate TEXT,
            TimesCount INTEGER,
            IsAutomatic TEXT,
            DaysAhead INTEGER,
            RemindedThrough TEXT,
            DoneThrough TEXT))"));
    db.exec(QStringLiteral(R"(CREATE TABLE IF NOT EXISTS RecurringPosted (
            RuleId INTEGER NOT NULL,
            OccurrenceDate TEXT NOT NULL,
            TransId INTEGER,
            PRIMARY KEY (RuleId, OccurrenceDate)))"));
    db.exec(QStringLiteral("CREATE INDEX IF NOT EXISTS ixRecurringPostedTrans ON RecurringPosted (TransId)"));
}

// Version 8: bank statements and other programs' files. The columns the user chose for a
// statement's layout, per account and header, so that the next file of that bank needs no
// mapping; and the bank's own number of each movement saved from a statement (FITID, tracking
// number), which decides whether a later file's row is already stored.
void createStatementTables(Database &db)
{
    db.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS StatementMappings (AccID INTEGER, Header TEXT, "
                           "Mapping TEXT, PRIMARY KEY (AccID, Header))"));
    db.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS StatementReferences (TransId INTEGER PRIMARY KEY, "
                           "Reference TEXT)"));
}

// Version 9: the searches the user kept by name, their criteria as one JSON text
// (SavedSearchStore), so that a criterion added later needs no new column.
void createSavedSearchesTable(Database &db)
{
    db.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS SavedSearches (SearchId INTEGER PRIMARY KEY, "
                           "Name TEXT, Criteria TEXT)"));
}

// Version 10: savings kept outside the rial (gold coins, grams of gold, foreign money). Each
// account holds one unit, NULL or 0 being the rial, so that every older file and archive reads as
// rials; a unit's price is in rials on a date, and the price on any day is the latest one at or
// before it. A transfer between accounts of different units keeps what reached the receiver, in
// its own unit, in TransAmount2; NULL when both sides share a unit and TransAmount is both.
void createUnitTables(Database &db)
{
    db.exec(
        QStringLiteral("CREATE TABLE IF NOT EXISTS Units (UnitId INTEGER PRIMARY KEY, Name TEXT NOT NULL, "
                       "Symbol TEXT NOT NULL, Decimals INTEGER NOT NULL)"));
    addRialUnit(db);
    db.exec(QStringLiteral(
        "CREATE TABLE IF NOT EXISTS UnitPrices (UnitId INTEGER NOT NULL, PriceDate TEXT NOT NULL, "
        "Price REAL NOT NULL, PRIMARY KEY (UnitId, PriceDate))"));
    const auto addColumn = [&db](const QString &table, const QString &column, const QString &type) {
        QSqlQuery present =
            db.exec(QStringLiteral("SELECT 1 FROM pragma_table_info(?) WHERE name = ?"), {table, column});
        if (!present.next())
            db.exec(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 %3").arg(table, column, type));
    };
    addColumn(QStringLiteral("Payees"), QStringLiteral("UnitId"), QStringLiteral("INTEGER"));
    addColumn(QStringLiteral("Transactions"), QStringLiteral("TransAmount2"), QStringLiteral("REAL"));
}

// Version 11: the journal of undo and redo (UndoJournal.h). Its triggers are made at every open,
// for the tables present then, not here.
void createUndoJournal(Database &db)
{
    UndoJournal::createTables(db);
}

int readUserVersion(Database &db)
{
    QSqlQuery query = db.exec(QStringLiteral("PRAGMA user_version"));
    return query.next() ? query.value(0).toInt() : 0;
}

} // namespace

int currentSchemaVersion()
{
    return 11;
}

void applySchema(Database &db)
{
    const int version = readUserVersion(db);
    if (version >= currentSchemaVersion())
        return;

    DbTransaction transaction(db);
    // An upgrade is no change of the user's to take back; the triggers come back at open.
    UndoJournal::dropTriggers(db);
    if (version < 1) {
        for (const QString &statement : schemaVersion1())
            db.exec(statement);
        // A new user starts with the same default tags a restore of tag-less data gets.
        addDefaultTags(db);
    }
    // Version 2: one cheque number per bank account, by a unique index. Cheques that already
    // share a number stay; the index is left out and the error log names them.
    QList<ChequeNumberIndex::Duplicate> duplicateChequeNumbers;
    if (version < 2)
        duplicateChequeNumbers = ChequeNumberIndex::createUnlessDuplicated(db);
    // Version 3: the sums of a year or a range per group (budget, group reports) read only this
    // index instead of fetching every row of the range.
    if (version < 3)
        db.exec(QStringLiteral(
            "CREATE INDEX IF NOT EXISTS ixTransactionsDateGroup ON Transactions (TransDate, GrpCode, TransAmount)"));
    if (version < 4)
        createSmsMessagesTable(db);
    if (version < 5)
        numberTransactionsOnce(db);
    if (version < 6)
        createSearchKeys(db);
    if (version < 7)
        createRecurringTables(db);
    if (version < 8)
        createStatementTables(db);
    if (version < 9)
        createSavedSearchesTable(db);
    if (version < 10)
        createUnitTables(db);
    if (version < 11)
        createUndoJournal(db);
    db.exec(QStringLiteral("PRAGMA user_version = %1").arg(currentSchemaVersion()));
    transaction.commit();
    // Logged only once the upgrade is in the file: a rolled-back upgrade runs again next time.
    ChequeNumberIndex::logDuplicates(duplicateChequeNumbers);
}
