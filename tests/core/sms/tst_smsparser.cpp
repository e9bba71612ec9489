/*
 * Gives message texts to SmsParser::read and pasted blocks to SmsSplitter::split, and compares
 * what comes back with tables. A reading is either ok and carries a draft, or carries the reason
 * it was skipped, and both outcomes keep the message. Today is passed in as an argument, so dates
 * without a year and future dates give the same result on any day the test runs. Each function
 * ending in _data fills the rows that the test of the same name fetches, and no database is
 * involved.
 */
#include "calendar/SolarHijriCalendar.h"
#include "core/sms/SmsParser.h"
#include "core/sms/SmsSplitter.h"

#include <QTest>

using namespace Qt::StringLiterals;

// Bank text messages in every shape they come in, read against a fixed today of 1405/01/20:
// the date, time, kind, amount and balance each one gives, the reasons messages are skipped,
// and how pasted text comes apart into its messages.
class TestSmsParser : public QObject
{
    Q_OBJECT

private slots:
    void readsEveryShape_data();
    void readsEveryShape();
    void skipsWithReason_data();
    void skipsWithReason();
    void amountForms_data();
    void amountForms();
    void titleIsKindAndCounterparty_data();
    void titleIsKindAndCounterparty();
    void splitsPastedText_data();
    void splitsPastedText();

private:
    static QDate today();
};

namespace {
const QString NoTime;
// A fraction, because whole negative numbers are real balances, such as the overdrawn -1,500
// below. It has an exact binary form, so comparing it with != is reliable.
constexpr double NoBalance = -0.5; // the table's mark for "the message states none"
// These two must equal the numeric values of the draft's kind, which readsEveryShape casts to int
// before comparing.
constexpr int Payment = 0;
constexpr int Receipt = 1;
} // namespace

QDate TestSmsParser::today()
{
    int year = 1405, month = 1, day = 20;
    // Converts in place: the three variables go in as 1405, 1, 20 and come out as the Gregorian
    // date that QDate expects.
    solarHijriToGregorian(year, month, day);
    return QDate(year, month, day);
}

