/*
 * Exercises EntryEdit from keystrokes and focus changes through to the text and number it ends up
 * with. Leaving a box is what groups, trims or pads its text, so many tests type, move the focus
 * to the other box and then compare text(), numericValue() or the count of exited signals. init()
 * opens a new active window with the focus in the amount box, and tests that type at once rely on
 * that. The display format is shared by the whole process, so the test that changes it puts it
 * back.
 */
#include "TestShell.h"
#include "core/DisplayFormat.h"
#include "ui/EntryEdit.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

// A small window as the data-entry windows build it: an amount box, a text box and a default
// button that Enter must not reach.
class EntryWindow : public QDialog
{
public:
    EntryWindow()
    {
        auto *layout = new QVBoxLayout(this);
        amount = new EntryEdit(this);
        amount->setObjectName(QStringLiteral("edtAmount"));
        amount->setOnlyDigits(true);
        // Grouping also decides whether numericValue() reads the text at all: with it off the box
        // reads 0.
        amount->setDigitGrouping(true);
        title = new EntryEdit(this);
        title->setObjectName(QStringLiteral("edtTitle"));
        save = new QPushButton(QStringLiteral("ذخیره"), this);
        save->setDefault(true);
        layout->addWidget(amount);
        layout->addWidget(title);
        layout->addWidget(save);
    }

    // The three widgets are children of the dialog, which deletes them.
    EntryEdit *amount;
    EntryEdit *title;
    QPushButton *save;
};

class tst_EntryEdit : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void onlyDigitsFiltersTyping();
    void persianDigitsBecomeAscii_data();
    void persianDigitsBecomeAscii();
    void onlyDigitsFiltersPaste();
    void amountGroupedAwayAndBareWhileEditing();
    void zeroAmountLeavesBoxEmpty();
    void numericValue_data();
    void numericValue();
    void unitAmountKeepsItsDecimalsAndIsNeverInTomans();
    void enterMovesOnAndNeverReachesDefaultButton();
    void enterWithoutAutoNextReachesDefaultButton();
    void trimAndPadOnExit_data();
    void trimAndPadOnExit();
    void focusedColourWhileEditing();
    void anotherWindowIsNotLeaving();

private:
    void focus(QWidget *widget);

    std::unique_ptr<EntryWindow> m_window;
};

void tst_EntryEdit::init()
{
    m_window = std::make_unique<EntryWindow>();
    m_window->show();
    m_window->activateWindow();
    // Keyboard focus needs an active window, so this wait comes before the focus is set.
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    focus(m_window->amount);
}

void tst_EntryEdit::cleanup()
{
    m_window.reset();
}

void tst_EntryEdit::focus(QWidget *widget)
{
    // The Tab reason makes the entry look like one from the keyboard, on which a QLineEdit selects
    // its whole text.
    widget->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(widget->hasFocus());
}

void tst_EntryEdit::onlyDigitsFiltersTyping()
{
    QTest::keyClicks(m_window->amount, QStringLiteral("12a-3 .4"));
    // The letter, the minus, the blank and the point are dropped one by one and the digits around
    // them stay. A point gets in only in the unit test further down.
    QCOMPARE(m_window->amount->text(), QStringLiteral("1234"));
    QTest::keyClick(m_window->amount, Qt::Key_Backspace);
    QCOMPARE(m_window->amount->text(), QStringLiteral("123"));

    // Without the option any text goes in.
    focus(m_window->title);
    QTest::keyClicks(m_window->title, QStringLiteral("a-1"));
    QCOMPARE(m_window->title->text(), QStringLiteral("a-1"));
}

void tst_EntryEdit::persianDigitsBecomeAscii_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    QTest::newRow("persian") << QStringLiteral("۱۲۵۰۰۰۰") << QStringLiteral("1250000");
    QTest::newRow("arabic-indic") << QStringLiteral("٣٤٥") << QStringLiteral("345");
    // The letter between the digits is dropped and both kinds of digit end up as ASCII, giving 98.
    QTest::newRow("mixed with letters") << QStringLiteral("۹ب8") << QStringLiteral("98");
}

void tst_EntryEdit::persianDigitsBecomeAscii()
{
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    typeText(m_window->amount, typed);
    QCOMPARE(m_window->amount->text(), stored);
}

void tst_EntryEdit::onlyDigitsFiltersPaste()
{
    QApplication::clipboard()->setText(QStringLiteral("12 ریال"));
    QTest::keyClick(m_window->amount, Qt::Key_V, Qt::ControlModifier);
    // A paste is taken whole or not at all: the word after 12 keeps the 12 out too, where typing
    // would have kept the digits.
    QCOMPARE(m_window->amount->text(), QString());
    QApplication::clipboard()->setText(QStringLiteral("۴۵"));
    QTest::keyClick(m_window->amount, Qt::Key_V, Qt::ControlModifier);
    // Persian digits count as digits in a paste and are stored as ASCII.
    QCOMPARE(m_window->amount->text(), QStringLiteral("45"));
}

