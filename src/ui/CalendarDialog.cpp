/*
 * Runs a modal month calendar and hands the confirmed day back to the caller of SelectDate(). The
 * grid widget holds the date and the calendar kind and the dialog keeps no copy: step buttons and
 * keys call the grid, its changed signal refreshes the title, and the result is read from it after
 * exec(). Key presses on the grid, double clicks on the title and resizes of the top strip all
 * arrive through one event filter, which the constructor installs on those three widgets.
 */
#include "ui/CalendarDialog.h"

#include "calendar/Clock.h"
#include "calendar/SolarHijriCalendar.h"
#include "core/DisplayFormat.h"
#include "ui/SolarCalendarWidget.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The smallest strip heights and dialog size; a taller font or longer captions take more.
constexpr int StripHeight = 22;
constexpr int ButtonStripHeight = 21;
constexpr QSize SmallestSize(335, 154);
constexpr int NavButtonSize = 16;
// Distance of the outer and of the inner step button from the strip's end.
constexpr int OuterButtonInset = 3;
// The outer button covers columns 3 to 18, so the inner one starts on its last column and the pair
// sits without a gap.
constexpr int InnerButtonInset = 18;

// One or two small triangles pointing left or right: month and year steps.
QIcon arrowIcon(bool pointsLeft, int count)
{
    QPixmap pixmap(NavButtonSize, NavButtonSize);
    // A new pixmap has undefined contents, so it is cleared before the triangles are drawn.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x20, 0x20, 0x20));
    const int width = 5;
    // Centres the group: two triangles start at (16 - 10) / 2 = 3 and span 3 to 13, a single one
    // starts at 5 and spans 5 to 10.
    const int start = (NavButtonSize - width * count) / 2;
    for (int i = 0; i < count; ++i) {
        const qreal left = start + i * width;
        const qreal tip = pointsLeft ? left : left + width;
        const qreal base = pointsLeft ? left + width : left;
        const QPointF triangle[3] = {{tip, 8}, {base, 4}, {base, 12}};
        painter.drawPolygon(triangle, 3);
    }
    return QIcon(pixmap);
}

// Auto-repeat keeps stepping while the mouse button is held down. The button refuses the focus so
// that the grid keeps it and the keys still pass through the event filter.
QToolButton *navButton(QWidget *parent, const QString &name, const QString &hint, bool pointsLeft, int count)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(name);
    button->setToolTip(hint);
    button->setIcon(arrowIcon(pointsLeft, count));
    button->setIconSize(QSize(NavButtonSize, NavButtonSize));
    button->setFixedSize(NavButtonSize, NavButtonSize);
    button->setAutoRaise(true);
    button->setAutoRepeat(true);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

} // namespace

