/*
 * Checks the right-to-left message box both as a dialog from createMessageDlgRtl(), which a test
 * can measure or run itself, and through MessageDlgRtl(), which asks and returns the answer.
 * exec() holds the test until the box ends, so a ModalWatchdog armed beforehand presses the key or
 * closes the box. Most layout checks read the geometry without showing the dialog, so the box has
 * to be laid out when it is created. The seam, the main-window pointer and the help handler
 * outlast a single box; init() resets the seam, and tests that set the other two clear them again.
 */
#include "ModalWatchdog.h"

#include "ui/MessageDlgRtl.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

class tst_MessageDlgRtl : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void keysAndCloseBox_data();
    void keysAndCloseBox();
    void buttonsRightToLeftAndCentred();
    void enterPressesTheAskedDefault();
    void titleAndIconPerKind_data();
    void titleAndIconPerKind();
    void longTextWrapsAtHalfTheScreen();
    void shortTextIsAsWideAsTheButtons();
    void windowsLineEndsShowEveryLetter_data();
    void windowsLineEndsShowEveryLetter();
    void helpButtonKeepsTheBoxOpen();
    void seamAnswersWithoutShowing();
};

namespace {
// The ways a person can leave the box. The close box presses no button, so its result can differ
// from that of Esc.
enum class Press
{
    Enter,
    Esc,
    CloseBox
};

// Builds the box, shows it and presses as a person would; the result is what exec() returns.
MsgResult answer(MsgKind kind, MsgButtons buttons, Press press,
                 std::optional<MsgButton> defaultButton = std::nullopt)
{
    std::unique_ptr<QDialog> dialog(
        createMessageDlgRtl(u"آیا مطمئن هستید؟"_s, kind, buttons, 0, nullptr, defaultButton));
    int result = -1;
    ModalWatchdog watchdog;
    // Has to be armed before exec(), which returns only after the callback has ended the box.
    watchdog.whenModal([press](QWidget *modal) {
        // Keys go to the widget that has the focus, as they would from a keyboard; the box itself
        // takes them when none has it.
        QWidget *target = modal->focusWidget() ? modal->focusWidget() : modal;
        switch (press) {
        case Press::Enter:
            // Key_Return is the Enter of the main keyboard; Key_Enter would be the one on the
            // keypad.
            QTest::keyClick(target, Qt::Key_Return);
            break;
        case Press::Esc:
            QTest::keyClick(target, Qt::Key_Escape);
            break;
        case Press::CloseBox:
            modal->close();
            break;
        }
    });
    result = dialog->exec();
    // exec() gives a plain int. The box ends with the number of a MsgResult, so a cast is enough.
    return MsgResult(result);
}

// Searches by object name, which is Latin whatever the Persian caption says. The result is null
// for a button the box does not have, and one test relies on that.
QPushButton *button(QDialog *dialog, const char *name)
{
    return dialog->findChild<QPushButton *>(QString::fromLatin1(name));
}
} // namespace

void tst_MessageDlgRtl::init()
{
    MessageDlgRtlSeam::reset();
}

void tst_MessageDlgRtl::keysAndCloseBox_data()
{
    // The rows follow one pattern. Enter presses the default button, Esc answers Cancel where
    // there is such a button, otherwise No, otherwise the lone OK, and the close box gives Cancel
    // even when no Cancel button is there.
    QTest::addColumn<MsgKind>("kind");
    QTest::addColumn<MsgButtons>("buttons");
    QTest::addColumn<Press>("press");
    QTest::addColumn<MsgResult>("expected");

    // A single button is wrapped in MsgButtons because Qt Test wants the exact type of the column.
    QTest::newRow("OK Enter") << MsgKind::Information << MsgButtons(MsgButton::Ok) << Press::Enter
                              << MsgResult::Ok;
    QTest::newRow("OK Esc") << MsgKind::Information << MsgButtons(MsgButton::Ok) << Press::Esc
                            << MsgResult::Ok;
    QTest::newRow("OK close box") << MsgKind::Information << MsgButtons(MsgButton::Ok) << Press::CloseBox
                                  << MsgResult::Cancel;
    // The brackets are needed: << binds more tightly than |, so without them Yes alone would be
    // streamed.
    QTest::newRow("YesNo Enter") << MsgKind::Confirmation << (MsgButton::Yes | MsgButton::No) << Press::Enter
                                 << MsgResult::Yes;
    QTest::newRow("YesNo Esc is No") << MsgKind::Confirmation << (MsgButton::Yes | MsgButton::No)
                                     << Press::Esc << MsgResult::No;
    QTest::newRow("YesNo close box") << MsgKind::Confirmation << (MsgButton::Yes | MsgButton::No)
                                     << Press::CloseBox << MsgResult::Cancel;
    QTest::newRow("YesNoCancel Enter")
        << MsgKind::Confirmation << (MsgButton::Yes | MsgButton::No | MsgButton::Cancel) << Press::Enter
        << MsgResult::Yes;
    QTest::newRow("YesNoCancel Esc") << MsgKind::Confirmation
                                     << (MsgButton::Yes | MsgButton::No | MsgButton::Cancel) << Press::Esc
                                     << MsgResult::Cancel;
    QTest::newRow("YesNoCancel close box")
        << MsgKind::Confirmation << (MsgButton::Yes | MsgButton::No | MsgButton::Cancel) << Press::CloseBox
        << MsgResult::Cancel;
    // Neither Cancel, No nor OK is among these buttons, so only Enter is tried.
    QTest::newRow("Retry Enter, no Esc button")
        << MsgKind::Warning << (MsgButton::Retry | MsgButton::Ignore) << Press::Enter << MsgResult::Retry;
}

