/*
 * Drives a solar Hijri date picker and its pop-up calendar by simulated keys and clicks, and
 * checks the resulting text, dates, focus and messages. The picker tests share one small window,
 * rebuilt around every run with the clock fixed at 1389/01/05, so that short years and "today"
 * come out the same on whatever day the tests run. Where a test opens the calendar through the
 * picker, a handler registered beforehand works the modal dialog from inside and closes it, and
 * the checks follow once it has fired. The dialog, its grid and the placement rule are also tested
 * by themselves, without the picker.
 */
#include "ModalWatchdog.h"
#include "TestShell.h"
#include "calendar/Clock.h"
#include "calendar/SolarHijriCalendar.h"
#include "ui/CalendarDialog.h"
#include "ui/EntryEdit.h"
#include "ui/MessageDlgRtl.h"
#include "ui/SolarCalendarWidget.h"
#include "ui/SolarDateEdit.h"

#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <memory>
#include <stdexcept>

namespace {

// The report is compared with this text character for character, so a changed wording in the
// picker must be changed here too.
const QString InvalidDate = QStringLiteral("تاریخ وارد شده معتبر نمی‌باشد");

// Goes through the text conversion, so month and day are padded to two digits: 1389, 7, 1 becomes
// "1389/07/01". The year is not padded; callers pass it with four digits.
QDate solar(int year, int month, int day)
{
    return solarHijriTextToDate(QStringLiteral("%1/%2/%3")
                                    .arg(year)
                                    .arg(month, 2, 10, QLatin1Char('0'))
                                    .arg(day, 2, 10, QLatin1Char('0')));
}

// Builds the caption expected above the grid: the month's name, a space and the year in Latin
// digits, as in «مهر 1389».
QString title(int month, int year)
{
    return solarHijriMonthName(month) + u' ' + QString::number(year);
}

} // namespace

// A window with a date picker between two boxes, and a default button.
class DateWindow : public QDialog
{
public:
    // Qt's default Tab order is the order of construction, so the boxes must be created in this
    // sequence for Tab to lead from the picker to `after`.
    DateWindow()
    {
        auto *layout = new QVBoxLayout(this);
        before = new EntryEdit(this);
        picker = new SolarDateEdit(this);
        picker->setObjectName(QStringLiteral("dtpDate"));
        after = new EntryEdit(this);
        ok = new QPushButton(QStringLiteral("OK"), this);
        ok->setDefault(true);
        layout->addWidget(before);
        layout->addWidget(picker);
        layout->addWidget(after);
        layout->addWidget(ok);
    }

    EntryEdit *before;
    SolarDateEdit *picker;
    EntryEdit *after;
    QPushButton *ok;
};

// Qt Test pairs a slot with the `_data` slot of the same name and runs it once per row. init() and
// cleanup() surround every such run, so rows cannot influence one another through the window, the
// clock or the queued answers.
class tst_SolarDateEdit : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void typedDateOnLeaving_data();
    void typedDateOnLeaving();
    void invalidDateReportedAndFocusKept_data();
    void invalidDateReportedAndFocusKept();
    void onlyDigitsAndSlash();
    void todayKey();
    void readingText();
    void dateAndKind();
    void enabledForBothParts();
    void calendarFromF9PicksNextMonth();
    void calendarCancelKeepsText();
    void calendarButtonOpensAtTypedDate();

    void dialogNavigation_data();
    void dialogNavigation();
    void dialogTitleAndButtons();
    void dialogShowsWholeCaptions();
    void gridRightToLeftFromSaturday();
    void gridPaintsFridaysRed();
    void placement_data();
    void placement();

private:
    static void focus(QWidget *widget);
    // Keys are sent to this inner box and not to the picker, which is a composite of the box and a
    // calendar button.
    EntryEdit *box() const { return m_window->picker->edit(); }

    // Made anew by init() and destroyed by cleanup(); a test must not keep its widgets beyond its
    // own run.
    std::unique_ptr<DateWindow> m_window;
};

