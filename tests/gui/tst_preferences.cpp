// Preference values read from the settings store, with their fallbacks.
#include "TestEnv.h"

#include "core/Settings.h"
#include "ui/ColorText.h"
#include "ui/Preferences.h"

#include <QTest>

using namespace Qt::StringLiterals;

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
const QColor window(0xF0, 0xF0, 0xF0);

void write(const char *name, const QString &value)
{
    writeRegValue(SettingsKey, QString::fromLatin1(name), value);
}
} // namespace

void tst_Preferences::defaultsWhenNothingStored()
{
    TestEnv env;
    Preferences p;
    readPreferences(p, window);
    QCOMPARE(p.DateCondition, 0);
    QCOMPARE(p.DefaultAccount, QString());
    QCOMPARE(p.PayeeColor, window);
    QCOMPARE(p.ReceiveColor, window);
    QCOMPARE(p.PayeeMoreValue, 0.0);
    QCOMPARE(p.PayeeMoreColor, window);
    QCOMPARE(p.ReceiveMoreValue, 0.0);
    QCOMPARE(p.ReceiveMoreColor, window);
    QCOMPARE(p.RemindBackUp, false);
    QCOMPARE(p.HideHafez, false);
    QCOMPARE(p.ReportTitle, u"كنترل و مديريت پول Kelvaro"_s);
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
    QCOMPARE(p.DateCondition, 3);
    QCOMPARE(p.DefaultAccount, u"12"_s);
    QCOMPARE(p.PayeeColor, QColor(Qt::red));
    QCOMPARE(p.ReceiveColor, QColor(Qt::green));
    QCOMPARE(p.PayeeMoreValue, 500000.0);
    QCOMPARE(p.PayeeMoreColor, QColor(Qt::blue));
    QVERIFY(p.RemindBackUp);
    QVERIFY(p.HideHafez);
    QCOMPARE(p.ReportTitle, u"دفتر خانه"_s);
}

void tst_Preferences::missingThresholdFallsBackItsColourOnly()
{
    TestEnv env;
    write("PayeeMoreValue", u"1000"_s);
    write("PayeeMoreColor", u"112233"_s);
    write("ReceiveMoreColor", u"445566"_s); // no ReceiveMoreValue
    Preferences p;
    readPreferences(p, window);
    QCOMPARE(p.PayeeMoreColor, HexTextToColor(u"112233"_s));
    QCOMPARE(p.ReceiveMoreColor, window);
    QCOMPARE(p.ReceiveMoreValue, 0.0);
}

void tst_Preferences::emptyValuesLeaveEarlierValues()
{
    TestEnv env;
    Preferences p;
    p.DateCondition = 2;
    p.DefaultAccount = u"7"_s;
    p.PayeeMoreValue = 300;
    p.RemindBackUp = true;
    write("DateCondition", QString());
    write("Hafez", u"0"_s);
    readPreferences(p, window);
    QCOMPARE(p.DateCondition, 2);
    QCOMPARE(p.DefaultAccount, u"7"_s);
    QCOMPARE(p.PayeeMoreValue, 300.0);
    QVERIFY(p.RemindBackUp);
    QVERIFY(!p.HideHafez);
}

QTEST_MAIN(tst_Preferences)
#include "tst_preferences.moc"