void tst_MessageDlgRtl::keysAndCloseBox()
{
    QFETCH(MsgKind, kind);
    QFETCH(MsgButtons, buttons);
    QFETCH(Press, press);
    QFETCH(MsgResult, expected);
    QCOMPARE(answer(kind, buttons, press), expected);
}

void tst_MessageDlgRtl::buttonsRightToLeftAndCentred()
{
    std::unique_ptr<QDialog> dialog(createMessageDlgRtl(u"حذف شود؟"_s, MsgKind::Confirmation,
                                                        MsgButton::Yes | MsgButton::No | MsgButton::Cancel));
    QPushButton *yes = button(dialog.get(), "Yes");
    QPushButton *no = button(dialog.get(), "No");
    QPushButton *cancel = button(dialog.get(), "Cancel");
    QVERIFY(yes && no && cancel);
    // The names of absent buttons must find nothing, so the box holds no OK beside the three asked
    // for.
    QVERIFY(!button(dialog.get(), "OK"));
    QCOMPARE(yes->text(), u"بله"_s);
    QCOMPARE(no->text(), u"خیر"_s);
    QCOMPARE(cancel->text(), u"انصراف"_s);

    // Read from the right, the order is Yes, No, Cancel; Yes therefore has the greatest x.
    QVERIFY(yes->x() > no->x());
    QVERIFY(no->x() > cancel->x());
    QCOMPARE(yes->y(), cancel->y());
    // QRect::right() is left + width - 1, hence the + 1. With Cancel starting at 20 and Yes at 205
    // and 75 wide, right() is 279 and the centre is (20 + 280) / 2 = 150. The check allows one
    // pixel for the integer division.
    const int groupCentre = (cancel->geometry().left() + yes->geometry().right() + 1) / 2;
    QVERIFY(qAbs(groupCentre - dialog->width() / 2) <= 1);
    QCOMPARE(dialog->layoutDirection(), Qt::RightToLeft);
    QVERIFY(yes->isDefault());
}

// Before a loss the caller makes No the default: Enter answers No, Esc still does.
void tst_MessageDlgRtl::enterPressesTheAskedDefault()
{
    std::unique_ptr<QDialog> dialog(createMessageDlgRtl(
        u"پاک شود؟"_s, MsgKind::Warning, MsgButton::Yes | MsgButton::No, 0, nullptr, MsgButton::No));
    QVERIFY(button(dialog.get(), "No")->isDefault());
    QVERIFY(!button(dialog.get(), "Yes")->isDefault());
    // isDefault() does not prove that the key reaches the button, so answer() builds new boxes and
    // runs them.
    QCOMPARE(answer(MsgKind::Warning, MsgButton::Yes | MsgButton::No, Press::Enter, MsgButton::No),
             MsgResult::No);
    QCOMPARE(answer(MsgKind::Warning, MsgButton::Yes | MsgButton::No, Press::Esc, MsgButton::No),
             MsgResult::No);
    // A button the box does not have changes nothing.
    QCOMPARE(answer(MsgKind::Warning, MsgButton::Yes | MsgButton::No, Press::Enter, MsgButton::Retry),
             MsgResult::Yes);
}

void tst_MessageDlgRtl::titleAndIconPerKind_data()
{
    QTest::addColumn<MsgKind>("kind");
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("icon");

    QTest::newRow("warning") << MsgKind::Warning << u"اخطار"_s << true;
    QTest::newRow("error") << MsgKind::Error << u"خطا"_s << true;
    QTest::newRow("information") << MsgKind::Information << u"پیام"_s << true;
    QTest::newRow("confirmation") << MsgKind::Confirmation << u"تائیدیه"_s << true;
    // The custom kind has no title or icon of its own: it takes the title of the registered main
    // window.
    QTest::newRow("custom") << MsgKind::Custom << u"کنترل و مدیریت پول Kelvaro"_s << false;
}

