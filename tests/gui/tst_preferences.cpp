// Preference values read from the settings store, with their fallbacks.
#include "TestEnv.h"

#include "core/Settings.h"
#include "ui/ColorText.h"
#include "ui/Preferences.h"

#include <QSettings>
#include <QTest>

using namespace Qt::StringLiterals;

// Each test makes its TestEnv first, then writes values, and only then calls readPreferences(),
// passing the window colour as the fallback.
class tst_Preferences : public QObject
{
    Q_OBJECT

private slots:
    void defaultsWhenNothingStored();
    void storedValuesAreRead();
    void missingThresholdFallsBackItsColourOnly();
    void emptyValuesLeaveEarlierValues();
};

namespace {
// Differs from each colour the tests store, so a comparison tells a fallback from a value that was
// read.
const QColor window(0xF0, 0xF0, 0xF0);

// By the names in the settings file, which a file of an earlier version also has.
void write(const char *name, const QString &value)
{
    // The temporary QSettings is destroyed at the end of the statement, which writes the value out
    // before the preferences are read.
    QSettings(u"Norvale"_s, u"KVR"_s).setValue(QString::fromLatin1(name), value);
}
} // namespace

void tst_Preferences::defaultsWhenNothingStored()
{
    TestEnv env;
    Preferences p;
    readPreferences(p, window);
    QCOMPARE(p.dateCondition, 0);
    QCOMPARE(p.defaultAccount, QString());
    QCOMPARE(p.payeeColor, window);
    QCOMPARE(p.receiveColor, window);
    QCOMPARE(p.payeeMoreValue, 0.0);
    QCOMPARE(p.payeeMoreColor, window);
    QCOMPARE(p.receiveMoreValue, 0.0);
    QCOMPARE(p.receiveMoreColor, window);
    QCOMPARE(p.remindBackup, false);
    QCOMPARE(p.hideHafez, false);
    QCOMPARE(p.reportTitle, u"کنترل و مدیریت پول Kelvaro"_s);
}

void tst_Preferences::storedValuesAreRead()
{
    TestEnv env;
    write("DateCondition", u"3"_s);
    write("DefaultAccount", u"12"_s);
    write("PayeeColor", u"FF0000"_s);
    write("ReceiveColor", u"00FF00"_s);
    write("PayeeMoreValue", u"500000"_s);
    write("PayeeMoreColor", u"0000FF"_s);
    write("RemindBackUp", u"1"_s);
    write("Hafez", u"1"_s);
    write("ReportTitle", u"دفتر خانه"_s);
    Preferences p;
    readPreferences(p, window);
    QCOMPARE(p.dateCondition, 3);
    QCOMPARE(p.defaultAccount, u"12"_s);
    // Pure red, green and blue show that the text is read as RRGGBB: with the order reversed,
    // "FF0000" would come back blue.
    QCOMPARE(p.payeeColor, QColor(Qt::red));
    QCOMPARE(p.receiveColor, QColor(Qt::green));
    QCOMPARE(p.payeeMoreValue, 500000.0);
    QCOMPARE(p.payeeMoreColor, QColor(Qt::blue));
    QVERIFY(p.remindBackup);
    QVERIFY(p.hideHafez);
    QCOMPARE(p.reportTitle, u"دفتر خانه"_s);
}

void tst_Preferences::missingThresholdFallsBackItsColourOnly()
{
    TestEnv env;
    write("PayeeMoreValue", u"1000"_s);
    write("PayeeMoreColor", u"112233"_s);
    // Without its threshold the stored colour 445566 is ignored and the window colour is used,
    // while the payee pair, stored in full, keeps 112233.
    write("ReceiveMoreColor", u"445566"_s); // no ReceiveMoreValue
    Preferences p;
    readPreferences(p, window);
    QCOMPARE(p.payeeMoreColor, HexTextToColor(u"112233"_s));
    QCOMPARE(p.receiveMoreColor, window);
    QCOMPARE(p.receiveMoreValue, 0.0);
}

// The fields are filled in before the read. An empty DateCondition leaves the 2, and the names not
// stored at all leave "7", 300 and true as they were.
void tst_Preferences::emptyValuesLeaveEarlierValues()
{
    TestEnv env;
    Preferences p;
    p.dateCondition = 2;
    p.defaultAccount = u"7"_s;
    p.payeeMoreValue = 300;
    p.remindBackup = true;
    write("DateCondition", QString());
    // A stored "0" is a real value, not an empty one, and reads as false.
    write("Hafez", u"0"_s);
    readPreferences(p, window);
    QCOMPARE(p.dateCondition, 2);
    QCOMPARE(p.defaultAccount, u"7"_s);
    QCOMPARE(p.payeeMoreValue, 300.0);
    QVERIFY(p.remindBackup);
    QVERIFY(!p.hideHafez);
}

QTEST_MAIN(tst_Preferences)
#include "tst_preferences.moc"
