#include "calendar/PersianWords.h"
#include "core/DisplayFormat.h"

#include <QTest>

using namespace Qt::StringLiterals;
using DisplayFormat::Options;

Q_DECLARE_METATYPE(DisplayFormat::Options)

namespace {
const Options LatinRials{false, false};
const Options PersianRials{true, false};
const Options LatinTomans{false, true};
const Options PersianTomans{true, true};
} // namespace

// The one display form of numbers: digits, separators, tomans, words and percentages, worked out
// by hand for each choice of the two switches.
class TestDisplayFormat : public QObject
{
    Q_OBJECT

private slots:
    void amounts_data();
    void amounts();
    void words_data();
    void words();
    void percents_data();
    void percents();
    void datesAndFigures_data();
    void datesAndFigures();
    void captionsWithNumbers_data();
    void captionsWithNumbers();
    void typedAmounts_data();
    void typedAmounts();
    void defaultIsThePlainForm();
};

void TestDisplayFormat::amounts_data()
{
    QTest::addColumn<double>("rials");
    QTest::addColumn<Options>("options");
    // As a grid shows it (zero empty), and as a label shows it with its unit.
    QTest::addColumn<QString>("grid");
    QTest::addColumn<QString>("label");

    QTest::newRow("0 latin rials") << 0.0 << LatinRials << QString() << u"0 ریال"_s;
    QTest::newRow("0 persian rials") << 0.0 << PersianRials << QString() << u"۰ ریال"_s;
    QTest::newRow("0 latin tomans") << 0.0 << LatinTomans << QString() << u"0 تومان"_s;
    QTest::newRow("0 persian tomans") << 0.0 << PersianTomans << QString() << u"۰ تومان"_s;
    // One rial is a tenth of a toman.
    QTest::newRow("1 latin rials") << 1.0 << LatinRials << u"1"_s << u"1 ریال"_s;
    QTest::newRow("1 persian rials") << 1.0 << PersianRials << u"۱"_s << u"۱ ریال"_s;
    QTest::newRow("1 latin tomans") << 1.0 << LatinTomans << u"0.1"_s << u"0.1 تومان"_s;
    QTest::newRow("1 persian tomans") << 1.0 << PersianTomans << u"۰٫۱"_s << u"۰٫۱ تومان"_s;
    QTest::newRow("9 latin tomans") << 9.0 << LatinTomans << u"0.9"_s << u"0.9 تومان"_s;
    QTest::newRow("9 persian rials") << 9.0 << PersianRials << u"۹"_s << u"۹ ریال"_s;
    QTest::newRow("9 persian tomans") << 9.0 << PersianTomans << u"۰٫۹"_s << u"۰٫۹ تومان"_s;
    // A multiple of ten shows no decimal.
    QTest::newRow("10 latin rials") << 10.0 << LatinRials << u"10"_s << u"10 ریال"_s;
    QTest::newRow("10 latin tomans") << 10.0 << LatinTomans << u"1"_s << u"1 تومان"_s;
    QTest::newRow("10 persian tomans") << 10.0 << PersianTomans << u"۱"_s << u"۱ تومان"_s;
    // Fifteen digits: five groups; in tomans fourteen digits and the last rial as the decimal.
    QTest::newRow("15 digits latin rials")
        << 123456789012345.0 << LatinRials << u"123,456,789,012,345"_s << u"123,456,789,012,345 ریال"_s;
    QTest::newRow("15 digits persian rials")
        << 123456789012345.0 << PersianRials << u"۱۲۳٬۴۵۶٬۷۸۹٬۰۱۲٬۳۴۵"_s << u"۱۲۳٬۴۵۶٬۷۸۹٬۰۱۲٬۳۴۵ ریال"_s;
    QTest::newRow("15 digits latin tomans")
        << 123456789012345.0 << LatinTomans << u"12,345,678,901,234.5"_s << u"12,345,678,901,234.5 تومان"_s;
    QTest::newRow("15 digits persian tomans")
        << 123456789012345.0 << PersianTomans << u"۱۲٬۳۴۵٬۶۷۸٬۹۰۱٬۲۳۴٫۵"_s << u"۱۲٬۳۴۵٬۶۷۸٬۹۰۱٬۲۳۴٫۵ تومان"_s;
    QTest::newRow("15 nines persian tomans")
        << 999999999999999.0 << PersianTomans << u"۹۹٬۹۹۹٬۹۹۹٬۹۹۹٬۹۹۹٫۹"_s << u"۹۹٬۹۹۹٬۹۹۹٬۹۹۹٬۹۹۹٫۹ تومان"_s;
    QTest::newRow("negative latin rials")
        << -1250000.0 << LatinRials << u"-1,250,000"_s << u"-1,250,000 ریال"_s;
    QTest::newRow("negative persian rials")
        << -1250000.0 << PersianRials << u"-۱٬۲۵۰٬۰۰۰"_s << u"-۱٬۲۵۰٬۰۰۰ ریال"_s;
    QTest::newRow("negative latin tomans")
        << -1250005.0 << LatinTomans << u"-125,000.5"_s << u"-125,000.5 تومان"_s;
    QTest::newRow("negative persian tomans") << -15.0 << PersianTomans << u"-۱٫۵"_s << u"-۱٫۵ تومان"_s;
    // Amounts are whole rials: a fraction is rounded, halves away from zero.
    QTest::newRow("half rounds away") << 14.5 << LatinTomans << u"1.5"_s << u"1.5 تومان"_s;
}