// Whether the triangle on a step button points left: its tip, on the middle row, lies further
// left than any of its pixels near the base's top corner.
static bool arrowPointsLeft(const QToolButton *button)
{
    // The icon is rendered to an image, so the arrow is judged by what is drawn and not by an icon
    // name or a property.
    const QImage image = button->icon().pixmap(button->iconSize()).toImage();
    // Gives the first column of a row that is more than half opaque, which skips faint smoothed
    // edges. An empty row gives the image's width, further right than a pixel could be.
    const auto leftmost = [&image](int y) {
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 128)
                return x;
        return image.width();
    };
    // A left-pointing triangle begins further left on its middle row than three rows above. A
    // right-pointing one has its upright base on the left, so both rows begin at the same column,
    // and the strict comparison gives false.
    const int middle = image.height() / 2;
    return leftmost(middle) < leftmost(middle - 3);
}

// The clock is fixed before the window exists, so nothing built here sees the real day. 25 March
// 2010 is 1389/01/05, the "today" on which the expected short years, F8 and T rest.
void tst_SolarDateEdit::init()
{
    Clock::setFixedNow(QDateTime(QDate(2010, 3, 25), QTime(10, 0)));
    MessageDlgRtlSeam::reset();
    m_window = std::make_unique<DateWindow>();
    m_window->show();
    m_window->activateWindow();
    // Keyboard focus is given only within an active window, so focusing the picker has to wait for
    // this.
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    focus(m_window->picker);
}

// The window goes first, while the fixed clock and the message seam are still in place for
// whatever its destruction sets off.
void tst_SolarDateEdit::cleanup()
{
    m_window.reset();
    MessageDlgRtlSeam::reset();
    Clock::setFixedNow(QDateTime());
}

// Moves the focus as Tab would and waits for it, as focus changes may need the event loop. The
// proxy is accepted too, since the picker hands its focus on to the box inside.
void tst_SolarDateEdit::focus(QWidget *widget)
{
    widget->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(widget->hasFocus() || (widget->focusProxy() && widget->focusProxy()->hasFocus()));
}

// Each row holds the text as typed, the text the box shows after it is left, and the Gregorian
// date it stands for.
void tst_SolarDateEdit::typedDateOnLeaving_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDate>("date");
    // 89 becomes 1389, inside the window of 79 years back and 20 ahead of 1389; month and day gain
    // their leading zeros.
    QTest::newRow("short year, month and day") << "89/1/5"
                                               << "1389/01/05" << QDate(2010, 3, 25);
    // Today is 1389/01/05: a short year lies between 1310 and 1409.
    QTest::newRow("one-digit year") << "9/12/1"
                                    << "1409/12/01" << solar(1409, 12, 1);
    // 1405 is 16 years ahead and so allowed, while 1305 would fall before 1310.
    QTest::newRow("two digits after today") << "05/10/01"
                                            << "1405/10/01" << solar(1405, 10, 1);
    // 1430 would lie beyond 1409, so the century before is taken.
    QTest::newRow("two digits long ago") << "30/1/1"
                                         << "1330/01/01" << solar(1330, 1, 1);
    QTest::newRow("three digits") << "389/1/5"
                                  << "1389/01/05" << QDate(2010, 3, 25);
    // The counterpart of the 1404/12/30 row among the invalid dates: day 30 of the twelfth month
    // exists only in a leap year.
    QTest::newRow("leap 1403 has Esfand 30") << "1403/12/30"
                                             << "1403/12/30" << QDate(2025, 3, 20);
    // Persian digits are accepted and come back as Latin ones, in the same padded form.
    QTest::newRow("persian digits") << QStringLiteral("۸۹/۶/۳۱") << "1389/06/31" << QDate(2010, 9, 22);
}

void tst_SolarDateEdit::typedDateOnLeaving()
{
    QFETCH(QString, typed);
    QFETCH(QString, text);
    QFETCH(QDate, date);
    // Set up before typing, so the count of one below also shows that typing by itself does not
    // emit the signal.
    QSignalSpy exited(m_window->picker, &SolarDateEdit::exited);
    // typeText() is used because a row holds Persian digits; QTest::keyClicks() sends characters
    // as Latin-1 and would lose them.
    typeText(box(), typed);
    QTest::keyClick(box(), Qt::Key_Tab);
    QTRY_VERIFY(m_window->after->hasFocus());
    QCOMPARE(box()->text(), text);
    QCOMPARE(m_window->picker->date(), date);
    // The three parts carry their leading zeros, so joined with slashes they must give the box's
    // text exactly.
    QCOMPARE(m_window->picker->year() + u'/' + m_window->picker->month() + u'/' + m_window->picker->day(),
             text);
    QCOMPARE(exited.count(), 1);
    QVERIFY(MessageDlgRtlSeam::shownTexts().isEmpty());
}