void tst_EntryEdit::amountGroupedAwayAndBareWhileEditing()
{
    EntryEdit *amount = m_window->amount;
    QTest::keyClicks(amount, QStringLiteral("1250000"));
    QTest::keyClick(amount, Qt::Key_Tab);
    QTRY_VERIFY(m_window->title->hasFocus());
    QCOMPARE(amount->text(), QStringLiteral("1,250,000"));
    QCOMPARE(amount->numericValue(), 1250000.0);

    focus(amount);
    // Coming back removes the commas and selects everything, so the next key replaces the amount.
    // The number is the same in both forms.
    QCOMPARE(amount->text(), QStringLiteral("1250000"));
    QCOMPARE(amount->selectedText(), QStringLiteral("1250000"));
    QCOMPARE(amount->numericValue(), 1250000.0);

    // Typing over the selection replaces the amount.
    QTest::keyClicks(amount, QStringLiteral("9876"));
    focus(m_window->title);
    QCOMPARE(amount->text(), QStringLiteral("9,876"));
}

void tst_EntryEdit::zeroAmountLeavesBoxEmpty()
{
    QTest::keyClicks(m_window->amount, QStringLiteral("000"));
    focus(m_window->title);
    // An amount of 0 is shown as an empty box when the focus leaves, and an empty box still reads
    // as 0.
    QCOMPARE(m_window->amount->text(), QString());
    QCOMPARE(m_window->amount->numericValue(), 0.0);
}

void tst_EntryEdit::numericValue_data()
{
    QTest::addColumn<bool>("grouping");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("expected");
    QTest::addColumn<bool>("fails");
    QTest::newRow("grouped") << true << "1,250,000" << 1250000.0 << false;
    QTest::newRow("bare") << true << "1250000" << 1250000.0 << false;
    QTest::newRow("empty") << true << "" << 0.0 << false;
    // The text is a number, yet the result is 0 and not a missing value, since the box does not
    // handle amounts with grouping off.
    QTest::newRow("grouping off reads 0") << false << "1250000" << 0.0 << false;
    QTest::newRow("persian digits") << true << QStringLiteral("۱,۲۵۰") << 1250.0 << false;
    QTest::newRow("decimal point") << true << "12.5" << 12.5 << false;
    // This box has no digits-only option and gets its text through setText(), so the letter
    // reaches numericValue().
    QTest::newRow("not a number") << true << "12a" << 0.0 << true;
    // Once the commas are taken out no digit is left. That fails, while a text that was empty from
    // the start reads 0.
    QTest::newRow("commas only") << true << ",," << 0.0 << true;
}

void tst_EntryEdit::numericValue()
{
    QFETCH(bool, grouping);
    QFETCH(QString, text);
    QFETCH(double, expected);
    QFETCH(bool, fails);
    EntryEdit edit;
    edit.setDigitGrouping(grouping);
    edit.setText(text);
    // A text that is no number reads as no amount, never as 0.
    QCOMPARE(edit.numericValue(), fails ? std::nullopt : std::optional<double>(expected));
}

void tst_EntryEdit::unitAmountKeepsItsDecimalsAndIsNeverInTomans()
{
    // In tomans a rial box reads "12.5" as 125 rials; a dollar box reads 12.5 dollars.
    DisplayFormat::setCurrent({false, true});
    EntryEdit *amount = m_window->amount;
    amount->setUnit(Unit{7, QStringLiteral("دلار"), QStringLiteral("$"), 2});
    QTest::keyClicks(amount, QStringLiteral("1234.5"));
    QCOMPARE(amount->text(), QStringLiteral("1234.5"));
    // One point only.
    QTest::keyClicks(amount, QStringLiteral("."));
    QCOMPARE(amount->text(), QStringLiteral("1234.5"));
    focus(m_window->title);
    // Leaving fills the decimals up to two places and groups the whole part, so 1234.5 is shown as
    // 1,234.50 while the number stays 1234.5.
    QCOMPARE(amount->text(), QStringLiteral("1,234.50"));
    QCOMPARE(amount->numericValue(), 1234.5);

    // Back to rials the number is kept as whole rials, shown in tomans as chosen.
    amount->setUnit(std::nullopt);
    // 1234.5 is rounded to 1235 whole rials. Ten rials make a toman, so the box shows 123.5 while
    // numericValue() goes on giving rials.
    QCOMPARE(amount->text(), QStringLiteral("123.5"));
    QCOMPARE(amount->numericValue(), 1235.0);
    // The amount is given in rials whatever the display: 1250 is shown as 125 tomans and read back
    // as 1250.
    amount->setAmount(1250);
    QCOMPARE(amount->text(), QStringLiteral("125"));
    QCOMPARE(amount->numericValue(), 1250.0);
    // Later tests expect plain rial texts such as 1,250,000, so the default format has to be back
    // by then.
    DisplayFormat::setCurrent({});
}