void tst_MessageDlgRtl::titleAndIconPerKind()
{
    QFETCH(MsgKind, kind);
    QFETCH(QString, title);
    QFETCH(bool, icon);

    QWidget mainWindow;
    mainWindow.setWindowTitle(u"کنترل و مدیریت پول Kelvaro"_s);
    setMessageDlgMainWindow(&mainWindow);
    std::unique_ptr<QDialog> dialog(createMessageDlgRtl(u"پیام آزمایشی"_s, kind, MsgButton::Ok));
    // Cleared at once, because mainWindow is a local that ends with the test. The title was fixed
    // when the box was created, so the comparison below still holds.
    setMessageDlgMainWindow(nullptr);

    QCOMPARE(dialog->windowTitle(), title);
    auto *image = dialog->findChild<QLabel *>(u"Image"_s);
    // A kind without an icon must have no label named Image at all, not an empty one.
    QCOMPARE(image != nullptr, icon);
    auto *message = dialog->findChild<QLabel *>(u"Message"_s);
    QVERIFY(message);
    if (image) {
        // The icon is at the right, the text to its left.
        QVERIFY(image->geometry().left() > message->geometry().right());
        QCOMPARE(image->pixmap().size(), QSize(32, 32));
    }
}

void tst_MessageDlgRtl::longTextWrapsAtHalfTheScreen()
{
    QStringList words;
    for (int i = 0; i < 60; ++i)
        words << u"تراکنش"_s;
    // Sixty words are several lines on a screen of 1000 pixels, whatever screen the test has.
    constexpr int screenWidth = 1000;
    // Needed before the box is created, as the wrapping is worked out then. It goes back to 0
    // straight after, so that other boxes are not measured against 1000 pixels.
    MessageDlgRtlSeam::setScreenWidth(screenWidth);
    std::unique_ptr<QDialog> dialog(createMessageDlgRtl(words.join(u' '), MsgKind::Warning, MsgButton::Ok));
    MessageDlgRtlSeam::setScreenWidth(0);
    auto *message = dialog->findChild<QLabel *>(u"Message"_s);
    QVERIFY(message);

    const int halfScreen = screenWidth / 2;
    const int lineHeight = QFontMetrics(dialog->font()).height();
    // Half of 1000 is 500, and three quarters of that is 375: the label has to be wider than 375
    // and at most 500 pixels, so the text neither overruns the limit nor wraps far too early.
    QVERIFY(message->width() <= halfScreen);
    QVERIFY(message->width() > halfScreen * 3 / 4);
    QVERIFY(message->height() >= 3 * lineHeight);
    QVERIFY(message->wordWrap());
    // The label wraps the text the way it was measured: all of it fits.
    QVERIFY(message->heightForWidth(message->width()) <= message->height());
    QVERIFY(dialog->width() < screenWidth);
}

void tst_MessageDlgRtl::shortTextIsAsWideAsTheButtons()
{
    std::unique_ptr<QDialog> dialog(createMessageDlgRtl(u"ذخیره؟"_s, MsgKind::Confirmation,
                                                        MsgButton::Yes | MsgButton::No | MsgButton::Cancel));
    QPushButton *yes = button(dialog.get(), "Yes");
    QPushButton *cancel = button(dialog.get(), "Cancel");
    // Three buttons are wider than a word and its icon, so the margins are equal on both sides.
    const int leftMargin = cancel->geometry().left();
    const int rightMargin = dialog->width() - yes->geometry().right() - 1;
    QVERIFY(leftMargin > 0);
    QVERIFY(qAbs(leftMargin - rightMargin) <= 1);
    // The captions differ in length, yet the buttons share one width.
    QCOMPARE(yes->width(), cancel->width());
}

void tst_MessageDlgRtl::windowsLineEndsShowEveryLetter_data()
{
    QTest::addColumn<QString>("lines");
    // The two confirmations before deleting data that are written with CR LF, and a short one.
    QTest::newRow("budget year")
        << u"آیا مایل به حذف سال بودجه هستید؟\nدر صورتی که سالی را حذف کنید، بودجه‌های "
           u"اختصاص داده شده آن سال نیز حذف خواهد شد."_s;
    QTest::newRow("clearing")
        << u"در صورت حذف تمامی دریافت و پرداخت‌های ثبت شده دیگر قادر به بازگردانی آنها "
           u"نیستید!\nآیا تمامی دریافت و پرداخت‌ها حذف شود؟؟"_s;
    QTest::newRow("short lines") << u"آیا\nدر"_s;
}