void TestDisplayFormat::amounts()
{
    QFETCH(double, rials);
    QFETCH(Options, options);
    QFETCH(QString, grid);
    QFETCH(QString, label);

    QCOMPARE(DisplayFormat::amount(rials, options), grid);
    QCOMPARE(DisplayFormat::amountWithUnit(rials, options), label);
}

void TestDisplayFormat::words_data()
{
    QTest::addColumn<double>("rials");
    QTest::addColumn<Options>("options");
    QTest::addColumn<QString>("words");

    // The words of the numbers are numberToWords' own (tested with the calendar); here only which
    // number is written, in which unit, and how the rest of a toman is added.
    const auto w = [](const char *digits) { return numberToWords(QString::fromLatin1(digits)); };
    for (const Options &digits : {LatinRials, PersianRials}) {
        const QString name = digits.persianDigits ? u" persian"_s : u" latin"_s;
        QTest::addRow("0 rials%s", qPrintable(name)) << 0.0 << digits << w("0") + u" ریال"_s;
        QTest::addRow("1 rials%s", qPrintable(name)) << 1.0 << digits << w("1") + u" ریال"_s;
        QTest::addRow("15 digits rials%s", qPrintable(name))
            << 123456789012345.0 << digits << w("123456789012345") + u" ریال"_s;
    }
    QTest::newRow("0 tomans") << 0.0 << PersianTomans << w("0") + u" تومان"_s;
    // Less than a toman is said in rials: nobody says "zero tomans and one rial".
    QTest::newRow("1 tomans") << 1.0 << LatinTomans << w("1") + u" ریال"_s;
    QTest::newRow("9 tomans") << 9.0 << PersianTomans << w("9") + u" ریال"_s;
    QTest::newRow("15 tomans") << 15.0 << PersianTomans << w("1") + u" تومان و "_s + w("5") + u" ریال"_s;
    QTest::newRow("10 tomans") << 10.0 << PersianTomans << w("1") + u" تومان"_s;
    QTest::newRow("15 digits tomans")
        << 123456789012345.0 << LatinTomans << w("12345678901234") + u" تومان و "_s + w("5") + u" ریال"_s;
    // A refund or a negative balance: the words say how much, the sign is shown beside.
    QTest::newRow("negative tomans") << -1250000.0 << PersianTomans << w("125000") + u" تومان"_s;
}

void TestDisplayFormat::words()
{
    QFETCH(double, rials);
    QFETCH(Options, options);
    QFETCH(QString, words);
    QCOMPARE(DisplayFormat::amountInWords(rials, options), words);
}

void TestDisplayFormat::percents_data()
{
    QTest::addColumn<double>("share");
    QTest::addColumn<Options>("options");
    QTest::addColumn<QString>("text");

    QTest::newRow("latin") << 48.3 << LatinRials << u"48.3%"_s;
    QTest::newRow("persian") << 48.3 << PersianRials << u"۴۸٫۳٪"_s;
    // Tomans change amounts, not shares.
    QTest::newRow("persian tomans") << 48.3 << PersianTomans << u"۴۸٫۳٪"_s;
    QTest::newRow("zero") << 0.0 << PersianTomans << u"۰٫۰٪"_s;
    QTest::newRow("whole") << 100.0 << LatinTomans << u"100.0%"_s;
    QTest::newRow("rounded to one decimal") << 33.3333 << PersianRials << u"۳۳٫۳٪"_s;
}

void TestDisplayFormat::percents()
{
    QFETCH(double, share);
    QFETCH(Options, options);
    QFETCH(QString, text);
    QCOMPARE(DisplayFormat::percent(share, options), text);
    // The sign alone, after a box that takes a rate, is the one the shares end with.
    QCOMPARE(DisplayFormat::percentSign(options), text.right(1));
}

void TestDisplayFormat::datesAndFigures_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<Options>("options");
    QTest::addColumn<QString>("shown");

    QTest::newRow("date latin") << u"1405/10/01"_s << LatinRials << u"1405/10/01"_s;
    QTest::newRow("date persian") << u"1405/10/01"_s << PersianRials << u"۱۴۰۵/۱۰/۰۱"_s;
    QTest::newRow("date persian tomans") << u"1399/12/30"_s << PersianTomans << u"۱۳۹۹/۱۲/۳۰"_s;
    QTest::newRow("time") << u"09:45"_s << PersianRials << u"۰۹:۴۵"_s;
    QTest::newRow("count") << u"12"_s << PersianRials << u"۱۲"_s;
    // A typed name keeps its digits as typed.
    QTest::newRow("name with digits") << u"پلاک 12"_s << PersianRials << u"پلاک 12"_s;
    QTest::newRow("latin name with digits") << u"Room 101"_s << PersianRials << u"Room 101"_s;
}