// Besides days and months that do not exist, the rows cover broken shapes: a missing or empty
// part, no slashes, a year of five digits. The two ten-character rows have the length of a full
// date, so length alone must not let a text through.
void tst_SolarDateEdit::invalidDateReportedAndFocusKept_data()
{
    QTest::addColumn<QString>("typed");
    QTest::newRow("1389 is not leap") << "1389/12/30";
    QTest::newRow("1404 is not leap") << "1404/12/30";
    QTest::newRow("month 13") << "89/13/1";
    QTest::newRow("no day") << "89/1";
    QTest::newRow("no slash") << "13890105";
    QTest::newRow("empty month") << "89//5";
    QTest::newRow("long year") << "01389/1/5";
    QTest::newRow("ten characters, month 13") << "1389/13/45";
    QTest::newRow("ten digits") << "2222222222";
}

void tst_SolarDateEdit::invalidDateReportedAndFocusKept()
{
    QFETCH(QString, typed);
    // Queued before Tab, so the answer is ready when leaving the box brings up the message.
    MessageDlgRtlSeam::queueAnswer(MsgResult::Ok);
    QTest::keyClicks(box(), typed);
    QTest::keyClick(box(), Qt::Key_Tab);
    // The whole list is compared: exactly one message, with exactly this text.
    QTRY_COMPARE(MessageDlgRtlSeam::shownTexts(), QStringList{InvalidDate});
    QTRY_VERIFY(box()->hasFocus());
    // The wrong text must stay unaltered, so that the user can correct it instead of typing it
    // again.
    QCOMPARE(box()->text(), typed);
    QVERIFY(!m_window->picker->date().isValid());
}

void tst_SolarDateEdit::onlyDigitsAndSlash()
{
    // The letter, the hyphen, the full stop and the space are dropped one by one, leaving
    // 1389/0105. No slash is added and nothing is reshaped while the focus is still in the box.
    QTest::keyClicks(box(), QStringLiteral("13a89/0-1. 05"));
    typeText(box(), QStringLiteral("ب"));
    QCOMPARE(box()->text(), QStringLiteral("1389/0105"));
}

void tst_SolarDateEdit::todayKey()
{
    // F8 writes today's date at once in its full form, without the box having to be left.
    QTest::keyClick(box(), Qt::Key_F8);
    QCOMPARE(box()->text(), QStringLiteral("1389/01/05"));
    QCOMPARE(m_window->picker->date(), QDate(2010, 3, 25));
    QCOMPARE(m_window->picker->day(), QStringLiteral("05"));
    QVERIFY(box()->hasFocus());
}

void tst_SolarDateEdit::readingText()
{
    SolarDateEdit *picker = m_window->picker;
    // An empty box reads as an empty string, which is a valid "no date". It must stay distinct
    // from the std::nullopt that a wrong date gives below.
    QCOMPARE(picker->text(), QString());

    picker->setText(QStringLiteral("89/1/5"));
    // Reading is not passive: it completes the short date and writes the full form back into the
    // box, which the next check relies on.
    QCOMPARE(picker->text(), QStringLiteral("1389/01/05"));
    QCOMPARE(box()->text(), QStringLiteral("1389/01/05"));

    // A valid date of ten characters reads as it is; writing never checks.
    picker->setText(QStringLiteral("1403/12/30"));
    QCOMPARE(picker->text(), QStringLiteral("1403/12/30"));
    QVERIFY(!picker->date().isValid());

    // Reading checks every text, ten characters long or not, as a save while still in the box
    // reads it (1389 is not leap): no date, the box takes the focus and keeps the text as typed.
    for (const QString &invalid : {QStringLiteral("89/12/30"), QStringLiteral("1389/12/30"),
                                   QStringLiteral("1389/13/45"), QStringLiteral("2222222222")}) {
        // The focus is sent out of the box first; otherwise finding it there afterwards would not
        // show that reading brought it back.
        focus(m_window->after);
        picker->setText(invalid);
        QCOMPARE(picker->text(), std::nullopt);
        QTRY_VERIFY(box()->hasFocus());
        QCOMPARE(box()->text(), invalid);
    }
}

