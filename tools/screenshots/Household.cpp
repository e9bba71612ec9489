/*
 * Fills a database with one invented Persian household for screenshots: accounts, a fortnight of
 * transactions, cheques, a loan, a budget, a poem and a news item. fill() writes everything and
 * returns a Household holding the ids that later steps need. addUnitSavings() and bankMessages()
 * are called on that object with the same database, since they use its bankId. All dates are fixed
 * text in the Persian calendar and agree with today(), so each run shows the same picture.
 */
#include "Household.h"

#include "core/AccountBalance.h"
#include "core/AmountFormat.h"
#include "core/budget/BudgetLines.h"
#include "core/budget/BudgetPeriod.h"
#include "core/budget/BudgetYears.h"
#include "core/cheques/ChequeBooks.h"
#include "core/cheques/ChequeMoves.h"
#include "core/cheques/Cheques.h"
#include "core/hafez/HafezImport.h"
#include "core/loans/LoanStore.h"
#include "core/loans/LoanTermStore.h"
#include "core/news/Feeds.h"
#include "core/reference/Accounts.h"
#include "core/reference/Family.h"
#include "core/reference/Groups.h"
#include "core/reference/Tags.h"
#include "core/transactions/TransactionStore.h"
#include "core/units/AccountUnit.h"
#include "core/units/UnitPrices.h"
#include "core/units/UnitStore.h"

#include <QDate>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace {

// The ledger ends on the 14th, so that the bank's messages of the 15th continue it.
const QString LastLedgerDay = u"1403/05/14"_s;
// The day after LastLedgerDay, with a two-digit year as it stands in the message text.
const QString MessagesDay = u"03/05/15"_s;
constexpr double MessageWithdrawal = 350000;
constexpr double MessageDeposit = 1200000;

// Opens each account on the first day of 1403, ahead of every other date used here, so no entry
// falls before its account exists. Returns the new account's id, which the transactions, cheques
// and loan refer to. The callers pass kind 2 for the bank, 1 for cash and savings, and 0 for
// shops, the employer and other outside parties.
QString addAccount(Database &db, const QString &name, int kind, double opening = 0, const QString &desc = {})
{
    Accounts::AccountInput input;
    input.name = name;
    input.desc = desc;
    input.accType = kind;
    input.openingAmount = opening;
    return Accounts::insertAccount(db, input, u"1403/01/01"_s);
}

// One row of the ledger table in fill(). The rows are filled by position, so the order of the
// fields matters: swapping payer and receiver would still compile and turn the money round. The
// defaulted fields at the end let a row stop early.
struct Entry
{
    TransactionType type;
    QString date;
    double amount;
    QString title;
    QString payer;
    QString receiver;
    QString group;
    QString tag = {};
    QString family = {};
    Judgement judgement = Judgement::Unjudged;
};

QString addTransaction(Database &db, const Entry &entry)
{
    TransactionInput input;
    input.type = entry.type;
    input.date = entry.date;
    input.amount = entry.amount;
    input.title = entry.title;
    input.payerId = entry.payer;
    input.receiverId = entry.receiver;
    input.groupCode = entry.group;
    input.tagId = entry.tag;
    input.familyId = entry.family;
    input.judgement = entry.judgement;
    return TransactionStore::insert(db, input);
}

// The order of the text arguments matters, as seven of them are strings the compiler cannot tell
// apart. The receiver is an account id and may be empty, while darVajh is free text. reminderDays
// is 7 for each cheque, also where reminder is false.
QString addCheque(Database &db, const QString &bank, const QString &date, const QString &number,
                  const QString &babat, const QString &darVajh, double amount, const QString &receiver,
                  const QString &group, bool reminder)
{
    Cheques::ChequeInput input;
    input.accountId = bank;
    input.date = date;
    input.number = number;
    input.babat = babat;
    input.darVajh = darVajh;
    input.amount = amount;
    input.receiverId = receiver;
    input.groupCode = group;
    input.reminder = reminder;
    input.reminderDays = 7;
    return Cheques::insertCheque(db, input);
}

// The opening ghazal of the Divan, enough for the verse strip and the poem window.
const QByteArray DivanText = R"(### 1
الا یا ایها الساقی ادر کاسا و ناولها
که عشق آسان نمود اول ولی افتاد مشکل‌ها
به بوی نافه‌ای کاخر صبا زان طره بگشاید
ز تاب جعد مشکینش چه خون افتاد در دل‌ها
مرا در منزل جانان چه امن عیش چون هر دم
جرس فریاد می‌دارد که بربندید محمل‌ها
)";

} // namespace

QDateTime Household::today()
{
    // The 15th of Mordad 1403, the day of the bank's messages and one day after the ledger ends.
    // Moving it means moving the ledger, cheque and loan dates as well.
    return QDateTime(QDate(2024, 8, 5), QTime(9, 30));
}