void TestSmsParser::readsEveryShape_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("time");
    QTest::addColumn<int>("kind");
    QTest::addColumn<double>("amount");
    QTest::addColumn<double>("balance");

    // Labels and numbers touch without a space, and the ten-digit account number must not be taken
    // for the amount. The short year 04 reads as 1404.
    QTest::newRow("account, withdrawal, balance, yy/mm/dd-hh:mm")
        << u"حساب1234567890\nبرداشت300,000\nمانده19,061,382\n04/12/05-17:17"_s << "1404/12/05"
        << "17:17" << Payment << 300000.0 << 19061382.0;
    QTest::newRow("deposit in Persian digits and separators")
        << u"حساب۱۲۳۴۵۶۷۸۹۰\nواریز۳۰۰٬۰۰۰\nمانده۱۹٬۳۶۱٬۳۸۲\n۰۴/۱۲/۰۶-۰۹:۰۵"_s << "1404/12/06"
        << "09:05" << Receipt << 300000.0 << 19361382.0;
    // Same expected values as the first row: the parser cannot rely on line breaks to tell the
    // fields apart.
    QTest::newRow("the same message with its lines joined by spaces")
        << u"حساب1234567890 برداشت300,000 مانده19,061,382 04/12/05-17:17"_s << "1404/12/05"
        << "17:17" << Payment << 300000.0 << 19061382.0;
    // The space before the date parts two numbers: it is no group of the balance's digits.
    QTest::newRow("purchase on one line with a yymmdd date")
        << u"خرید200,000 مانده10,500,000 050103-12:29 کارت8783*"_s << "1405/01/03"
        << "12:29" << Payment << 200000.0 << 10500000.0;
    // The kind comes from the heading and the amount from another line, with an account number
    // between them that is neither.
    QTest::newRow("interest credited: مبلغ and the kind word above it")
        << u"واریز سود کوتاه مدت\nحساب1234567890\nمبلغ52,110\n04/12/29"_s << "1404/12/29" << NoTime << Receipt
        << 52110.0 << NoBalance;
    // Six digits in a row, 041201, read as 1404/12/01, while the card's 8783 after the date is not
    // a second amount.
    QTest::newRow("card purchase, yymmdd-hh:mm, card and web address after the date")
        << u"خرید500,000\nمانده2,542,509\n041201-12:29\nکارت8783*\nhttps://bank.example/r"_s << "1404/12/01"
        << "12:29" << Payment << 500000.0 << 2542509.0;
    // No kind word here: the plus sign makes it a receipt. 01/11 in 1405 is before 01/20, so the
    // year is 1405. The dotted number on the first line is no amount.
    QTest::newRow("signed receipt without a year: this year, not after today")
        << u"10.10055857.1\n+120,000,000\n01/11_19:43\nمانده: 120,025,817"_s << "1405/01/11"
        << "19:43" << Receipt << 120000000.0 << 120025817.0;
    // 12/28 in 1405 would lie after 1405/01/20, so the year steps back to 1404.
    QTest::newRow("signed payment without a year: after today this year, so last year")
        << u"10.10055857.1\n-45,000\n12/28_08:00\nمانده: 119,980,817"_s << "1404/12/28"
        << "08:00" << Payment << 45000.0 << 119980817.0;
    // 1404 has no 30 Esfand; 1403 is the latest year that has one and is not after today.
    QTest::newRow("30 Esfand without a year: the latest leap year")
        << u"-10,000\n12/30_10:00"_s << "1403/12/30"
        << "10:00" << Payment << 10000.0 << NoBalance;
    QTest::newRow("free text with the date on another line")
        << u"بانک نمونه\nمشتری گرامی مبلغ 1,500,000 ریال از حساب شما برداشت شد.\nتاریخ 1405/01/18 ساعت 10:05"_s
        << "1405/01/18"
        << "10:05" << Payment << 1500000.0 << NoBalance;
    // Today fills in for the missing date. This is the one row for which readsEveryShape expects
    // dateFromMessage to be false.
    QTest::newRow("free text without a date: today")
        << u"مبلغ 250,000 ریال به حساب شما واریز شد"_s << "1405/01/20" << NoTime << Receipt << 250000.0
        << NoBalance;
    // 50,000 tomans are 500,000 rials, and the balance of 1,000,000 becomes 10,000,000.
    QTest::newRow("tomans: amount and balance times ten")
        << u"برداشت 50,000 تومان\nمانده 1,000,000 تومان\n1405/01/02"_s << "1405/01/02" << NoTime << Payment
        << 500000.0 << 10000000.0;
    // The unit belongs to each number separately: 45,000 becomes 450,000, while the balance,
    // marked as rials, stays at 1,000,000.
    QTest::newRow("tomans on the amount only: the balance stays in rials")
        << u"برداشت از کارت\nمبلغ (تومان): 45,000\nمانده 1,000,000 ریال\n1405/01/02"_s << "1405/01/02"
        << NoTime << Payment << 450000.0 << 1000000.0;
    QTest::newRow("tomans on the balance only") << u"برداشت 45,000 ریال\nمانده 100,000 تومان\n1405/01/02"_s
                                                << "1405/01/02" << NoTime << Payment << 45000.0 << 1000000.0;
    // The heading's word for a transfer alone would mean a payment, as a later row shows, but the
    // verb at the end says deposited, so it is a receipt.
    QTest::newRow("the verb says which way: a transfer received")
        << u"انتقال وجه\nمبلغ 2,000,000 ریال به حساب شما واریز شد\n1405/01/06"_s << "1405/01/06" << NoTime
        << Receipt << 2000000.0 << NoBalance;
    // The opposite case: the heading opens with the deposit word, yet the verb says withdrawn.
    QTest::newRow("the verb says which way: a deposit service withdrawn")
        << u"واریز اقساط\nمبلغ 300,000 ریال از حساب شما برداشت شد\n1405/01/06"_s << "1405/01/06" << NoTime
        << Payment << 300000.0 << NoBalance;
    // Yeh and kaf are typed in their Arabic forms, so the unit and the verb match only if those
    // count as the Persian letters. Amount and balance share one line.
    QTest::newRow("Arabic letter forms and an Arabic comma")
        << u"مبلغ 70,000 ريال از حساب شما كسر شد، مانده 930,000\n1405/01/03"_s << "1405/01/03" << NoTime
        << Payment << 70000.0 << 930000.0;
    QTest::newRow("an overdrawn balance keeps its minus")
        << u"برداشت 2,000\nمانده: -1,500\n1405/01/04"_s << "1405/01/04" << NoTime << Payment << 2000.0
        << -1500.0;
    // The phrase for the withdrawable amount contains the withdrawal word. Taking it for the
    // movement would give a payment of 9,000 instead of a receipt of 2,000.
    QTest::newRow("the withdrawable amount is not the movement")
        << u"قابل برداشت: 9,000\nواریز 2,000\nمانده 10,000\n1405/01/04"_s << "1405/01/04" << NoTime << Receipt
        << 2000.0 << 10000.0;
    QTest::newRow("transfer and payment words are payments")
        << u"انتقال 80,000\n1405/01/05 07:30"_s << "1405/01/05"
        << "07:30" << Payment << 80000.0 << NoBalance;
    // The boundary: today itself is accepted, while 1405/01/21 is refused in skipsWithReason.
    QTest::newRow("dated today") << u"برداشت 1,000\n1405/01/20"_s << "1405/01/20" << NoTime << Payment
                                 << 1000.0 << NoBalance;
    // The seconds are dropped, so 23:59:10 gives 23:59.
    QTest::newRow("a four-digit year and a time with seconds")
        << u"پرداخت قبض\nمبلغ 1,250,000\n1404/11/30 23:59:10"_s << "1404/11/30"
        << "23:59" << Payment << 1250000.0 << NoBalance;
}