void tst_SolarDateEdit::dateAndKind()
{
    SolarDateEdit *picker = m_window->picker;
    // 22 September 2010 is the last day of the sixth month, which has 31 days.
    picker->setDate(QDate(2010, 9, 22));
    QCOMPARE(box()->text(), QStringLiteral("1389/06/31"));
    QCOMPARE(picker->year(), QStringLiteral("1389"));
    QCOMPARE(picker->month(), QStringLiteral("06"));
    QCOMPARE(picker->day(), QStringLiteral("31"));

    // Changing the kind keeps the day and rewrites the text: 1389/06/31 turns into 2010/09/22, and
    // the parts follow the new calendar.
    picker->setKind(dkGregorian);
    QCOMPARE(box()->text(), QStringLiteral("2010/09/22"));
    QCOMPARE(picker->month(), QStringLiteral("09"));

    // A short Gregorian year is the one within 79 years before and 20 after today (2010).
    box()->clear();
    // 10 is completed to 2010, within 1931 to 2030. The solar window would have no place for such
    // a year, so completion must follow the kind.
    QTest::keyClicks(box(), QStringLiteral("10/3/5"));
    focus(m_window->after);
    QCOMPARE(box()->text(), QStringLiteral("2010/03/05"));
    QCOMPARE(picker->date(), QDate(2010, 3, 5));
}

void tst_SolarDateEdit::enabledForBothParts()
{
    // Looked up by object name, which makes the name part of what the picker must keep.
    auto *button = m_window->picker->findChild<QToolButton *>(QStringLiteral("btnCalendar"));
    QVERIFY(button);
    m_window->picker->setEnabled(false);
    QVERIFY(!box()->isEnabled());
    QVERIFY(!button->isEnabled());
    m_window->picker->setEnabled(true);
    QVERIFY(box()->isEnabled());
    QVERIFY(button->isEnabled());
    // The button sits just left of the box, both in one row.
    QVERIFY(button->geometry().right() < box()->geometry().left());
}

void tst_SolarDateEdit::calendarFromF9PicksNextMonth()
{
    m_window->picker->setDate(QDate(2010, 9, 22)); // 1389/06/31
    // The handler is registered before F9 is sent, because a modal dialog can hold up the sending
    // call until it is closed. The handler therefore has to close it itself.
    ModalWatchdog watchdog;
    QString shownTitle;
    int shownDay = 0;
    QPoint shownAt;
    watchdog.whenModal([&](QWidget *modal) {
        auto *dialog = qobject_cast<CalendarDialog *>(modal);
        QVERIFY(dialog);
        // Title, day and position are copied out here, as the dialog may no longer exist when they
        // are compared.
        shownTitle = dialog->titleText();
        shownDay = dialog->calendar()->day();
        shownAt = dialog->pos();
        // Tab means next month inside the grid, not next widget: 31 becomes 30 in the seventh
        // month. Return then accepts the day.
        QTest::keyClick(dialog->calendar(), Qt::Key_Tab);
        QTest::keyClick(dialog->calendar(), Qt::Key_Return);
    });
    QTest::keyClick(box(), Qt::Key_F9);
    QTRY_VERIFY(watchdog.fired());
    QCOMPARE(shownTitle, title(6, 1389));
    QCOMPARE(shownDay, 31);
    const QRect anchor(m_window->picker->mapToGlobal(QPoint(0, 0)), m_window->picker->size());
    // QRect::bottom() is top plus height minus one, so the calendar's first row covers the
    // picker's last row of pixels.
    QCOMPARE(shownAt.y(), anchor.bottom());
    QCOMPARE(box()->text(), QStringLiteral("1389/07/30"));
    QCOMPARE(m_window->picker->date(), solar(1389, 7, 30));
    // A date picked from the calendar moves the focus on (the window itself becomes active
    // again only when the window system says so).
    QTRY_COMPARE(m_window->focusWidget(), m_window->after);
}

