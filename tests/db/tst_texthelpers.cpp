/*
 * Checks the yes/no text conversion, left padding, text replacement and amount formatting with
 * tables of inputs and expected results. Each test slot is paired with a slot of the same name
 * ending in _data. Qt Test runs the _data slot first, then calls the test once per row, and QFETCH
 * picks the row's values by column name, so column names and types must agree between the two.
 */
#include "core/AmountFormat.h"
#include "core/TextHelpers.h"

#include <QTest>

class tst_TextHelpers : public QObject
{
    Q_OBJECT

private slots:
    void flags_data();
    void flags();
    void leftPadding_data();
    void leftPadding();
    void replacements_data();
    void replacements();
    void amountFormats_data();
    void amountFormats();
};

void tst_TextHelpers::flags_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("isTrue");
    QTest::newRow("one") << "1" << true;
    QTest::newRow("zero") << "0" << false;
    // Blanks are not trimmed: "1" alone counts as true, and "1 " or " 1" is false.
    QTest::newRow("one with a blank") << "1 " << false;
    QTest::newRow("blank before one") << " 1" << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("true as a word") << "True" << false;
}

void tst_TextHelpers::flags()
{
    QFETCH(QString, text);
    QFETCH(bool, isTrue);
    QCOMPARE(textIsTrue(text), isTrue);
    // These checks don't depend on the row. They pin the stored form to "0" and "1", so that what
    // boolToText writes, textIsTrue reads back.
    QCOMPARE(boolToText(false), QStringLiteral("0"));
    QCOMPARE(boolToText(true), QStringLiteral("1"));
    QVERIFY(textIsTrue(boolToText(true)));
}

void tst_TextHelpers::leftPadding_data()
{
    QTest::addColumn<QChar>("fill");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("expected");
    QTest::newRow("one digit") << QChar(u'0') << "5" << 2 << "05";
    // The length is a minimum, not a limit: "123" padded to 2 comes back whole instead of being
    // cut.
    QTest::newRow("longer stays") << QChar(u'0') << "123" << 2 << "123";
    QTest::newRow("exact length") << QChar(u'0') << "12" << 2 << "12";
    QTest::newRow("empty text") << QChar(u'*') << "" << 3 << "***";
    QTest::newRow("zero length") << QChar(u'0') << "7" << 0 << "7";
}

void tst_TextHelpers::leftPadding()
{
    QFETCH(QChar, fill);
    QFETCH(QString, text);
    QFETCH(int, length);
    QFETCH(QString, expected);
    QCOMPARE(leftPad(fill, text, length), expected);
}

void tst_TextHelpers::replacements_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("find");
    QTest::addColumn<QString>("replacement");
    QTest::addColumn<QString>("expected");
    QTest::newRow("remove slashes") << "a/b/c"
                                    << "/"
                                    << ""
                                    << "abc";
    QTest::newRow("date and time for a file name") << "1389/05/10-12:30:05"
                                                   << ":"
                                                   << ""
                                                   << "1389/05/10-123005";
    // Each of the three "a" gives "aa", six letters in all. Searching the inserted text again
    // would find a new "a" each time and never finish.
    QTest::newRow("replacement not rescanned") << "aaa"
                                               << "a"
                                               << "aa"
                                               << "aaaaaa";
    // A match uses up its characters: positions 0-1 and 2-3 match, the pair at 1-2 does not, so
    // "aaaa" gives two "b".
    QTest::newRow("overlapping finds go left to right") << "aaaa"
                                                        << "aa"
                                                        << "b"
                                                        << "bb";
    // An empty search text matches at no position here.
    QTest::newRow("empty find leaves text") << "abc"
                                            << ""
                                            << "x"
                                            << "abc";
    QTest::newRow("no occurrence") << "abc"
                                   << "z"
                                   << "y"
                                   << "abc";
    QTest::newRow("case matters") << "aAa"
                                  << "A"
                                  << "b"
                                  << "aba";
}

void tst_TextHelpers::replacements()
{
    QFETCH(QString, text);
    QFETCH(QString, find);
    QFETCH(QString, replacement);
    QFETCH(QString, expected);
    QCOMPARE(replaceAll(text, find, replacement), expected);
}

void tst_TextHelpers::amountFormats_data()
{
    QTest::addColumn<double>("amount");
    QTest::addColumn<QString>("expected");
    // Zero shows as empty text, not "0", and so does an amount that rounds to zero, such as 0.4.
    QTest::newRow("zero is empty") << 0.0 << "";
    QTest::newRow("below half rounds to empty") << 0.4 << "";
    QTest::newRow("three digits") << 999.0 << "999";
    QTest::newRow("four digits") << 1000.0 << "1,000";
    QTest::newRow("million and a quarter") << 1250000.0 << "1,250,000";
    // Rounding half to even would give 2 here.
    QTest::newRow("half rounds away from zero") << 2.5 << "3";
    QTest::newRow("fraction rounds") << 1234.49 << "1,234";
    QTest::newRow("negative") << -1500.0 << "-1,500";
    QTest::newRow("large whole rials") << 123456789012.0 << "123,456,789,012";
    // This is 2 to the power 53; up to it a double holds each whole number exactly, so no digit
    // may change.
    QTest::newRow("largest exact integer") << 9007199254740992.0 << "9,007,199,254,740,992";
}

void tst_TextHelpers::amountFormats()
{
    QFETCH(double, amount);
    QFETCH(QString, expected);
    QCOMPARE(formatAmount(amount), expected);
}

QTEST_GUILESS_MAIN(tst_TextHelpers)
#include "tst_texthelpers.moc"
