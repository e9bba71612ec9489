/*
 * Checks how digit texts, single groups of three digits and Solar Hijri dates are turned into
 * Persian words. The number tests take their rows from data tables and compare numberToWords()
 * with the expected text after withNonJoiners() has put the real character in place of each "Z".
 * The group test calls the step below directly, and the date tests build on the same year wording.
 * Nothing is shared between the tests but one constant text.
 */
#include "PersianText.h"
#include "calendar/PersianWords.h"

#include <QTest>

// Amounts and dates in words. Expected texts are written with "Z" for the zero-width non-joiner
// (U+200C), which is invisible in the source.
class tst_PersianWords : public QObject
{
    Q_OBJECT

private slots:
    void numbers_data();
    void numbers();
    void everyWordOfTheTables_data();
    void everyWordOfTheTables();
    void groups();
    void dateInWords_data();
    void dateInWords();
    void dateInWordsFailure();
};

namespace {
// The "Z" marks are still in this text, so it must pass through withNonJoiners() before it is
// compared; both test functions that receive it as a column do so.
const QString Words1389 = QStringLiteral("یکZهزاروسیصدوهشتادونهZ");
} // namespace

// The words follow each other without spaces, and the non-joiner keeps a word's last letter from
// joining the next word. It is part of the expected text even at the very end, as after the word
// for 5, so leaving it out there fails the row.
void tst_PersianWords::numbers_data()
{
    QTest::addColumn<QString>("digits");
    QTest::addColumn<QString>("words");
    QTest::newRow("0") << "0"
                       << "صفر";
    QTest::newRow("5") << "5"
                       << "پنجZ";
    QTest::newRow("12") << "12"
                        << "دوازده";
    QTest::newRow("21") << "21"
                        << "بیستZویکZ";
    QTest::newRow("30") << "30"
                        << "سیZ";
    // A zero inside a group adds neither a word nor an "و": 105 is hundred and five, with nothing
    // for the tens.
    QTest::newRow("105") << "105"
                         << "صدوپنجZ";
    QTest::newRow("110") << "110"
                         << "صدوده";
    QTest::newRow("220") << "220"
                         << "دویستZوبیستZ";
    QTest::newRow("1000") << "1000"
                          << "یکZهزار";
    QTest::newRow("1389") << "1389" << Words1389;
    QTest::newRow("250000") << "250000"
                            << "دویستZوپنجاهZهزار";
    QTest::newRow("2000000") << "2000000"
                             << "دومیلیونZ";
    // A group of zeros is passed over together with its scale word: 1,000,500 goes from the
    // million straight to five hundred, with no thousand between them.
    QTest::newRow("1000500") << "1000500"
                             << "یکZمیلیونZوپانصد";
    QTest::newRow("1000000000") << "1000000000"
                                << "یکZمیلیارد";
    QTest::newRow("one billion and one thousand") << "1000001000"
                                                  << "یکZمیلیاردویکZهزار";
    // Every group of 999 reads the same, so the long text is put together from this one piece, the
    // scale words and the "و" between groups. The lowest group has no scale word.
    const QString nines = QStringLiteral("نهصدونودونهZ");
    QTest::newRow("twelve nines") << "999999999999"
                                  << nines + QStringLiteral("میلیارد") + QStringLiteral("و") + nines +
                                         QStringLiteral("میلیونZ") + QStringLiteral("و") + nines +
                                         QStringLiteral("هزار") + QStringLiteral("و") + nines;
    // The fifth group of three digits reads "تريليون", followed by the non-joiner like "ميليون".
    QTest::newRow("one trillion") << "1000000000000"
                                  << "یکZتریلیونZ";
    QTest::newRow("thirteen digits") << "1000000000009"
                                     << "یکZتریلیونZونهZ";
    // The groups are 123, 456, 789, 012 and 345, so each scale has a different number and swapped
    // groups would show. The 012 reads as plain twelve.
    QTest::newRow("fifteen digits") << "123456789012345"
                                    << "صدوبیستZوسهZتریلیونZوچهارصدوپنجاهZوششZمیلیاردوهفتصدوهشتادونهZ"
                                       "میلیونZودوازدههزاروسیصدوچهلZوپنجZ";
    QTest::newRow("fifteen nines") << "999999999999999"
                                   << "نهصدونودونهZتریلیونZونهصدونودونهZمیلیاردونهصدونودونهZمیلیونZو"
                                      "نهصدونودونهZهزارونهصدونودونهZ";
    // Sixteen digits go in and the last one, the 9, is dropped. The remaining 100000000000000 is a
    // hundred trillion, not a thousand trillion and nine.
    QTest::newRow("only the first fifteen digits") << "1000000000000009"
                                                   << "صدتریلیونZ";
    // Leading zeros are no group of their own: no "و" before the first word.
    QTest::newRow("0001") << "0001"
                          << "یکZ";
    QTest::newRow("0012000") << "0012000"
                             << "دوازدههزار";
    // Zeros alone still give the word for zero, although groupToWords() gives an empty text for
    // such a group.
    QTest::newRow("000") << "000"
                         << "صفر";
}