void TestSmsParser::readsEveryShape()
{
    QFETCH(QString, message);
    QFETCH(QString, date);
    QFETCH(QString, time);
    QFETCH(int, kind);
    QFETCH(double, amount);
    QFETCH(double, balance);

    const SmsReading reading = SmsParser::read(message, today());
    // A failed QVERIFY2 leaves the function, so the draft below is only dereferenced when there is
    // one.
    QVERIFY2(reading.ok(), qPrintable(reading.skipReason));
    const SmsDraft &draft = *reading.draft;
    QCOMPARE(draft.date, date);
    QCOMPARE(draft.time, time);
    QCOMPARE(static_cast<int>(draft.kind), kind);
    QCOMPARE(draft.amount, amount);
    // Whether a balance was stated is compared before its value, so a missing balance cannot pass
    // as zero.
    QCOMPARE(draft.balance.has_value(), balance != NoBalance);
    if (draft.balance)
        QCOMPARE(*draft.balance, balance);
    // Depends on the row's name: renaming that row in the table breaks this check. The QByteArray
    // makes it a comparison of text rather than of pointers.
    QCOMPARE(draft.dateFromMessage, QTest::currentDataTag() != QByteArray("free text without a date: today"));
    // The draft keeps the text as it was given, with Persian digits and Arabic letters unchanged.
    QCOMPARE(draft.message, message);
}