// A message written with CR LF between its lines is laid out and drawn exactly as the same
// message with LF alone: same size, same pixels, every letter there.
void tst_MessageDlgRtl::windowsLineEndsShowEveryLetter()
{
    QFETCH(QString, lines);
    // replace() changes the string it is called on, so it works on a copy; lines is still needed
    // for the expected box and the CR variant.
    const QString windows = QString(lines).replace(u"\n"_s, u"\r\n"_s);
    std::unique_ptr<QDialog> expected(
        createMessageDlgRtl(lines, MsgKind::Confirmation, MsgButton::Yes | MsgButton::No));
    std::unique_ptr<QDialog> shown(
        createMessageDlgRtl(windows, MsgKind::Confirmation, MsgButton::Yes | MsgButton::No));
    auto *expectedLabel = expected->findChild<QLabel *>(u"Message"_s);
    auto *shownLabel = shown->findChild<QLabel *>(u"Message"_s);
    QCOMPARE(shown->size(), expected->size());
    QCOMPARE(shownLabel->geometry(), expectedLabel->geometry());
    // grab() draws the label without the box being on screen. Comparing the images catches a lost
    // or shifted letter that equal sizes would miss.
    QCOMPARE(shownLabel->grab().toImage(), expectedLabel->grab().toImage());
    // A lone CR, as old files have it, breaks the line too.
    std::unique_ptr<QDialog> oldMac(createMessageDlgRtl(
        QString(lines).replace(u'\n', u'\r'), MsgKind::Confirmation, MsgButton::Yes | MsgButton::No));
    QCOMPARE(oldMac->findChild<QLabel *>(u"Message"_s)->grab().toImage(), expectedLabel->grab().toImage());
}

void tst_MessageDlgRtl::helpButtonKeepsTheBoxOpen()
{
    int askedContext = -1;
    // The handler holds a reference to a local variable, so it is taken away again before the test
    // ends.
    setMessageDlgHelpHandler([&askedContext](int context) { askedContext = context; });
    std::unique_ptr<QDialog> dialog(
        createMessageDlgRtl(u"راهنما"_s, MsgKind::Information, MsgButton::Ok | MsgButton::Help, 12));
    // show() rather than exec(), so that click() returns to the test and the box can be looked at
    // afterwards.
    dialog->show();
    QPushButton *help = button(dialog.get(), "Help");
    QVERIFY(help);
    QCOMPARE(help->text(), u"راهنما"_s);
    // Help is placed after OK, to its left.
    QVERIFY(help->x() < button(dialog.get(), "OK")->x());
    help->click();
    setMessageDlgHelpHandler(nullptr);
    // The 12 given when the box was created must reach the handler unchanged.
    QCOMPARE(askedContext, 12);
    QVERIFY(dialog->isVisible());
}

void tst_MessageDlgRtl::seamAnswersWithoutShowing()
{
    // Answers are handed out in the order they were queued: No for the first question, Yes for the
    // second.
    MessageDlgRtlSeam::queueAnswer(MsgResult::No);
    MessageDlgRtlSeam::queueAnswer(MsgResult::Yes);
    QCOMPARE(MessageDlgRtl(u"اول"_s, MsgKind::Confirmation, MsgButton::Yes | MsgButton::No), MsgResult::No);
    QCOMPARE(MessageDlgRtl(u"دوم"_s, MsgKind::Confirmation, MsgButton::Yes | MsgButton::No), MsgResult::Yes);
    QVERIFY(!QApplication::activeModalWidget());

    // With the queue empty the real box comes up again.
    ModalWatchdog watchdog;
    QString shownTitle;
    // The next call blocks in a real box, so the callback reads the title while the box is open
    // and then ends it with Esc, which answers Ok on a box with OK alone.
    watchdog.whenModal([&shownTitle](QWidget *modal) {
        shownTitle = modal->windowTitle();
        QTest::keyClick(modal, Qt::Key_Escape);
    });
    QCOMPARE(MessageDlgRtl(u"سوم"_s, MsgKind::Error, MsgButton::Ok), MsgResult::Ok);
    QVERIFY(watchdog.fired());
    QCOMPARE(shownTitle, u"خطا"_s);
    // The third text is recorded too, although that box was really shown and not answered from the
    // queue.
    QCOMPARE(MessageDlgRtlSeam::shownTexts(), (QStringList{u"اول"_s, u"دوم"_s, u"سوم"_s}));

    // reset() has to drop waiting answers as well as texts. If this Yes survived, the last call
    // would return it; instead the real box comes up and closing it gives Cancel.
    MessageDlgRtlSeam::queueAnswer(MsgResult::Yes);
    MessageDlgRtlSeam::reset();
    QVERIFY(MessageDlgRtlSeam::shownTexts().isEmpty());
    watchdog.whenModal([](QWidget *modal) { modal->close(); });
    QCOMPARE(MessageDlgRtl(u"چهارم"_s, MsgKind::Error, MsgButton::Ok), MsgResult::Cancel);
}

QTEST_MAIN(tst_MessageDlgRtl)
#include "tst_messagedlgrtl.moc"