// The order of the steps follows the ids: accounts, groups, tags and family members come first
// because the transactions, cheques, loan and budget lines below refer to them.
Household Household::fill(Database &db)
{
    Household home;
    home.bankId = addAccount(db, u"بانک ملت"_s, 2, 85000000, u"حساب جاری شعبه میدان انقلاب"_s);
    home.cashId = addAccount(db, u"صندوق خانه"_s, 1, 4500000, u"پول نقد خانه"_s);
    const QString shop = addAccount(db, u"فروشگاه رفاه"_s, 0);
    const QString bakery = addAccount(db, u"نانوایی سنگک محله"_s, 0);
    const QString employer = addAccount(db, u"شرکت پارس ارتباط"_s, 0);
    const QString landlord = addAccount(db, u"آقای احمدی (موجر)"_s, 0);
    const QString utilities = addAccount(db, u"اداره برق و گاز"_s, 0);

    // Groups form a tree, so a parent must be inserted before its children: food before bread and
    // fruit, housing before rent and bills.
    const QString rootParent = Groups::RootParent;
    const QString food = Groups::insertGroup(db, Groups::ExpenseType, u"خوراک"_s, rootParent);
    const QString bread = Groups::insertGroup(db, Groups::ExpenseType, u"نان و لبنیات"_s, food);
    const QString fruit = Groups::insertGroup(db, Groups::ExpenseType, u"میوه و سبزی"_s, food);
    const QString housing = Groups::insertGroup(db, Groups::ExpenseType, u"مسکن"_s, rootParent);
    const QString rent = Groups::insertGroup(db, Groups::ExpenseType, u"اجاره خانه"_s, housing);
    const QString bills = Groups::insertGroup(db, Groups::ExpenseType, u"قبض‌ها"_s, housing);
    const QString transport = Groups::insertGroup(db, Groups::ExpenseType, u"رفت و آمد"_s, rootParent);
    const QString leisure = Groups::insertGroup(db, Groups::ExpenseType, u"تفریح و سفر"_s, rootParent);
    const QString salary = Groups::insertGroup(db, Groups::IncomeType, u"حقوق"_s, rootParent);
    const QString interest = Groups::insertGroup(db, Groups::IncomeType, u"سود بانکی"_s, rootParent);
    Groups::insertGroup(db, Groups::BudgetType, u"بودجه خانه"_s, rootParent);

    const QString needed = Tags::table().insert(db, u"ضروری"_s, 2);
    const QString fun = Tags::table().insert(db, u"تفریحی"_s, 4);
    Tags::table().insert(db, u"هدیه"_s, 3);
    const QString father = Family::table().insert(db, u"پدر"_s, 0);
    const QString mother = Family::table().insert(db, u"مادر"_s, 1);
    const QString daughter = Family::table().insert(db, u"سارا"_s, 2);
    Family::table().insert(db, u"علی"_s, 3);

    using T = TransactionType;
    // A payment may lack a receiver, a receipt here has no payer, and the transfer has both but no
    // group. The amounts keep the cash box plausible: it opens with 4,500,000, gains 5,000,000
    // from the transfer and pays out 2,050,000 in six small purchases, which leaves 7,450,000.
    const QList<Entry> month = {
        {T::Payment, u"1403/05/01"_s, 18000000, u"اجاره مرداد"_s, home.bankId, landlord, rent, needed, father,
         Judgement::Necessary},
        {T::Receipt, u"1403/05/01"_s, 42000000, u"حقوق تیر ماه"_s, {}, home.bankId, salary, {}, father},
        {T::Transfer, u"1403/05/02"_s, 5000000, u"برداشت از خودپرداز"_s, home.bankId, home.cashId, {}},
        {T::Payment, u"1403/05/02"_s, 120000, u"نان سنگک"_s, home.cashId, bakery, bread, needed, mother,
         Judgement::Necessary},
        {T::Payment, u"1403/05/03"_s, 2350000, u"خرید هفتگی"_s, home.bankId, shop, food, needed, mother,
         Judgement::Necessary},
        {T::Payment, u"1403/05/04"_s, 680000, u"میوه و سبزی"_s, home.cashId, shop, fruit, {}, mother},
        {T::Payment, u"1403/05/06"_s, 1450000, u"قبض برق و گاز"_s, home.bankId, utilities, bills, needed,
         father},
        {T::Payment, u"1403/05/07"_s, 450000, u"کرایه تاکسی"_s, home.cashId, {}, transport, {}, daughter},
        {T::Payment,
         u"1403/05/08"_s,
         3200000,
         u"سینما و شام بیرون"_s,
         home.bankId,
         {},
         leisure,
         fun,
         daughter,
         Judgement::Extra},
        {T::Payment, u"1403/05/09"_s, 150000, u"نان و پنیر"_s, home.cashId, bakery, bread, needed, mother},
        {T::Payment, u"1403/05/10"_s, 2780000, u"خرید هفتگی"_s, home.bankId, shop, food, needed, mother,
         Judgement::Necessary},
        {T::Payment,
         u"1403/05/11"_s,
         900000,
         u"بنزین و کارواش"_s,
         home.bankId,
         {},
         transport,
         {},
         father,
         Judgement::Extra},
        {T::Receipt, u"1403/05/12"_s, 1275000, u"سود سپرده کوتاه مدت"_s, {}, home.bankId, interest},
        {T::Payment, u"1403/05/13"_s, 390000, u"میوه"_s, home.cashId, shop, fruit, {}, mother},
        {T::Payment, u"1403/05/14"_s, 260000, u"شیر و ماست"_s, home.cashId, shop, bread, needed, daughter},
    };
    for (const Entry &entry : month) {
        const QString id = addTransaction(db, entry);
        // Only the cinema evening of the 8th is in the leisure group, so its id is the one kept.
        // With a second leisure row the later one would win.
        if (entry.group == leisure)
            home.outingId = id;
    }

    // The book starts at 402110, and the four cheques below use its numbers in sequence up to
    // 402113. complete() works on the numbers in place, so it comes before insertBook().
    ChequeBooks::BookInput book{u"1403/02/01"_s, {u"402110"_s, u"25"_s, {}}};
    ChequeBooks::complete(book.numbers);
    ChequeBooks::insertBook(db, home.bankId, book);
    // The four cheques show different states: one passed, one returned, and two dated after
    // today() that no move has touched. Of those two, the one for the 20th has a reminder seven
    // days ahead, so on the 15th, five days before, it is already within its span; the one for the
    // 28th has none.
    const QString passed = addCheque(db, home.bankId, u"1403/05/05"_s, u"402110"_s, u"خرید یخچال"_s,
                                     u"فروشگاه رفاه"_s, 6500000, shop, food, false);
    ChequeMoves::apply(db, passed, ChequeMoves::Move::Pass);
    const QString returned = addCheque(db, home.bankId, u"1403/05/09"_s, u"402111"_s, u"تعمیر خانه"_s,
                                       u"استاد کار"_s, 2400000, {}, housing, false);
    ChequeMoves::apply(db, returned, ChequeMoves::Move::Return);
    addCheque(db, home.bankId, u"1403/05/20"_s, u"402112"_s, u"اجاره شهریور"_s, u"آقای احمدی"_s, 18000000,
              landlord, rent, true);
    addCheque(db, home.bankId, u"1403/05/28"_s, u"402113"_s, u"قسط لوازم خانگی"_s, u"فروشگاه رفاه"_s, 3000000,
              shop, {}, false);

    // The sums fit together: 4 percent of 60,000,000 is 2,400,000, which gives the 62,400,000 to
    // pay back, and a twelfth of that is the 5,200,000 in downPayment. Change one and the others
    // must follow.
    LoanInput loan;
    loan.title = u"وام خرید خودرو"_s;
    loan.totalValue = 60000000;
    loan.interestRate = 4;
    loan.termCount = 12;
    loan.loanDate = u"1403/01/10"_s;
    loan.totalPayBack = 62400000;
    loan.downPayment = 5200000;
    loan.accountId = home.bankId;
    loan.reminder = true;
    loan.reminderDay = 5;
    const QString loanId = LoanStore::insert(db, loan);
    // The fourth instalment, due on the 10th of Mordad, is still open: its reminder is due.
    for (int term = 1; term <= 3; ++term)
        LoanTermStore::pay(db, loanId, term, LoanTermStore::term(db, loanId, term)->dueDate, home.bankId);

    home.budgetYearId = BudgetYears::insertYear(db, 1403, 1403);
    // The lines cover four kinds of period. bread has a line of its own beside that of its parent
    // food, and the rent line equals the 18,000,000 paid on the 1st. The outing of 3,200,000
    // exceeds the leisure line of 2,500,000 by 700,000, so the budget shows an overspent group.
    BudgetLines::saveLine(db, home.budgetYearId, food, BudgetPeriod::Monthly, 12000000);
    BudgetLines::saveLine(db, home.budgetYearId, bread, BudgetPeriod::Weekly, 300000);
    BudgetLines::saveLine(db, home.budgetYearId, rent, BudgetPeriod::Monthly, 18000000);
    BudgetLines::saveLine(db, home.budgetYearId, bills, BudgetPeriod::ThreeMonthly, 5000000);
    // A year's allowance for outings, already gone in one evening.
    BudgetLines::saveLine(db, home.budgetYearId, leisure, BudgetPeriod::Yearly, 2500000);

    HafezImport::replaceAll(db, HafezImport::parse(DivanText).poems);
    Feeds::store(
        db, u"1403-05-12.txt"_s,
        u"نسخه تازه برنامه منتشر شد. در این نسخه ورود پیامک‌های بانک و گزارش بودجه بهتر شده است."_s);
    return home;
}