void TestSmsParser::skipsWithReason_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("reason");

    // The purchase of 500,000 would read as a payment on its own; the code's reason has to win
    // over it.
    QTest::newRow("one-time code with an amount")
        << u"رمز یکبار مصرف: 482913\nخرید 500,000 ریال\nفروشگاه نمونه"_s << SmsParser::OneTimeCodeReason;
    // U+200C joins the two words without a visible space, and the phrase must be recognised all
    // the same.
    QTest::newRow("dynamic password, zero-width joiner")
        << u"رمز\u200cپویا شما 55120 برای پرداخت 90,000"_s << SmsParser::OneTimeCodeReason;
    QTest::newRow("confirmation code with hamza") << u"کد تأیید شما: 1234"_s << SmsParser::OneTimeCodeReason;
    // A deposit word and an amount are both present, so without the advertisement check this would
    // become a receipt of 1,000,000.
    QTest::newRow("advertisement with a deposit in it")
        << u"جشنواره قرعه کشی بانک نمونه\nبا واریز 1,000,000 ریال برنده شوید\nلغو11"_s
        << SmsParser::AdvertisementReason;
    QTest::newRow("no amount") << u"حساب شما با موفقیت فعال شد"_s << SmsParser::NoAmountReason;
    // A balance tells what is left, not what moved, so it never stands in for the amount.
    QTest::newRow("only a balance") << u"مانده حساب: 5,000,000\n1405/01/05"_s << SmsParser::NoAmountReason;
    QTest::newRow("zero amount") << u"برداشت 0\n1405/01/05"_s << SmsParser::NoAmountReason;
    // The label names an amount but no direction, and there is no sign or verb to supply one.
    QTest::newRow("amount without a kind") << u"مبلغ 1,000,000 ریال\n1405/01/05"_s << SmsParser::NoKindReason;
    QTest::newRow("sixteen digits") << u"برداشت 1234567890123456\n1405/01/05"_s
                                    << SmsParser::AmountTooLongReason;
    // The limit applies after the conversion to rials: 123456789012345 times ten has sixteen
    // digits, like the row above.
    QTest::newRow("fifteen digits in tomans make sixteen")
        << u"برداشت 123456789012345 تومان\n1405/01/05"_s << SmsParser::AmountTooLongReason;
    QTest::newRow("month 13") << u"برداشت 1,000\n1405/13/05"_s << SmsParser::InvalidDateReason;
    // Mehr, the seventh month, has 30 days. 1404/07/31 is also before today, so only the day can
    // be the reason.
    QTest::newRow("31 Mehr") << u"برداشت 1,000\n04/07/31-10:00"_s << SmsParser::InvalidDateReason;
    QTest::newRow("the day after today") << u"برداشت 1,000\n1405/01/21"_s << SmsParser::FutureDateReason;
    // 06 reads as 1406 and is refused. Only a date without any year steps back to an earlier one.
    QTest::newRow("a short year after this one")
        << u"برداشت 1,000\n06/01/02-10:00"_s << SmsParser::FutureDateReason;
    QTest::newRow("yymmdd after today") << u"خرید 1,000\n050121-08:00"_s << SmsParser::FutureDateReason;
    // The first two lines would read well by themselves; the filler alone already has the maximum
    // length, so the whole is over it.
    QTest::newRow("longer than any bank's message")
        << u"برداشت 1,000\n1405/01/05\n"_s + QString(SmsParser::MaxMessageChars, u'ب')
        << SmsParser::TooLongReason;
}

void TestSmsParser::skipsWithReason()
{
    QFETCH(QString, message);
    QFETCH(QString, reason);

    const SmsReading reading = SmsParser::read(message, today());
    QVERIFY(!reading.ok());
    QCOMPARE(reading.skipReason, reason);
    QCOMPARE(reading.message, message);
}

void TestSmsParser::amountForms_data()
{
    QTest::addColumn<QString>("amount"); // as the message writes it
    QTest::addColumn<double>("rials");   // 0: skipped, its grouping being no bank's

    // The forms banks write: plain digits; groups of three after the first one to three digits,
    // set apart by ",", the Persian "٬", "." or a space; in Latin, Persian or Arabic-Indic digits.
    QTest::newRow("plain") << u"1500000"_s << 1500000.0;
    QTest::newRow("commas") << u"1,500,000"_s << 1500000.0;
    QTest::newRow("Persian digits and separator") << u"۱٬۵۰۰٬۰۰۰"_s << 1500000.0;
    QTest::newRow("Arabic-Indic digits and separator") << u"١٬٥٠٠٬٠٠٠"_s << 1500000.0;
    // Dots group digits here: 1.500.000 is one and a half million, not 1.5.
    QTest::newRow("dots") << u"1.500.000"_s << 1500000.0;
    QTest::newRow("Persian digits and dots") << u"۱.۵۰۰.۰۰۰"_s << 1500000.0;
    QTest::newRow("spaces") << u"1 500 000"_s << 1500000.0;
    QTest::newRow("one group of three") << u"12,340"_s << 12340.0;
    // Any other grouping is skipped whole, never read as its first digits.
    QTest::newRow("a group of four") << u"1,5000,000"_s << 0.0;
    QTest::newRow("a group of two") << u"12,34"_s << 0.0;
    QTest::newRow("more than three before the first separator") << u"1500,000"_s << 0.0;
    // A dot only sets groups apart, so the single digit after it makes the number unreadable
    // rather than a fraction.
    QTest::newRow("a decimal point") << u"1500.5"_s << 0.0;
    // The groups have the right size, but one number may not mix two separators.
    QTest::newRow("commas and a dot") << u"1,500.000"_s << 0.0;
    QTest::newRow("dots and a space") << u"1.500 000"_s << 0.0;
}