void TestDisplayFormat::datesAndFigures()
{
    QFETCH(QString, text);
    QFETCH(Options, options);
    QFETCH(QString, shown);
    QCOMPARE(DisplayFormat::figure(text, options), shown);
    if (!text.contains(u' '))
        QCOMPARE(DisplayFormat::digits(text, options), shown);
}

void TestDisplayFormat::captionsWithNumbers_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<Options>("options");
    QTest::addColumn<QString>("shown");

    // The program's own captions with numbers in them: every digit in the chosen digits, the
    // words and the separators kept. figure() would keep them, as it keeps a typed name.
    QTest::newRow("row counter latin") << u"1 از 10"_s << LatinRials << u"1 از 10"_s;
    QTest::newRow("row counter persian") << u"1 از 10"_s << PersianRials << u"۱ از ۱۰"_s;
    QTest::newRow("page counter persian") << u"صفحه 1 از 1"_s << PersianTomans << u"صفحه ۱ از ۱"_s;
    QTest::newRow("page counter latin tomans") << u"صفحه 12 از 305"_s << LatinTomans << u"صفحه 12 از 305"_s;
    QTest::newRow("year caption") << u"سال جاری: 1403"_s << PersianRials << u"سال جاری: ۱۴۰۳"_s;
    QTest::newRow("opening caption") << u"مانده حساب تا تاریخ: 1403/05/01"_s << PersianRials
                                     << u"مانده حساب تا تاریخ: ۱۴۰۳/۰۵/۰۱"_s;
    QTest::newRow("clock") << u"23:59:07"_s << PersianTomans << u"۲۳:۵۹:۰۷"_s;
    QTest::newRow("clock latin") << u"00:00:00"_s << LatinTomans << u"00:00:00"_s;
    QTest::newRow("skipped count") << u"پیامک‌های کنار گذاشته (0)"_s << PersianRials
                                   << u"پیامک‌های کنار گذاشته (۰)"_s;
}

void TestDisplayFormat::captionsWithNumbers()
{
    QFETCH(QString, text);
    QFETCH(Options, options);
    QFETCH(QString, shown);
    QCOMPARE(DisplayFormat::digits(text, options), shown);
}

void TestDisplayFormat::typedAmounts_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<Options>("options");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<double>("rials");

    QTest::newRow("latin rials") << u"1250000"_s << LatinRials << true << 1250000.0;
    QTest::newRow("persian grouped rials") << u"۱٬۲۵۰٬۰۰۰"_s << PersianRials << true << 1250000.0;
    QTest::newRow("arabic-indic rials") << u"١٢٥٠"_s << PersianRials << true << 1250.0;
    QTest::newRow("latin grouped rials") << u"1,250"_s << PersianRials << true << 1250.0;
    // In tomans, ten rials a toman; a decimal is the last rial.
    QTest::newRow("tomans") << u"125000"_s << LatinTomans << true << 1250000.0;
    QTest::newRow("persian tomans") << u"۱۲۵٬۰۰۰"_s << PersianTomans << true << 1250000.0;
    QTest::newRow("tomans with decimal") << u"۱۲۳۴٫۵"_s << PersianTomans << true << 12345.0;
    QTest::newRow("tomans latin decimal") << u"0.1"_s << LatinTomans << true << 1.0;
    QTest::newRow("fifteen digits in tomans")
        << u"99999999999999.9"_s << LatinTomans << true << 999999999999999.0;
    QTest::newRow("shown form reads back") << u"-۱۲٬۳۴۵٬۶۷۸٫۵"_s << PersianTomans << true << -123456785.0;
    QTest::newRow("empty") << QString() << PersianTomans << false << 0.0;
    QTest::newRow("letters") << u"صد"_s << PersianRials << false << 0.0;
}

void TestDisplayFormat::typedAmounts()
{
    QFETCH(QString, typed);
    QFETCH(Options, options);
    QFETCH(bool, ok);
    QFETCH(double, rials);

    bool read = !ok;
    QCOMPARE(DisplayFormat::typedAmount(typed, &read, options), rials);
    QCOMPARE(read, ok);
}

void TestDisplayFormat::defaultIsThePlainForm()
{
    // Files and kelvaro-cli read what a process writes before anyone chose: Latin rials.
    QCOMPARE(DisplayFormat::amount(1234567), u"1,234,567"_s);
    QCOMPARE(DisplayFormat::unitWord(), u"ریال"_s);
    DisplayFormat::setCurrent(PersianTomans);
    QCOMPARE(DisplayFormat::amount(1234567), u"۱۲۳٬۴۵۶٫۷"_s);
    DisplayFormat::setCurrent({});
}

QTEST_GUILESS_MAIN(TestDisplayFormat)
#include "tst_displayformat.moc"
