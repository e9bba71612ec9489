/*
 * Checks how named actions get their standard caption, shortcut and hints, and how buttons and
 * colour texts follow. An AppServices object holds the table of standard actions;
 * setupFormActions() looks up a window's actions in it by object name, fills in those it finds and
 * adds them to the window. Each test builds its own window and actions, names the actions first
 * and then runs the setup, because the name is what the lookup goes by. The last tests stand
 * apart: they check the form of the version text and the conversion between colours and
 * hexadecimal text.
 */
#include "ui/ActionButton.h"
#include "ui/AppServices.h"
#include "ui/ColorText.h"

#include <QAction>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

using namespace Qt::StringLiterals;

class tst_Actions : public QObject
{
    Q_OBJECT

private slots:
    void standardActionByName_data();
    void standardActionByName();
    void otherActionsUntouched();
    void freshTableBeforeValuesInForce();
    void shortcutWorksInTheWindow();
    void buttonFollowsItsAction();
    void versionHasFourNumbers();
    void colorText_data();
    void colorText();
};

// In each row the expected tool tip is the caption followed by the shortcut in brackets, written
// as Qt names the keys, for example Del for Key_Delete.
void tst_Actions::standardActionByName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QKeySequence>("shortcut");
    QTest::addColumn<QString>("toolTip");

    QTest::newRow("ActionSave") << u"ActionSave"_s << u"ذخیره"_s << QKeySequence(Qt::Key_F10)
                                << u"ذخیره (F10)"_s;
    // This row and the next give the same name in other letter cases and expect the same result,
    // so the lookup must ignore case.
    QTest::newRow("lower case") << u"actionsave"_s << u"ذخیره"_s << QKeySequence(Qt::Key_F10)
                                << u"ذخیره (F10)"_s;
    QTest::newRow("upper case") << u"ACTIONSAVE"_s << u"ذخیره"_s << QKeySequence(Qt::Key_F10)
                                << u"ذخیره (F10)"_s;
    QTest::newRow("ActionClose") << u"ActionClose"_s << u"بستن"_s << QKeySequence(Qt::ALT | Qt::Key_F4)
                                 << u"بستن (Alt+F4)"_s;
    QTest::newRow("ActionDel") << u"ActionDel"_s << u"حذف"_s << QKeySequence(Qt::CTRL | Qt::Key_Delete)
                               << u"حذف (Ctrl+Del)"_s;
    QTest::newRow("ActionCancel") << u"ActionCancel"_s << u"انصراف"_s << QKeySequence(Qt::Key_Escape)
                                  << u"انصراف (Esc)"_s;
    QTest::newRow("ActionClear") << u"ActionClear"_s << u"پاک کردن"_s
                                 << QKeySequence(Qt::SHIFT | Qt::Key_Delete) << u"پاک کردن (Shift+Del)"_s;
    // Has the same caption as ActionDel; only the shortcut, and with it the tool tip, tells the
    // two apart.
    QTest::newRow("ActionDelGrid") << u"actionDelGrid"_s << u"حذف"_s
                                   << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F6)
                                   << u"حذف (Ctrl+Shift+F6)"_s;
    QTest::newRow("ActionApprove") << u"ActionApprove"_s << u"تایید"_s << QKeySequence(Qt::CTRL | Qt::Key_F10)
                                   << u"تایید (Ctrl+F10)"_s;
}

// The action starts with a caption and a hint that setup has to replace, so a value left over from
// before fails the comparison.
void tst_Actions::standardActionByName()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QKeySequence, shortcut);
    QFETCH(QString, toolTip);

    const AppServices global;
    QWidget window;
    auto *action = new QAction(u"ActionApprove"_s, &window);
    action->setObjectName(name);
    action->setToolTip(u"old hint"_s);
    global.setupFormActions(&window);

    QCOMPARE(action->text(), caption);
    QCOMPARE(action->shortcut(), shortcut);
    QCOMPARE(action->toolTip(), toolTip);
    // The status tip is the bare caption; only the tool tip names the shortcut.
    QCOMPARE(action->statusTip(), caption);
    QVERIFY(action->isShortcutVisibleInContextMenu());
    // Being a child of the window is not enough in Qt: a shortcut answers only when its action has
    // been added to a widget, so setup has to do that too.
    QVERIFY(window.actions().contains(action));
}

// Three actions tell the limits of setup apart: a name outside the table, a known name with a
// misleading caption, and a known name one level too deep.
void tst_Actions::otherActionsUntouched()
{
    const AppServices global;
    QWidget window;
    auto *unknown = new QAction(u"خروجی"_s, &window);
    unknown->setObjectName(u"ActionExport"_s);
    unknown->setShortcut(QKeySequence(Qt::Key_F5));
    unknown->setToolTip(u"راهنمای خروجی"_s);
    // The design-time caption plays no part: only the name decides.
    auto *named = new QAction(u"ActionApprove"_s, &window);
    named->setObjectName(u"ActionNew"_s);
    // Only the window's own actions are set up, not those of its children.
    auto *inner = new QWidget(&window);
    auto *nested = new QAction(u"nested"_s, inner);
    nested->setObjectName(u"ActionSave"_s);

    global.setupFormActions(&window);

    QCOMPARE(unknown->text(), u"خروجی"_s);
    QCOMPARE(unknown->shortcut(), QKeySequence(Qt::Key_F5));
    QCOMPARE(unknown->toolTip(), u"راهنمای خروجی"_s);
    // An action with an unknown name is not added to the window either, so setup leaves it alone
    // in every respect checked here.
    QVERIFY(!window.actions().contains(unknown));
    QCOMPARE(named->text(), u"جدید"_s);
    QCOMPARE(named->shortcut(), QKeySequence(Qt::Key_F6));
    QCOMPARE(nested->text(), u"nested"_s);
    // The name ActionSave would have brought F10 with it, so an empty shortcut proves the search
    // stopped at the window's direct children.
    QVERIFY(nested->shortcut().isEmpty());
}