CalendarDialog::CalendarDialog(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("انتخاب تـاریخ"));
    // A title bar and nothing else: the dialog closes through its own two buttons and Esc.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setLayoutDirection(Qt::RightToLeft);
    // There is no Tahoma here; Noto Sans Arabic joins the Persian letters properly.
    setFont(QFont(QStringLiteral("Noto Sans Arabic"), 8));

    m_topStrip = new QFrame(this);
    m_topStrip->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_titleLabel = new QLabel(m_topStrip);
    m_titleLabel->setObjectName(QStringLiteral("lblTitle"));
    m_titleLabel->setAlignment(Qt::AlignCenter);
    QFont bold = m_titleLabel->font();
    bold.setBold(true);
    m_titleLabel->setFont(bold);
    QPalette titleColors = m_titleLabel->palette();
    titleColors.setColor(QPalette::WindowText, Qt::blue);
    m_titleLabel->setPalette(titleColors);
    // Measured with the bold font the title is drawn in, plus the frame above and below: a 24
    // pixel font in a 1 pixel frame needs 26, more than StripHeight.
    m_topStrip->setFixedHeight(qMax(StripHeight, QFontMetrics(bold).height() + 2 * m_topStrip->frameWidth()));
    m_titleLabel->installEventFilter(this);
    // Time runs in the reading direction: right to left, the next month lies to the left and its
    // arrow points left; the previous month's points right.
    const bool nextPointsLeft = layoutDirection() == Qt::RightToLeft;
    // The title label fills the whole strip, so the buttons must be created after it: later
    // siblings stack on top and receive the clicks.
    m_previousYearButton =
        navButton(m_topStrip, QStringLiteral("btnPrevYear"), QStringLiteral("سال قبل"), !nextPointsLeft, 2);
    m_previousMonthButton =
        navButton(m_topStrip, QStringLiteral("btnPrevMonth"), QStringLiteral("ماه قبل"), !nextPointsLeft, 1);
    m_nextMonthButton =
        navButton(m_topStrip, QStringLiteral("btnNextMonth"), QStringLiteral("ماه بعد"), nextPointsLeft, 1);
    m_nextYearButton =
        navButton(m_topStrip, QStringLiteral("btnNextYear"), QStringLiteral("سال بعد"), nextPointsLeft, 2);
    // The strip has no layout; its resize events make layoutTopStrip() place the children. The
    // filter goes on once all four buttons exist, because that method moves them.
    m_topStrip->installEventFilter(this);

    m_calendar = new SolarCalendarWidget(this);
    m_calendar->setObjectName(QStringLiteral("Calendar"));
    m_calendar->setUseCurrentDate(false);
    QPalette white = m_calendar->palette();
    white.setColor(QPalette::Base, Qt::white);
    m_calendar->setPalette(white);
    m_calendar->installEventFilter(this);

    auto *bottom = new QWidget(this);
    // OK sits on the left and Cancel on the right whatever the direction of the window.
    bottom->setLayoutDirection(Qt::LeftToRight);
    auto *buttons = new QHBoxLayout(bottom);
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(0);
    m_okButton = new QPushButton(QStringLiteral("تایید"), bottom);
    m_okButton->setObjectName(QStringLiteral("btnOk"));
    m_cancelButton = new QPushButton(QStringLiteral("انصراف"), bottom);
    m_cancelButton->setObjectName(QStringLiteral("btnCancel"));
    for (QPushButton *button : {m_okButton, m_cancelButton}) {
        // With neither focus nor auto-default here, Enter and Esc stay with the grid and are
        // handled in handleKey().
        button->setFocusPolicy(Qt::NoFocus);
        button->setAutoDefault(false);
        // The style's own height for the font, so that the caption is never cut.
        button->setFixedHeight(qMax(ButtonStripHeight, button->sizeHint().height()));
        buttons->addWidget(button, 1);
    }

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_topStrip);
    layout->addWidget(m_calendar, 1);
    layout->addWidget(bottom);
    // Each side takes the larger value: a size hint of 300 x 180 gives 335 x 180.
    resize(SmallestSize.expandedTo(sizeHint()));

    connect(m_previousYearButton, &QToolButton::clicked, m_calendar, &SolarCalendarWidget::previousYear);
    connect(m_previousMonthButton, &QToolButton::clicked, m_calendar, &SolarCalendarWidget::previousMonth);
    connect(m_nextMonthButton, &QToolButton::clicked, m_calendar, &SolarCalendarWidget::nextMonth);
    connect(m_nextYearButton, &QToolButton::clicked, m_calendar, &SolarCalendarWidget::nextYear);
    connect(m_calendar, &SolarCalendarWidget::changed, this, &CalendarDialog::updateTitle);
    connect(m_calendar, &SolarCalendarWidget::dayDoubleClicked, this, &QDialog::accept);
    connect(m_okButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    // The connection above covers later changes only, so the first title is set directly.
    updateTitle();
    m_calendar->setFocus();
}

QString CalendarDialog::titleText() const
{
    return m_titleLabel->text();
}

void CalendarDialog::updateTitle()
{
    const bool solar = m_calendar->calendarKind() == dkSolar;
    const QString title = formatCalendarDate(QStringLiteral("MMMM YYYY"), m_calendar->calendarDate(), solar);
    // The Persian month name with its year in the chosen digits, as the day numbers below are.
    m_titleLabel->setText(solar ? DisplayFormat::digits(title) : title);
}