void tst_EntryEdit::enterMovesOnAndNeverReachesDefaultButton()
{
    QSignalSpy saved(m_window->save, &QPushButton::clicked);
    QTest::keyClicks(m_window->amount, QStringLiteral("700"));
    QTest::keyClick(m_window->amount, Qt::Key_Return);
    QTRY_VERIFY(m_window->title->hasFocus());
    // The box was left, but 700 is too short for a comma.
    QCOMPARE(m_window->amount->text(), QStringLiteral("700"));
    QTest::keyClick(m_window->title, Qt::Key_Enter, Qt::KeypadModifier);
    // Enter on the title only moves the focus to the button. The button must not be pressed by
    // that same key, hence the count of 0.
    QTRY_VERIFY(m_window->save->hasFocus());
    QCOMPARE(saved.count(), 0);
    QVERIFY(m_window->isVisible());
}

void tst_EntryEdit::enterWithoutAutoNextReachesDefaultButton()
{
    QSignalSpy saved(m_window->save, &QPushButton::clicked);
    // Without the option the box lets Enter through to the dialog, which clicks its default
    // button, and the focus stays where it was.
    m_window->amount->setAutoNext(false);
    QTest::keyClick(m_window->amount, Qt::Key_Return);
    QCOMPARE(saved.count(), 1);
    QVERIFY(m_window->amount->hasFocus());
}

void tst_EntryEdit::trimAndPadOnExit_data()
{
    QTest::addColumn<bool>("trim");
    QTest::addColumn<QChar>("addChar");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("left");
    // A null character with a count of 0 switches the padding off, so this row and the next show
    // trimming alone.
    QTest::newRow("trimmed") << true << QChar() << 0 << "  ab c "
                             << "ab c";
    QTest::newRow("kept") << false << QChar() << 0 << " ab "
                          << " ab ";
    // The count is the length to reach, not the number of characters to add: 5 gets two zeros to
    // make three characters.
    QTest::newRow("padded") << true << QChar(u'0') << 3 << "5"
                            << "005";
    // Trimming comes first: the blanks go, leaving 12, and two zeros fill it to four. Padding
    // first would have found four characters already and added nothing.
    QTest::newRow("trimmed then padded") << true << QChar(u'0') << 4 << " 12 "
                                         << "0012";
    QTest::newRow("longer not padded") << true << QChar(u'0') << 2 << "123"
                                       << "123";
    // Trimming leaves nothing, and nothing is not padded, so a box holding only blanks ends up
    // empty and not as 000.
    QTest::newRow("empty not padded") << true << QChar(u'0') << 3 << "  "
                                      << "";
}

void tst_EntryEdit::trimAndPadOnExit()
{
    QFETCH(bool, trim);
    QFETCH(QChar, addChar);
    QFETCH(int, count);
    QFETCH(QString, typed);
    QFETCH(QString, left);
    EntryEdit *title = m_window->title;
    title->setTrimOnExit(trim);
    title->setAddChar(addChar);
    title->setAddCharCount(count);
    QSignalSpy exited(title, &EntryEdit::exited);
    // The focus was in the amount box until now, so the title is entered here and left once below,
    // which accounts for the single exited signal.
    focus(title);
    QTest::keyClicks(title, typed);
    focus(m_window->amount);
    QCOMPARE(title->text(), left);
    QCOMPARE(exited.count(), 1);
}

void tst_EntryEdit::focusedColourWhileEditing()
{
    EntryEdit *title = m_window->title;
    // Read while the title is without focus, as the colour that has to return after editing.
    const QColor normal = title->palette().color(QPalette::Base);
    title->setFocusedColor(QColor(0xFF, 0xFF, 0xC0));
    focus(title);
    QCOMPARE(title->palette().color(QPalette::Base), QColor(0xFF, 0xFF, 0xC0));
    focus(m_window->amount);
    QCOMPARE(title->palette().color(QPalette::Base), normal);
}

void tst_EntryEdit::anotherWindowIsNotLeaving()
{
    EntryEdit *amount = m_window->amount;
    // The amount box already has the focus from init(), so both spies start after that entry and
    // should stay at 0.
    QSignalSpy exited(amount, &EntryEdit::exited);
    QSignalSpy entered(amount, &EntryEdit::entered);
    QTest::keyClicks(amount, QStringLiteral("1250000"));

    QWidget other;
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    // The box lost the keyboard to another window, yet the text has no commas: only a move of the
    // focus within the window counts as leaving.
    QCOMPARE(amount->text(), QStringLiteral("1250000"));
    other.close();
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    QTRY_VERIFY(amount->hasFocus());

    QCOMPARE(exited.count(), 0);
    QCOMPARE(entered.count(), 0);
    // Coming back did not select the text again: typing goes on after what was typed.
    QTest::keyClicks(amount, QStringLiteral("0"));
    // The 0 is added at the end of 1250000. Had the text been selected again, only 0 would be
    // left.
    QCOMPARE(amount->text(), QStringLiteral("12500000"));
}

QTEST_MAIN(tst_EntryEdit)
#include "tst_entryedit.moc"