void TestSmsParser::amountForms()
{
    QFETCH(QString, amount);
    QFETCH(double, rials);

    // The amount after its kind word, after "مبلغ", and as the balance.
    const QStringList messages = {
        u"برداشت "_s + amount + u"\n1405/01/05"_s,
        u"مبلغ "_s + amount + u" ریال از حساب شما برداشت شد\n1405/01/05"_s,
        u"برداشت 1,000\nمانده "_s + amount + u"\n1405/01/05"_s,
    };
    // Each row is tried in three places, so a form accepted for the amount must be accepted for
    // the balance too, and likewise when refused.
    for (const QString &message : messages) {
        const SmsReading reading = SmsParser::read(message, today());
        // Recognises the third message by its fixed movement of 1,000. An amount in the table that
        // itself began with "1,000" would make the first message look like the third.
        const bool balance = message.startsWith(u"برداشت 1,000"_s);
        if (rials == 0) {
            QVERIFY2(!reading.ok(), qPrintable(message));
            // The reason quotes the number as written, for example 12,34. A badly grouped balance
            // skips the whole message, even though its movement of 1,000 is readable.
            QCOMPARE(reading.skipReason, SmsParser::AmountGroupingReason.arg(amount));
        } else {
            QVERIFY2(reading.ok(), qPrintable(reading.skipReason));
            // A missing balance turns into -1, which no row expects, so it fails the comparison
            // instead of dereferencing an empty optional.
            QCOMPARE(balance ? reading.draft->balance.value_or(-1) : reading.draft->amount, rials);
        }
    }
}

void TestSmsParser::titleIsKindAndCounterparty_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("title");

    // Account, amount, balance and date all drop out and leave the kind word alone.
    QTest::newRow("one line, account number and all")
        << u"حساب1234567890 برداشت300,000 مانده19,061,382 04/12/05-17:17"_s << u"برداشت"_s;
    QTest::newRow("account line first") << u"حساب1234567890\nبرداشت300,000\n04/12/05-17:17"_s << u"برداشت"_s;
    // The message has no word to take, so the title comes from the kind that the plus sign gave.
    QTest::newRow("a signed amount takes its kind's word")
        << u"10.10055857.1\n+120,000,000\n01/11_19:43"_s << u"واریز"_s;
    QTest::newRow("interest heading")
        << u"واریز سود کوتاه مدت\nحساب1234567890\nمبلغ52,110\n04/12/29"_s << u"واریز سود کوتاه مدت"_s;
    // The shop's name stands on a line of its own and is joined to the kind word by one space.
    QTest::newRow("purchase: the card and the web address go")
        << u"خرید500,000\nفروشگاه نمونه\nمانده2,542,509\n041201-12:29\nکارت8783*\nhttps://bank.example/r"_s
        << u"خرید فروشگاه نمونه"_s;
    QTest::newRow("the bank's name and the greeting go")
        << u"بانک نمونه\nمشتری گرامی مبلغ 1,500,000 ریال از حساب شما برداشت شد.\nتاریخ 1405/01/18 ساعت 10:05"_s
        << u"برداشت"_s;
    QTest::newRow("the counterparty keeps its preposition")
        << u"انتقال به علی رضایی\nمبلغ 2,000,000\nمانده 1,000,000\n1405/01/06"_s << u"انتقال به علی رضایی"_s;
    // The heading already says payment and the closing verb means the same direction, so the verb
    // is not added to the title.
    QTest::newRow("a bill paid: the verb repeats the kind")
        << u"پرداخت قبض برق مبلغ 450,000 ریال از حساب 0101-55 برداشت شد 1405/01/06"_s << u"پرداخت قبض برق"_s;
    // The heading sounds like a payment but the money came in, so the deposit word is put in front
    // to keep the title from misleading.
    QTest::newRow("a transfer received: the verb's kind leads")
        << u"انتقال وجه\nمبلغ 2,000,000 ریال به حساب شما واریز شد\n1405/01/06"_s << u"واریز انتقال وجه"_s;
    // The amount is cut from the middle and the gap closes to one space. The Arabic kaf in the
    // shop's name stays, so matching letters must not rewrite the title.
    QTest::newRow("letters kept as typed, spaces tidied")
        << u"  سپرده: 0101-55  \n  خرید   500,000  از  فروشگاه  كوثر\n041201-12:29"_s
        << u"خرید از فروشگاه كوثر"_s;
}

