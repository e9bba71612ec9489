/*
 * Drives CalculatorDialog with key events, with clicks on its named buttons and through its modal
 * loop, then reads the display, the confirm action or the final value. Each test builds its own
 * dialog on the context of the shared shell. A starting value is set before the first key, because
 * the keys act on what is already displayed.
 */
#include "TestShell.h"
#include "ui/CalculatorDialog.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;

// The calculator behind the amount box, driven from the keyboard as a user types into it:
// immediate-execution sums, corrections, errors and the result handed back on confirmation.
class TestCalculator : public QObject
{
    Q_OBJECT

private slots:
    void keysGiveTheDisplay_data();
    void keysGiveTheDisplay();
    void buttonsWorkLikeKeys();
    void enterConfirmsTheWorkedOutResult();
    void escapeCancels();

private:
    // "<" stands for Backspace, every other character is typed as it is.
    static void type(QWidget *widget, const QString &keys);
    static QString displayText(const CalculatorDialog &dialog);

    // The calculator never reads the database.
    TestShell m_shell{OpenDatabase::No};
};

void TestCalculator::type(QWidget *widget, const QString &keys)
{
    // Characters travel as the text of the event with an unknown key code. That lets Persian
    // digits and signs such as × be typed like ASCII ones, and the dialog has to go by the text.
    for (const QChar ch : keys) {
        if (ch == u'<')
            QTest::keyClick(widget, Qt::Key_Backspace);
        else
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(ch), Qt::NoModifier);
    }
}

QString TestCalculator::displayText(const CalculatorDialog &dialog)
{
    // The box is found by its object name, so that name must stay the same in the dialog.
    return dialog.findChild<QLineEdit *>(QStringLiteral("edtDisplay"))->text();
}

void TestCalculator::keysGiveTheDisplay_data()
{
    QTest::addColumn<double>("start");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("display");

    // There is no operator precedence: choosing * first works out 2+3=5, and = then gives 5*4=20,
    // not 14.
    QTest::newRow("each operation is worked out when the next is chosen") << 0.0 << u"2+3*4="_s << u"20"_s;
    QTest::newRow("Persian digits and signs") << 0.0 << u"۱۲۵۰×۱۰۰۰="_s << u"1250000"_s;
    QTest::newRow("Arabic-Indic digits and division sign") << 0.0 << u"٩٠÷٤="_s << u"22.5"_s;
    QTest::newRow("Persian decimal separator") << 0.0 << u"۲٫۵*2="_s << u"5"_s;
    // No number was typed between + and *, so * takes the place of + and the result is 5*3=15.
    QTest::newRow("a second operation replaces the first") << 0.0 << u"5+*3="_s << u"15"_s;
    QTest::newRow("typing replaces the starting value") << 1250000.0 << u"7"_s << u"7"_s;
    QTest::newRow("an operation continues from the starting value")
        << 1250000.0 << u"-250000="_s << u"1000000"_s;
    // Two backspaces turn 123 into 1, and the 4 then makes 14.
    QTest::newRow("backspace takes back the last digit") << 0.0 << u"123<<4"_s << u"14"_s;
    QTest::newRow("backspace leaves a result alone") << 0.0 << u"9*9=<"_s << u"81"_s;
    QTest::newRow("one point only") << 0.0 << u"1..5"_s << u"1.5"_s;
    QTest::newRow("division by zero") << 0.0 << u"7/0="_s << u"خطا"_s;
    QTest::newRow("a digit after an error starts afresh") << 0.0 << u"7/0=3"_s << u"3"_s;
    // C also drops the pending 8+. If that survived, = would show 13 instead of 5.
    QTest::newRow("C clears everything") << 0.0 << u"8+2C5="_s << u"5"_s;
    QTest::newRow("a negative result") << 0.0 << u"3-10="_s << u"-7"_s;
    // Nineteen digits are typed and the last four are ignored. A double holds any fifteen-digit
    // number exactly.
    QTest::newRow("no more than fifteen digits") << 0.0 << u"1234567890123456789"_s << u"123456789012345"_s;
}

void TestCalculator::keysGiveTheDisplay()
{
    QFETCH(double, start);
    QFETCH(QString, keys);
    QFETCH(QString, display);

    CalculatorDialog dialog(m_shell.context);
    dialog.setValue(start);
    dialog.show();
    type(&dialog, keys);
    QCOMPARE(displayText(dialog), display);
    // An error must block confirmation, so after 7/0= the action is disabled; in a row without an
    // error it is enabled.
    QCOMPARE(dialog.actionConfirm()->isEnabled(), !dialog.hasError());
}

void TestCalculator::buttonsWorkLikeKeys()
{
    CalculatorDialog dialog(m_shell.context);
    dialog.show();
    // Backspace removes the 5 from 10.5, so the sum is 42*10=420. Had it no effect, the result
    // would be 441.
    for (const char *name : {"btnDigit4", "btnDigit2", "btnMultiply", "btnDigit1", "btnDigit0", "btnPoint",
                             "btnDigit5", "btnBackspace", "btnEquals"})
        dialog.findChild<QPushButton *>(QLatin1String(name))->click();
    QCOMPARE(displayText(dialog), u"420"_s);
    dialog.findChild<QPushButton *>(QStringLiteral("btnClear"))->click();
    QCOMPARE(displayText(dialog), u"0"_s);
}

void TestCalculator::enterConfirmsTheWorkedOutResult()
{
    CalculatorDialog dialog(m_shell.context);
    dialog.setValue(1000);
    // exec() blocks until the dialog closes, so the keys are scheduled first and are sent once its
    // event loop runs.
    QTimer::singleShot(0, &dialog, [&dialog] {
        type(&dialog, u"*3"_s);
        // No = was typed. Enter has to finish the pending 1000*3 itself before it accepts the
        // dialog.
        QTest::keyClick(&dialog, Qt::Key_Return);
    });
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    QCOMPARE(dialog.value(), 3000.0);
    QCOMPARE(dialog.windowTitle(), u"ماشین حساب"_s);
}

void TestCalculator::escapeCancels()
{
    CalculatorDialog dialog(m_shell.context);
    QTimer::singleShot(0, &dialog, [&dialog] { QTest::keyClick(&dialog, Qt::Key_Escape); });
    QCOMPARE(dialog.exec(), int(QDialog::Rejected));
}

QTEST_MAIN(TestCalculator)
#include "tst_calculator.moc"