void tst_SolarDateEdit::calendarCancelKeepsText()
{
    m_window->picker->setDate(QDate(2010, 9, 22));
    ModalWatchdog watchdog;
    watchdog.whenModal([](QWidget *modal) {
        auto *dialog = qobject_cast<CalendarDialog *>(modal);
        QVERIFY(dialog);
        // Moves to another month before Escape, so there is a changed choice that cancelling has
        // to throw away.
        QTest::keyClick(dialog->calendar(), Qt::Key_PageDown);
        QTest::keyClick(dialog->calendar(), Qt::Key_Escape);
    });
    QTest::keyClick(box(), Qt::Key_F9);
    QTRY_VERIFY(watchdog.fired());
    QCOMPARE(box()->text(), QStringLiteral("1389/06/31"));
    QCOMPARE(m_window->picker->date(), QDate(2010, 9, 22));
}

void tst_SolarDateEdit::calendarButtonOpensAtTypedDate()
{
    // Typed but not left, so the text is still short when the button is clicked; the calendar must
    // nevertheless open in the seventh month of 1389.
    QTest::keyClicks(box(), QStringLiteral("89/7/1"));
    ModalWatchdog watchdog;
    QString shownTitle;
    watchdog.whenModal([&](QWidget *modal) {
        auto *dialog = qobject_cast<CalendarDialog *>(modal);
        QVERIFY(dialog);
        shownTitle = dialog->titleText();
        // In the right-to-left grid Left is the following day, so the 1st becomes the 2nd before
        // OK is clicked.
        QTest::keyClick(dialog->calendar(), Qt::Key_Left);
        dialog->findChild<QPushButton *>(QStringLiteral("btnOk"))->click();
    });
    QTest::mouseClick(m_window->picker->findChild<QToolButton *>(QStringLiteral("btnCalendar")),
                      Qt::LeftButton);
    QTRY_VERIFY(watchdog.fired());
    QCOMPARE(shownTitle, QStringLiteral("مهر 1389"));
    QCOMPARE(box()->text(), QStringLiteral("1389/07/02"));
}

// Keys and modifiers travel as plain integers and are turned back into Qt's types when sent. Steps
// by month or year keep the day and cut it to the target month's length; steps by a day cross into
// the neighbouring month.
void tst_SolarDateEdit::dialogNavigation_data()
{
    QTest::addColumn<QDate>("start");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QDate>("expected");
    const QDate end6 = solar(1389, 6, 31);
    QTest::newRow("tab: next month keeps the day or the month's last")
        << end6 << int(Qt::Key_Tab) << 0 << solar(1389, 7, 30);
    // Qt reports Shift+Tab as a key of its own, Key_Backtab, with Shift still set.
    QTest::newRow("shift+tab: previous month")
        << end6 << int(Qt::Key_Backtab) << int(Qt::ShiftModifier) << solar(1389, 5, 31);
    QTest::newRow("page down: next month") << end6 << int(Qt::Key_PageDown) << 0 << solar(1389, 7, 30);
    // The 30th stays the 30th although the sixth month has 31 days: being on a month's last day is
    // not carried over.
    QTest::newRow("page up: previous month")
        << solar(1389, 7, 30) << int(Qt::Key_PageUp) << 0 << solar(1389, 6, 30);
    QTest::newRow("ctrl+page down: next year")
        << end6 << int(Qt::Key_PageDown) << int(Qt::ControlModifier) << solar(1390, 6, 31);
    QTest::newRow("ctrl+page up: previous year")
        << end6 << int(Qt::Key_PageUp) << int(Qt::ControlModifier) << solar(1388, 6, 31);
    QTest::newRow("next month across the year")
        << solar(1389, 12, 15) << int(Qt::Key_Tab) << 0 << solar(1390, 1, 15);
    // 1389 is not a leap year, so its twelfth month ends at 29 and day 31 is cut to that.
    QTest::newRow("previous month across the year")
        << solar(1390, 1, 31) << int(Qt::Key_PageUp) << 0 << solar(1389, 12, 29);
    // The cut applies to whole years too: 1403 has a day 30 in its last month, 1404 does not.
    QTest::newRow("next year from Esfand 30")
        << solar(1403, 12, 30) << int(Qt::Key_PageDown) << int(Qt::ControlModifier) << solar(1404, 12, 29);
    QTest::newRow("previous year from Esfand 30")
        << solar(1403, 12, 30) << int(Qt::Key_PageUp) << int(Qt::ControlModifier) << solar(1402, 12, 29);
    QTest::newRow("left: next day into the next month")
        << end6 << int(Qt::Key_Left) << 0 << solar(1389, 7, 1);
    QTest::newRow("keypad plus: next day")
        << end6 << int(Qt::Key_Plus) << int(Qt::KeypadModifier) << solar(1389, 7, 1);
    QTest::newRow("right: previous day into the previous month")
        << solar(1389, 7, 1) << int(Qt::Key_Right) << 0 << end6;
    QTest::newRow("keypad minus: previous day")
        << solar(1389, 7, 1) << int(Qt::Key_Minus) << int(Qt::KeypadModifier) << end6;
    QTest::newRow("up: a week back") << end6 << int(Qt::Key_Up) << 0 << solar(1389, 6, 24);
    QTest::newRow("down: a week on") << solar(1389, 6, 20) << int(Qt::Key_Down) << 0 << solar(1389, 6, 27);
    // A week on from the 31st would leave the month, so the selection stays put, unlike Left,
    // which goes on to the next month.
    QTest::newRow("down stays within the month") << end6 << int(Qt::Key_Down) << 0 << end6;
    QTest::newRow("T: today") << end6 << int(Qt::Key_T) << 0 << QDate(2010, 3, 25);
}

