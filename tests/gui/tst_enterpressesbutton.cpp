/*
 * Checks that Enter clicks the focused button once EnterPressesButton is installed on the
 * application object, which initTestCase() does before the rows run. Each row names a control, a
 * key press and the expected number of clicks, and is tried in a plain window and again in a
 * dialog. The press goes straight to the focused control, and a spy on its clicked signal does the
 * counting.
 */
#include "TestShell.h"

#include "ui/EnterPressesButton.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

using namespace Qt::StringLiterals;

class TestEnterPressesButton : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void enterOnAFocusedControl_data();
    void enterOnAFocusedControl();
};

void TestEnterPressesButton::initTestCase()
{
    EnterPressesButton::installOn(QCoreApplication::instance());
    // A second install must not make one Enter press twice.
    EnterPressesButton::installOn(QCoreApplication::instance());
}

void TestEnterPressesButton::enterOnAFocusedControl_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("autoRepeat");
    QTest::addColumn<int>("clicks");

    const int none = Qt::NoModifier;
    // A push button that is not a default button, as every button of the program.
    QTest::newRow("Enter on a push button") << u"push"_s << int(Qt::Key_Return) << none << false << 1;
    // Qt marks keypad keys with KeypadModifier, so this modifier must not rule out a press the way
    // Shift does below.
    QTest::newRow("keypad Enter") << u"push"_s << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << false << 1;
    QTest::newRow("a tool button") << u"tool"_s << int(Qt::Key_Return) << none << false << 1;
    // The one event sent here is a repeat, so 0 clicks are expected; the single press of a held
    // key belongs to its first event.
    QTest::newRow("a held key presses once") << u"push"_s << int(Qt::Key_Return) << none << true << 0;
    QTest::newRow("with Shift: not a press")
        << u"push"_s << int(Qt::Key_Return) << int(Qt::ShiftModifier) << false << 0;
    QTest::newRow("a check box keeps Enter") << u"check"_s << int(Qt::Key_Return) << none << false << 0;
}

void TestEnterPressesButton::enterOnAFocusedControl()
{
    QFETCH(QString, control);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(bool, autoRepeat);
    QFETCH(int, clicks);

    // A plain window and a dialog: in neither does Qt press a non-default button on Enter.
    for (const bool inDialog : {false, true}) {
        std::unique_ptr<QWidget> window(inDialog ? new QDialog : new QWidget);
        auto *layout = new QHBoxLayout(window.get());
        auto *push = new QPushButton(u"ذخیره"_s);
        // In a dialog a push button is auto-default unless told otherwise, and Qt itself would
        // then press it on Enter and hide what is tested.
        push->setAutoDefault(false);
        auto *tool = new QToolButton;
        auto *check = new QCheckBox(u"یادآوری"_s);
        layout->addWidget(new QLineEdit);
        layout->addWidget(push);
        layout->addWidget(tool);
        layout->addWidget(check);
        QAbstractButton *target = control == u"push"_s   ? static_cast<QAbstractButton *>(push)
                                  : control == u"tool"_s ? static_cast<QAbstractButton *>(tool)
                                                         : static_cast<QAbstractButton *>(check);
        target->setFocusPolicy(Qt::StrongFocus);
        QVERIFY(showActive(window.get()));
        target->setFocus();
        QTRY_VERIFY(target->hasFocus());

        QSignalSpy clicked(target, &QAbstractButton::clicked);
        // Built by hand because QTest::keyClick() cannot set the auto-repeat flag. sendEvent()
        // still takes the event through filters on the application object.
        QKeyEvent press(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers), QString(), autoRepeat);
        QApplication::sendEvent(target, &press);
        QCOMPARE(clicked.count(), clicks);
        // The state is checked as well, because a box toggled from code changes without emitting
        // clicked.
        if (control == u"check"_s)
            QVERIFY(!check->isChecked());
    }
}

QTEST_MAIN(TestEnterPressesButton)
#include "tst_enterpressesbutton.moc"