// A table built on its own differs from the one inside AppServices, which has some entries
// replaced. Close and Del change, while the caption of Save is the same in both.
void tst_Actions::freshTableBeforeValuesInForce()
{
    const StandardActionTable fresh;
    QCOMPARE(fresh.actionClose.caption, u"خروج"_s);
    QCOMPARE(fresh.actionDel.shortcut, QKeySequence(Qt::SHIFT | Qt::Key_F6));
    QCOMPARE(fresh.actionNew.hint, fresh.actionNew.caption);

    const AppServices global;
    QCOMPARE(global.actions.actionClose.caption, u"بستن"_s);
    // The hint has to change along with the caption; otherwise a tool tip would still carry the
    // earlier word.
    QCOMPARE(global.actions.actionClose.hint, u"بستن"_s);
    QCOMPARE(global.actions.actionDel.shortcut, QKeySequence(Qt::CTRL | Qt::Key_Delete));
    QCOMPARE(global.actions.actionSave.caption, fresh.actionSave.caption);
}

void tst_Actions::shortcutWorksInTheWindow()
{
    const AppServices global;
    QWidget window;
    auto *action = new QAction(&window);
    action->setObjectName(u"ActionNew"_s);
    // Attached before setup and before the key press, since a spy counts only what is sent after
    // it was made.
    QSignalSpy triggered(action, &QAction::triggered);
    global.setupFormActions(&window);
    window.show();
    window.activateWindow();
    // Window shortcuts are matched only in the active window, so a key sent before activation
    // would be lost and the count would stay at 0.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QTest::keyClick(&window, Qt::Key_F6);
    QCOMPARE(triggered.count(), 1);
}

// Follows one button through the changes of its action: text and hint, click, enabled state and
// visibility.
void tst_Actions::buttonFollowsItsAction()
{
    const AppServices global;
    QWidget window;
    auto *action = new QAction(&window);
    action->setObjectName(u"ActionDel"_s);
    auto *button = new QPushButton(&window);
    // Bound while the action still has no caption. The texts checked below arrive later through
    // setupFormActions(), so the binding has to pass on changes and not just copy once.
    bindActionButton(button, action);
    global.setupFormActions(&window);
    window.show();

    QCOMPARE(button->text(), u"حذف"_s);
    QCOMPARE(button->toolTip(), u"حذف (Ctrl+Del)"_s);

    QSignalSpy triggered(action, &QAction::triggered);
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(triggered.count(), 1);

    action->setEnabled(false);
    QVERIFY(!button->isEnabled());
    QTest::mouseClick(button, Qt::LeftButton);
    // Still 1 from the first click: a click on the disabled button does not reach the action.
    QCOMPARE(triggered.count(), 1);
    action->setEnabled(true);
    QVERIFY(button->isEnabled());

    action->setVisible(false);
    // isVisible() is true only inside a window that is itself shown, so these checks rely on the
    // show() above.
    QVERIFY(!button->isVisible());
    action->setVisible(true);
    QVERIFY(button->isVisible());

    // A button not yet placed anywhere must not pop up as a window of its own.
    QPushButton loose;
    // The action is visible at this point, so passing its state on blindly would show the button.
    // Declared last, the button is also destroyed before the action it is bound to.
    bindActionButton(&loose, action);
    QVERIFY(!loose.isVisible());
    QCOMPARE(loose.text(), u"حذف"_s);
}

void tst_Actions::versionHasFourNumbers()
{
    // The anchors at both ends demand four groups of digits and nothing else, so a suffix or a
    // fifth number would fail.
    QVERIFY(
        QRegularExpression(u"^\\d+\\.\\d+\\.\\d+\\.\\d+$"_s).match(AppServices::versionText()).hasMatch());
}

void tst_Actions::colorText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QColor>("color");

    // Six digits in the order red, green, blue, without a leading sign. Red and blue each have a
    // row because an exchanged order would turn one into the other.
    QTest::newRow("pure red") << u"FF0000"_s << QColor(255, 0, 0);
    QTest::newRow("pure blue") << u"0000FF"_s << QColor(0, 0, 255);
    QTest::newRow("mixed") << u"1A2B3C"_s << QColor(0x1A, 0x2B, 0x3C);
    // Text that is no colour has to give an invalid QColor, not black, which is a colour of its
    // own.
    QTest::newRow("not hexadecimal") << u"GG0000"_s << QColor();
    QTest::newRow("too short") << u"FF00"_s << QColor();
    QTest::newRow("empty") << QString() << QColor();
}

void tst_Actions::colorText()
{
    QFETCH(QString, text);
    QFETCH(QColor, color);

    QCOMPARE(HexTextToColor(text), color);
    // Only a valid colour is turned back into text. The way back has to keep leading zeros and
    // capital letters: blue is 0000FF, not FF.
    if (color.isValid())
        QCOMPARE(ColorToHexText(color), text);
}

QTEST_MAIN(tst_Actions)
#include "tst_actions.moc"