void TestSmsParser::titleIsKindAndCounterparty()
{
    QFETCH(QString, message);
    QFETCH(QString, title);

    const SmsReading reading = SmsParser::read(message, today());
    QVERIFY2(reading.ok(), qPrintable(reading.skipReason));
    QCOMPARE(reading.draft->title, title);
}

void TestSmsParser::splitsPastedText_data()
{
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QStringList>("messages");

    // The samples serve both as input and as expected output, so a message must come out exactly
    // as it went in, without the line break that followed it.
    const QString first = u"حساب1234567890\nبرداشت300,000\nمانده19,061,382\n04/12/05-17:17"_s;
    const QString second = u"حساب1234567890\nواریز1,000,000\nمانده20,061,382\n04/12/06-08:00"_s;
    const QString purchase =
        u"خرید500,000\nمانده2,542,509\n041201-12:29\nکارت8783*\nhttps://bank.example/r"_s;
    const QString signedOne = u"10.10055857.1\n+120,000,000\n01/11_19:43\nمانده: 120,025,817"_s;
    const QString signedTwo = u"10.10055857.1\n-45,000\n01/12_08:00\nمانده: 119,980,817"_s;
    const QString dateless = u"مبلغ 250,000 ریال به حساب شما واریز شد"_s;
    const QString joined = u"حساب1234 برداشت300,000 مانده19,061,382 04/12/05-17:17"_s;
    const QString code = u"رمز یکبار مصرف: 482913"_s;

    // Several line breaks, or a line holding only a space, make one boundary and no empty message.
    QTest::newRow("blank lines") << first + u"\n\n\n"_s + second + u"\n \n"_s + code
                                 << QStringList{first, second, code};
    // Without a blank line, the cut falls before the second account line, because the first
    // message already has its date.
    QTest::newRow("one under the other: the account line after a date")
        << first + u'\n' + second << QStringList{first, second};
    // Lines after the date do not start a message by themselves; the next purchase word does. Two
    // identical messages stay two.
    QTest::newRow("card and address after the date stay with their purchase")
        << purchase + u'\n' + purchase << QStringList{purchase, purchase};
    QTest::newRow("balance after the date stays with its signed amount")
        << signedOne + u'\n' + signedTwo << QStringList{signedOne, signedTwo};
    // There is no date to mark the end, so the cut comes where a second amount would otherwise
    // join the first message.
    QTest::newRow("a message without a date ends where the next brings its amount")
        << dateless + u'\n' + joined << QStringList{dateless, joined};
    // Carriage returns go and the blanks around each line are trimmed, while the line breaks
    // inside a message remain.
    QTest::newRow("Windows line ends and spaces trimmed")
        << u"  خرید500,000\r\nمانده2,542,509 \r\n041201-12:29\r\n\r\nرمز یکبار مصرف: 482913\r\n"_s
        << QStringList{u"خرید500,000\nمانده2,542,509\n041201-12:29"_s, code};
    // The result is an empty list, not a list with one empty message.
    QTest::newRow("nothing but blank lines") << u"\n \n\t\n"_s << QStringList{};
}

void TestSmsParser::splitsPastedText()
{
    QFETCH(QString, pasted);
    QFETCH(QStringList, messages);

    QCOMPARE(SmsSplitter::split(pasted), messages);
}

// The parser and splitter need no window, so the test runs on a core application without a GUI.
QTEST_GUILESS_MAIN(TestSmsParser)
#include "tst_smsparser.moc"