// Adds savings held in dollars, gold and coins, and returns the id of the dollar purchase. It
// needs the bankId set by fill(), as both purchases are paid from that account.
QString Household::addUnitSavings(Database &db) const
{
    const qint64 dollar = UnitStore::add(db, u"دلار آمریکا"_s, u"$"_s, 2);
    const qint64 gram = UnitStore::add(db, u"طلای ۱۸ عیار"_s, u"گرم"_s, 3);
    const qint64 coin = UnitStore::add(db, u"سکه امامی"_s, u"سکه"_s, 0);
    // The purchases below match the prices of 1403/05/01: 30,000,000 for 50 dollars is 600,000
    // each, and 20,000,000 for 0.5 of gold is 40,000,000 per unit. The later dollar price of
    // 612,000 lifts those 50 dollars to 30,600,000.
    const QList<std::pair<QString, double>> dollarPrices = {
        {u"1403/04/01"_s, 590000}, {u"1403/05/01"_s, 600000}, {u"1403/05/10"_s, 612000}};
    for (const auto &[date, price] : dollarPrices)
        UnitPrices::set(db, dollar, date, price);
    UnitPrices::set(db, gram, u"1403/04/01"_s, 38500000);
    UnitPrices::set(db, gram, u"1403/05/01"_s, 40000000);
    UnitPrices::set(db, coin, u"1403/05/01"_s, 450000000);

    const QString dollars = addAccount(db, u"صندوق دلار"_s, 1);
    // Each account gets its unit while it is still empty, before an amount in that unit is booked
    // to it.
    AccountUnit::setAccountUnit(db, dollars, dollar);
    const QString gold = addAccount(db, u"طلای خانه"_s, 1);
    AccountUnit::setAccountUnit(db, gold, gram);
    const QString coins = addAccount(db, u"سکه‌ها"_s, 1);
    AccountUnit::setAccountUnit(db, coins, coin);

    TransactionInput toDollars;
    toDollars.type = TransactionType::Transfer;
    toDollars.date = u"1403/05/02"_s;
    // amount is what leaves the bank in its own currency; receivedAmount is what arrives, counted
    // in the unit of the receiving account.
    toDollars.amount = 30000000;
    toDollars.receivedAmount = 50;
    toDollars.title = u"خرید دلار"_s;
    toDollars.payerId = bankId;
    toDollars.receiverId = dollars;
    const QString dollarTransfer = TransactionStore::insert(db, toDollars);
    // The copy keeps the type and the payer; every field that differs is set again below.
    TransactionInput toGold = toDollars;
    toGold.date = u"1403/05/03"_s;
    toGold.amount = 20000000;
    toGold.receivedAmount = 0.5;
    toGold.title = u"خرید طلا"_s;
    toGold.receiverId = gold;
    TransactionStore::insert(db, toGold);
    // Starts from a blank input, so no payer or receivedAmount is carried over from the purchases.
    // The amount of 1 is one coin, the unit of the receiving account.
    TransactionInput gift;
    gift.type = TransactionType::Receipt;
    gift.date = u"1403/05/04"_s;
    gift.amount = 1;
    gift.title = u"هدیه عروسی"_s;
    gift.receiverId = coins;
    TransactionStore::insert(db, gift);
    return dollarTransfer;
}

// Builds two bank messages whose balances continue the ledger. Call it after addUnitSavings() when
// both are wanted: those purchases take 50,000,000 from the bank before LastLedgerDay, and a text
// built earlier would not match the ledger.
QString Household::bankMessages(Database &db) const
{
    const double balance = accountBalanceAtEndOf(db, bankId, LastLedgerDay);
    // The balances run on from one message to the next: the first is the ledger's less 350,000,
    // the second adds 1,200,000 to that, so it ends 850,000 above the ledger. All three values go
    // into a single arg() call, so digits in one are not taken for the place of another.
    const QStringList messages = {
        u"حساب0112233445\nبرداشت%1\nمانده%2\n%3-10:24"_s.arg(
            formatAmount(MessageWithdrawal), formatAmount(balance - MessageWithdrawal), MessagesDay),
        u"حساب0112233445\nواریز%1\nمانده%2\n%3-16:05"_s.arg(
            formatAmount(MessageDeposit), formatAmount(balance - MessageWithdrawal + MessageDeposit),
            MessagesDay),
    };
    // An empty line parts the messages, as each one has line breaks of its own.
    return messages.join(u"\n\n"_s);
}