void tst_SolarDateEdit::dialogNavigation()
{
    QFETCH(QDate, start);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QDate, expected);
    CalendarDialog dialog;
    dialog.calendar()->setCalendarDate(start);
    // The dialog is not shown here; the key goes straight to the grid.
    QTest::keyClick(dialog.calendar(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(dialog.calendar()->calendarDate(), expected);
    // The conversion overwrites its arguments, so the Gregorian parts go in and the solar ones
    // come out: 2010, 10, 22 becomes 1389, 7, 30, from which the expected title is built.
    int year = expected.year(), month = expected.month(), day = expected.day();
    QVERIFY(gregorianToSolarHijri(year, month, day));
    QCOMPARE(dialog.titleText(), title(month, year));
}

void tst_SolarDateEdit::dialogTitleAndButtons()
{
    CalendarDialog dialog;
    dialog.calendar()->setCalendarDate(solar(1389, 6, 31));
    dialog.findChild<QToolButton *>(QStringLiteral("btnNextMonth"))->click();
    QCOMPARE(dialog.titleText(), QStringLiteral("مهر 1389"));
    QCOMPARE(dialog.calendar()->day(), 30);
    dialog.findChild<QToolButton *>(QStringLiteral("btnNextYear"))->click();
    QCOMPARE(dialog.calendar()->calendarDate(), solar(1390, 7, 30));
    dialog.findChild<QToolButton *>(QStringLiteral("btnPrevYear"))->click();
    dialog.findChild<QToolButton *>(QStringLiteral("btnPrevMonth"))->click();
    // A year on and back, then a month back, ends at the 30th and not at the 31st of the start:
    // the day cut on entering the seventh month is not remembered.
    QCOMPARE(dialog.calendar()->calendarDate(), solar(1389, 6, 30));

    // The Persian key of "T" also goes to today, and so does a double click on the title.
    typeText(dialog.calendar(), QStringLiteral("ف"));
    QCOMPARE(dialog.calendar()->calendarDate(), QDate(2010, 3, 25));
    // Moves off today again, so that the double click has something to change.
    dialog.calendar()->setCalendarDate(solar(1389, 6, 30));
    QTest::mouseDClick(dialog.findChild<QLabel *>(QStringLiteral("lblTitle")), Qt::LeftButton);
    QCOMPARE(dialog.calendar()->calendarDate(), QDate(2010, 3, 25));

    // Right to left the months run leftwards: the previous buttons at the right end pointing
    // right, the next buttons at the left end pointing left.
    dialog.show();
    // Positions mean something only once the dialog has been laid out, hence the wait before
    // measuring.
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const int middle = dialog.width() / 2;
    for (const char *name : {"btnPrevYear", "btnPrevMonth"}) {
        auto *button = dialog.findChild<QToolButton *>(QLatin1String(name));
        QVERIFY2(button->geometry().left() > middle, name);
        QVERIFY2(!arrowPointsLeft(button), name);
    }
    for (const char *name : {"btnNextYear", "btnNextMonth"}) {
        auto *button = dialog.findChild<QToolButton *>(QLatin1String(name));
        QVERIFY2(button->geometry().right() < middle, name);
        QVERIFY2(arrowPointsLeft(button), name);
    }
    // The year steps are the outer ones.
    QVERIFY(dialog.findChild<QToolButton *>(QStringLiteral("btnNextYear"))->x() <
            dialog.findChild<QToolButton *>(QStringLiteral("btnNextMonth"))->x());
    // mapTo() gives the position in the dialog's own coordinates, whichever widget the button is
    // placed in.
    QVERIFY(dialog.findChild<QPushButton *>(QStringLiteral("btnOk"))->mapTo(&dialog, QPoint(0, 0)).x() <
            middle);
    QVERIFY(dialog.findChild<QPushButton *>(QStringLiteral("btnCancel"))->mapTo(&dialog, QPoint(0, 0)).x() >=
            middle);
}

// The buttons and the title take the height their font needs and the grid its own size, however
// the dialog starts.
void tst_SolarDateEdit::dialogShowsWholeCaptions()
{
    CalendarDialog dialog;
    // The longest month name of the year.
    dialog.calendar()->setCalendarDate(solar(1389, 2, 31));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    for (const char *name : {"btnOk", "btnCancel"}) {
        auto *button = dialog.findChild<QPushButton *>(QLatin1String(name));
        QVERIFY2(button->height() >= button->sizeHint().height(), name);
        // Room for the text alone is not enough: the comparison is strict, so the button must be
        // wider than its caption.
        QVERIFY2(button->width() > button->fontMetrics().horizontalAdvance(button->text()), name);
    }
    auto *title = dialog.findChild<QLabel *>(QStringLiteral("lblTitle"));
    QVERIFY(title->height() >= title->fontMetrics().height());
    QVERIFY(title->width() > title->fontMetrics().horizontalAdvance(title->text()));
    const QSize grid = dialog.calendar()->size();
    const QSize needed = dialog.calendar()->sizeHint();
    QVERIFY2(grid.width() >= needed.width() && grid.height() >= needed.height(),
             qPrintable(QStringLiteral("%1x%2").arg(grid.width()).arg(grid.height())));
}

void tst_SolarDateEdit::gridRightToLeftFromSaturday()
{
    SolarCalendarWidget grid;
    // Room for seven columns and seven rows: row 0 is the header, rows 1 to 6 are weeks.
    grid.resize(350, 140);
    grid.setCalendarDate(solar(1389, 7, 10)); // Mehr 1389 begins on a Thursday
    const QStringList names{QStringLiteral("شنبه"),    QStringLiteral("یکشنبه"),   QStringLiteral("دوشنبه"),
                            QStringLiteral("سه شنبه"), QStringLiteral("چهارشنبه"), QStringLiteral("پنجشنبه"),
                            QStringLiteral("جمعه")};
    for (int column = 0; column < 7; ++column)
        QCOMPARE(grid.headerText(column), names.at(column));
    // Column 0, Saturday, is the rightmost; columns are counted from right to left.
    QVERIFY(grid.cellRect(0, 0).left() > grid.cellRect(6, 0).left());
    // 0 stands for a cell without a day, here the one just before the 1st.
    QCOMPARE(grid.dayAt(4, 1), 0);
    QCOMPARE(grid.dayAt(5, 1), 1);
    QCOMPARE(grid.dayAt(6, 1), 2);
    QCOMPARE(grid.dayAt(0, 2), 3);
    // With day 1 in column 5, day 30 is 34 cells after the first one: four full weeks and six
    // columns, so column 6 of row 5.
    QCOMPARE(grid.dayAt(6, 5), 30);
    QCOMPARE(grid.dayAt(0, 6), 0);

    // Day 1 stands in the first week row under its own weekday, whichever that is.
    const QList<QPair<QDate, int>> firstDays{
        {solar(1389, 3, 10), 0},  // 1389/03/01 was Saturday 22 May 2010
        {solar(1389, 1, 10), 1},  // Sunday 21 March 2010
        {solar(1389, 6, 10), 2},  // Monday 23 August 2010
        {solar(1390, 6, 10), 3},  // Tuesday 23 August 2011
        {solar(1389, 10, 10), 4}, // Wednesday 22 December 2010
        {solar(1390, 2, 10), 5},  // Thursday 21 April 2011
        {solar(1392, 6, 10), 6},  // Friday 23 August 2013
    };
    for (const auto &[date, column] : firstDays) {
        grid.setCalendarDate(date);
        QCOMPARE(grid.dayAt(column, 1), 1);
        // Day 2 stands in the next column of the same row, except after a Friday, when it wraps to
        // Saturday in row 2.
        QCOMPARE(grid.dayAt((column + 1) % 7, column == 6 ? 2 : 1), 2);
    }
}

void tst_SolarDateEdit::gridPaintsFridaysRed()
{
    SolarCalendarWidget grid;
    grid.resize(350, 140);
    // The 16th is a Friday, so one Friday is selected while the 2nd and the 9th are not.
    grid.setCalendarDate(solar(1389, 7, 16));
    const QImage image = grid.grab().toImage();
    auto redPixels = [&](int column, int row) {
        int count = 0;
        // The cell is taken in by two pixels on every side, to keep its edges and its neighbours
        // out of the count.
        const QRect cell = grid.cellRect(column, row).adjusted(2, 2, -2, -2);
        for (int y = cell.top(); y <= cell.bottom(); ++y)
            for (int x = cell.left(); x <= cell.right(); ++x) {
                const QColor color = image.pixelColor(x, y);
                // Loose limits rather than one exact red, so that smoothed strokes of the digits
                // still count.
                if (color.red() > 180 && color.green() < 90 && color.blue() < 90)
                    ++count;
            }
        return count;
    };
    QVERIFY(redPixels(6, 1) > 0); // Friday the 2nd
    QVERIFY(redPixels(6, 2) > 0); // Friday the 9th
    QCOMPARE(redPixels(0, 2), 0); // Saturday the 3rd
    QCOMPARE(redPixels(5, 1), 0); // Thursday the 1st
    QCOMPARE(redPixels(6, 3), 0); // Friday the 16th, but selected: drawn as the selection
    // Confirms that the cell counted just before really holds the 16th; an empty cell would have
    // no red pixels either.
    QCOMPARE(grid.dayAt(6, 3), 16);
}

void tst_SolarDateEdit::placement_data()
{
    QTest::addColumn<QRect>("anchor");
    QTest::addColumn<QPoint>("expected");
    // The calendar is 335 by 180. Its left edge is 400 + 91 - 335 = 156 and its top is the
    // anchor's last row, 100 + 21 - 1 = 120; it ends at 300, within the screen's 320.
    QTest::newRow("under, right edges aligned") << QRect(400, 100, 91, 21) << QPoint(400 + 91 - 335, 120);
    QTest::newRow("above near the bottom") << QRect(400, 500, 91, 21) << QPoint(156, 500 - 180 + 1);
    // Below, 170 + 180 = 350 passes the screen's 320; above, 150 - 180 + 1 = -29 passes its top.
    // With neither fitting, below wins.
    QTest::newRow("below again when above leaves the top") << QRect(400, 150, 91, 21) << QPoint(156, 170);
    // Aligning the right edges would give 10 + 91 - 335 = -234, so the calendar starts at the
    // anchor's own left edge instead.
    QTest::newRow("left edge near the left of the screen") << QRect(10, 100, 91, 21) << QPoint(10, 120);
}

void tst_SolarDateEdit::placement()
{
    QFETCH(QRect, anchor);
    QFETCH(QPoint, expected);
    // The screen is passed in as a plain rectangle, so the result does not depend on the display
    // the tests run on.
    const QRect screen(0, 0, 800, 320);
    QCOMPARE(CalendarDialog::placement(anchor, QSize(335, 180), screen), expected);
}

// Supplies main() with a QApplication, which the widgets need. The moc output is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(tst_SolarDateEdit)
#include "tst_solardateedit.moc"