void tst_PersianWords::everyWordOfTheTables_data()
{
    // Each entry of the words tables alone, so that no two can trade places unseen.
    QTest::addColumn<QString>("digits");
    QTest::addColumn<QString>("words");
    const QStringList units{"یکZ", "دو", "سهZ", "چهار", "پنجZ", "ششZ", "هفتZ", "هشتZ", "نهZ"};
    const QStringList tenPlus{"ده",     "یازده",  "دوازده", "سیزده", "چهارده",
                              "پانزده", "شانزده", "هفده",   "هجده",  "نوزده"};
    const QStringList tens{"بیستZ", "سیZ", "چهلZ", "پنجاهZ", "شصتZ", "هفتاد", "هشتاد", "نود"};
    const QStringList hundreds{"صد", "دویستZ", "سیصد", "چهارصد", "پانصد", "ششصد", "هفتصد", "هشتصد", "نهصد"};
    // The position gives the number in each of the four loops: units start at 1, the next list at
    // 10, tens are 20 + 10 * i (20 to 90), and hundreds are 100 * (i + 1). An entry moved within a
    // list is therefore checked against the wrong number.
    for (int i = 0; i < units.size(); ++i)
        QTest::addRow("%d", i + 1) << QString::number(i + 1) << units.at(i);
    for (int i = 0; i < tenPlus.size(); ++i)
        QTest::addRow("%d", 10 + i) << QString::number(10 + i) << tenPlus.at(i);
    for (int i = 0; i < tens.size(); ++i)
        QTest::addRow("%d", 20 + 10 * i) << QString::number(20 + 10 * i) << tens.at(i);
    for (int i = 0; i < hundreds.size(); ++i)
        QTest::addRow("%d", 100 * (i + 1)) << QString::number(100 * (i + 1)) << hundreds.at(i);
    QTest::newRow("thousand") << "1000"
                              << "یکZهزار";
    QTest::newRow("million") << "1000000"
                             << "یکZمیلیونZ";
    QTest::newRow("billion") << "1000000000"
                             << "یکZمیلیارد";
    QTest::newRow("trillion") << "1000000000000"
                              << "یکZتریلیونZ";
}

void tst_PersianWords::everyWordOfTheTables()
{
    QFETCH(QString, digits);
    QFETCH(QString, words);
    QCOMPARE(numberToWords(digits), withNonJoiners(words));
}

void tst_PersianWords::numbers()
{
    QFETCH(QString, digits);
    QFETCH(QString, words);
    QCOMPARE(numberToWords(digits), withNonJoiners(words));
}

// The single "هفت" is compared with U+200C written as a character code, so this line does not
// depend on withNonJoiners(). A group may have fewer than three digits, and the leading zero of
// "019" leaves no trace.
void tst_PersianWords::groups()
{
    QCOMPARE(groupToWords(QStringLiteral("000")), QString());
    QCOMPARE(groupToWords(QStringLiteral("7")), QStringLiteral("هفت") + QChar(0x200C));
    QCOMPARE(groupToWords(QStringLiteral("019")), QStringLiteral("نوزده"));
    QCOMPARE(groupToWords(QStringLiteral("340")), withNonJoiners(QStringLiteral("سیصدوچهلZ")));
}

void tst_PersianWords::dateInWords_data()
{
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("words");
    // The two spaces before the year belong to the expected text. The short form "89/1/5" has to
    // give the same words as the full one.
    QTest::newRow("stored text") << "1389/01/05" << QStringLiteral("پنجم فروردین ماه  ") + Words1389;
    QTest::newRow("typed text") << "89/1/5" << QStringLiteral("پنجم فروردین ماه  ") + Words1389;
    QTest::newRow("leap day") << "1403/12/30"
                              << QStringLiteral("سی ام اسفند ماه  ") + QStringLiteral("یکZهزاروچهارصدوسهZ");
}

void tst_PersianWords::dateInWords()
{
    QFETCH(QString, date);
    QFETCH(QString, words);
    QString result;
    QString error;
    QVERIFY2(solarHijriDateInWords(date, result, error), qPrintable(error));
    QCOMPARE(result, withNonJoiners(words));
}

// Mehr has 30 days, so 31 Mehr is refused. The result starts with a text of its own to show that a
// failure sets only the error and leaves the result as it was.
void tst_PersianWords::dateInWordsFailure()
{
    QString result = QStringLiteral("untouched");
    QString error;
    QVERIFY(!solarHijriDateInWords(QStringLiteral("1389/7/31"), result, error));
    QCOMPARE(error, QStringLiteral("تاریخ وارد شده معتبر نمی‌باشد"));
    QCOMPARE(result, QStringLiteral("untouched"));
}

QTEST_GUILESS_MAIN(tst_PersianWords)
#include "tst_persianwords.moc"