void CalendarDialog::layoutTopStrip()
{
    // Physical positions: the steps back at the end the reading starts from (the right, right to
    // left), the steps forward at the other end, the year outermost; the title centred across.
    const int width = m_topStrip->width();
    const int y = (m_topStrip->height() - NavButtonSize) / 2;
    m_titleLabel->setGeometry(0, 0, width, m_topStrip->height());
    const bool rightToLeft = layoutDirection() == Qt::RightToLeft;
    QToolButton *leftOuter = rightToLeft ? m_nextYearButton : m_previousYearButton;
    QToolButton *leftInner = rightToLeft ? m_nextMonthButton : m_previousMonthButton;
    QToolButton *rightInner = rightToLeft ? m_previousMonthButton : m_nextMonthButton;
    QToolButton *rightOuter = rightToLeft ? m_previousYearButton : m_nextYearButton;
    leftOuter->move(OuterButtonInset, y);
    leftInner->move(InnerButtonInset, y);
    // The + 1 makes the right pair share a column as the left pair does: in a strip 335 wide the
    // inner button covers 302 to 317 and the outer one 317 to 332.
    rightInner->move(width - InnerButtonInset - NavButtonSize + 1, y);
    rightOuter->move(width - OuterButtonInset - NavButtonSize + 1, y);
}

QPoint CalendarDialog::placement(const QRect &anchor, const QSize &size, const QRect &screen)
{
    // The dialog overlaps the anchor's last pixel row: an anchor at y 700, 24 high, gives 723.
    int top = anchor.y() + anchor.height() - 1;
    if (top + size.height() > screen.y() + screen.height()) {
        // Above, the dialog's last row falls on the anchor's first. With a height of 154 and a
        // screen ending at 768, 723 + 154 is too much, so top becomes 700 - 154 + 1 = 547.
        top = anchor.y() - size.height() + 1;
        if (top < screen.y())
            top = anchor.y() + anchor.height() - 1;
    }
    // An anchor at x 500, 120 wide, puts a 335 wide dialog at 285; at x 100 the result would be
    // -115, so on a screen starting at 0 the left edges are aligned instead.
    int left = anchor.x() + anchor.width() - size.width();
    if (left < screen.x())
        left = anchor.x();
    return QPoint(left, top);
}

// True means the key is used up and the grid never sees it; without that, Tab would also move the
// focus. False lets the grid handle the key itself. Ctrl matters for the two Page keys only.
bool CalendarDialog::handleKey(const QKeyEvent *event)
{
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    switch (event->key()) {
    case Qt::Key_Tab:
        m_calendar->nextMonth();
        return true;
    // Qt reports Shift+Tab as a key of its own, so no modifier is tested.
    case Qt::Key_Backtab:
        m_calendar->previousMonth();
        return true;
    case Qt::Key_PageUp:
        ctrl ? m_calendar->previousYear() : m_calendar->previousMonth();
        return true;
    case Qt::Key_PageDown:
        ctrl ? m_calendar->nextYear() : m_calendar->nextMonth();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        accept();
        return true;
    case Qt::Key_Escape:
        reject();
        return true;
    default:
        return false;
    }
}

bool CalendarDialog::eventFilter(QObject *watched, QEvent *event)
{
    // The answer of handleKey() is returned as it is, so an unused key goes on to the grid.
    if (watched == m_calendar && event->type() == QEvent::KeyPress)
        return handleKey(static_cast<QKeyEvent *>(event));
    if (watched == m_titleLabel && event->type() == QEvent::MouseButtonDblClick) {
        m_calendar->setCalendarDate(Clock::today());
        return true;
    }
    // The resize is not consumed; the strip still processes it after its children have been
    // placed.
    if (watched == m_topStrip && event->type() == QEvent::Resize)
        layoutTopStrip();
    return QDialog::eventFilter(watched, event);
}

// Blocks in exec() until the user decides. On Cancel or Esc, date keeps the value it came with,
// even an invalid one. Without a picker the dialog has no parent and its position is left to Qt
// and the window system.
bool SelectDate(QDate &date, QWidget *picker, DateKind kind)
{
    CalendarDialog dialog(picker ? picker->window() : nullptr);
    dialog.calendar()->setCalendarKind(kind);
    dialog.calendar()->setCalendarDate(date.isValid() ? date : Clock::today());
    if (picker) {
        const QRect anchor(picker->mapToGlobal(QPoint(0, 0)), picker->size());
        // The constructor has already given the dialog its size, so the placement can be worked
        // out before it is shown. Anchor and available area are both in global coordinates, as
        // placement() needs.
        dialog.move(CalendarDialog::placement(anchor, dialog.size(), picker->screen()->availableGeometry()));
    }
    if (dialog.exec() != QDialog::Accepted)
        return false;
    date = dialog.calendar()->calendarDate();
    return true;
}
