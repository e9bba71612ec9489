#include "ui/SolarDateEdit.h"

#include "calendar/Clock.h"
#include "calendar/ShortYear.h"
#include "calendar/SolarHijriCalendar.h"
#include "core/AsciiDigits.h"
#include "core/DisplayFormat.h"
#include "ui/CalendarDialog.h"
#include "ui/DigitsValidator.h"
#include "ui/EntryEdit.h"
#include "ui/MessageDlgRtl.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QSignalBlocker>
#include <QTimer>
#include <QToolButton>

namespace {

// Shared by the button and both size hints, so the width asked for matches the width used.
constexpr int ButtonWidth = 20;

// A small sheet of a wall calendar: the button's picture.
QIcon calendarIcon()
{
    QPixmap pixmap(14, 14);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setPen(QColor(0x40, 0x40, 0x40));
    painter.setBrush(Qt::white);
    painter.drawRect(1, 2, 11, 10);
    painter.fillRect(2, 3, 10, 3, QColor(0xC0, 0x30, 0x30));
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < 3; ++column)
            painter.fillRect(3 + column * 3, 7 + row * 2, 2, 1, QColor(0x40, 0x40, 0x40));
    return QIcon(pixmap);
}

bool readNumber(const QString &text, int &number)
{
    // Nine digits at most keep toInt() within the range of an int. Only the digits 0 to 9 pass, so
    // a sign, a space or a further slash makes the text no number, and number is then left
    // untouched.
    if (text.isEmpty() || text.size() > 9)
        return false;
    for (const QChar ch : text)
        if (ch < u'0' || ch > u'9')
            return false;
    number = text.toInt();
    return true;
}

QString twoDigits(int number)
{
    return QStringLiteral("%1").arg(number, 2, 10, QLatin1Char('0'));
}

} // namespace

SolarDateEdit::SolarDateEdit(QWidget *parent)
    : QWidget(parent), m_edit(new EntryEdit(this)), m_button(new QToolButton(this))
{
    setLayoutDirection(Qt::RightToLeft);
    m_edit->setObjectName(QStringLiteral("edtDate"));
    m_edit->setMaxLength(10);
    // Digits alone would be drawn at the left; a right-to-left box keeps its text at the right.
    m_edit->setAlignment(Qt::AlignRight | Qt::AlignAbsolute);
    // The box's own width hint is ignored, so the picker's sizeHint() decides and the box takes
    // what the button leaves.
    m_edit->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    m_edit->setValidator(new DigitsValidator(QStringLiteral("/"), m_edit));
    // The filter sees keys before the box does, which is how the calendar and today keys work
    // while the user is typing.
    m_edit->installEventFilter(this);

    m_button->setObjectName(QStringLiteral("btnCalendar"));
    m_button->setIcon(calendarIcon());
    m_button->setAutoRaise(true);
    // A click on the button leaves the focus in the box, so openCalendar() can still read an
    // unfinished text there.
    m_button->setFocusPolicy(Qt::NoFocus);
    m_button->setFixedWidth(ButtonWidth);
    m_button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);

    // Right to left: the box at the right edge and the button just left of it, one pixel apart.
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(1);
    layout->addWidget(m_edit, 1);
    layout->addWidget(m_button);
    setFocusProxy(m_edit);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);

    connect(m_button, &QToolButton::clicked, this, &SolarDateEdit::openCalendar);
    // textChanged also fires when the program sets the text, so setDate() and setText() mark the
    // field modified too. A caller that fills the field and wants it unmodified has to clear the
    // flag afterwards.
    connect(m_edit, &QLineEdit::textChanged, this, [this] {
        m_modified = true;
        m_button->update();
        emit changed();
    });
    connect(m_edit, &EntryEdit::entered, this, &SolarDateEdit::entered);
    connect(m_edit, &EntryEdit::exited, this, &SolarDateEdit::leaveBox);
}

SolarDateEdit::~SolarDateEdit()
{
    // QWidget's destructor takes the focus from the box first, and the box's exited() would then
    // call leaveBox() on a SolarDateEdit that is already half destroyed.
    disconnect(m_edit, nullptr, this, nullptr);
}

QSize SolarDateEdit::sizeHint() const
{
    // Room for "1399/12/29" inside the box's frame and margins, and at least the historical
    // 70 pixels of the box.
    const QMargins margins = m_edit->textMargins();
    const int text = m_edit->fontMetrics().horizontalAdvance(QStringLiteral("0000/00/00")) + margins.left() +
                     margins.right() + 12;
    return QSize(qMax(70, text) + 1 + ButtonWidth, m_edit->sizeHint().height());
}

QSize SolarDateEdit::minimumSizeHint() const
{
    return QSize(70 + 1 + ButtonWidth, m_edit->minimumSizeHint().height());
}

QString SolarDateEdit::dateText(const QDate &date) const
{
    if (m_kind == dkSolar)
        return dateToSolarHijriText(date);
    return date.isValid() ? date.toString(QStringLiteral("yyyy/MM/dd")) : QString();
}

QDate SolarDateEdit::textDate(const QString &text) const
{
    if (m_kind == dkSolar)
        return solarHijriTextToDate(text);
    return QDate::fromString(text, QStringLiteral("yyyy/MM/dd"));
}

bool SolarDateEdit::normalize(const QString &shown, QString &out) const
{
    // The box shows the chosen digits while the focus is elsewhere.
    const QString typed = asciiDigits(shown);
    const qsizetype firstSlash = typed.indexOf(u'/');
    if (firstSlash < 0)
        return false;
    QString year = typed.left(firstSlash);
    // The box holds ten characters: a longer year would not fit the completed text.
    if (year.size() > 4)
        return false;
    // A short year is the year the user means today: "05" is 1405, "89" is 1389 (ShortYear.h).
    if (year.size() < 4)
        year = completeShortYear(year, m_kind == dkSolar);
    const QString rest = typed.mid(firstSlash + 1, 10);
    const qsizetype secondSlash = rest.indexOf(u'/');
    if (secondSlash < 0)
        return false;
    int yearNumber = 0, month = 0, day = 0;
    if (!readNumber(year, yearNumber) || !readNumber(rest.left(secondSlash), month) ||
        !readNumber(rest.mid(secondSlash + 1, 10), day) ||
        !isValidDate(yearNumber, month, day, m_kind == dkSolar))
        return false;
    out = year + u'/' + twoDigits(month) + u'/' + twoDigits(day);
    return true;
}

std::optional<QString> SolarDateEdit::text()
{
    const QString text = m_edit->text();
    if (text.isEmpty())
        return text;
    // A full-length text is checked too: "1389/13/45" and "2222222222" are no dates.
    QString normalized;
    if (!normalize(text, normalized)) {
        if (m_edit->isEnabled() && m_edit->isVisible())
            m_edit->setFocus();
        return std::nullopt;
    }
    setText(normalized);
    return normalized;
}

QString SolarDateEdit::plainText() const
{
    return asciiDigits(m_edit->text());
}

void SolarDateEdit::setText(const QString &text)
{
    // While the user edits, the box holds ASCII digits as its validator writes them.
    if (m_edit->hasFocus()) {
        if (text != m_edit->text())
            m_edit->setText(text);
    } else
        m_edit->showFormatted(DisplayFormat::digits(text));
}

void SolarDateEdit::showDigits(bool editing)
{
    const QString ascii = asciiDigits(m_edit->text());
    const QString shown = editing ? ascii : DisplayFormat::digits(ascii);
    if (shown == m_edit->text())
        return;
    // The same date in other digits: no change for the window to hear of.
    const QSignalBlocker quiet(m_edit);
    m_edit->showFormatted(shown);
}

void SolarDateEdit::redisplayDigits()
{
    showDigits(m_edit->hasFocus());
}

void SolarDateEdit::setDate(const QDate &date)
{
    // Stored before the box is written, because setText() can raise changed() and a slot then
    // already reads the new date().
    m_date = date;
    const QString text = dateText(date);
    setText(text);
    // The positions hold for the ten-character form: "1389/01/05" gives "1389", "01" and "05". An
    // empty text gives three empty parts.
    m_year = text.mid(0, 4);
    m_month = text.mid(5, 2);
    m_day = text.mid(8, 2);
}

void SolarDateEdit::setKind(DateKind kind)
{
    m_kind = kind;
    // The text is rebuilt from m_date, not converted from what the box shows, and an empty box
    // stays empty.
    if (!m_edit->text().isEmpty())
        setDate(m_date);
}

void SolarDateEdit::openCalendar()
{
    // A date typed but not yet confirmed by leaving the box is where the calendar opens.
    QDate date = m_date.isValid() && !m_edit->text().isEmpty() ? m_date : Clock::today();
    QString typed;
    // A typed text that is a full date wins over m_date, and m_date over today. An empty box opens
    // on today even when m_date still holds an earlier date.
    if (normalize(m_edit->text(), typed))
        date = textDate(typed);
    // A cancelled calendar changes neither the text nor m_date.
    if (!SelectDate(date, this, m_kind))
        return;
    setDate(date);
    m_edit->setFocus();
    if (m_autoNext)
        m_edit->postFocusNext();
}

void SolarDateEdit::reportInvalidDate()
{
    MessageDlgRtl(InvalidDateTextMessage, MsgKind::Error, MsgButton::Ok);
    m_edit->setFocus(Qt::OtherFocusReason);
}

void SolarDateEdit::leaveBox()
{
    const QString text = m_edit->text();
    if (!text.isEmpty()) {
        QString normalized;
        if (normalize(text, normalized)) {
            setText(normalized);
            setDate(textDate(normalized));
        } else {
            // Shown once the focus has settled on the next control, then the focus comes back.
            QTimer::singleShot(0, this, &SolarDateEdit::reportInvalidDate);
        }
    }
    // Emitted in every case, also for an empty box and for a wrong date, whose message only comes
    // later from the event loop.
    emit exited();
}

bool SolarDateEdit::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_edit && event->type() == QEvent::FocusIn)
        showDigits(true);
    if (watched == m_edit && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == m_shortcut && key->modifiers() == Qt::NoModifier) {
            openCalendar();
            return true;
        }
        if (key->key() == m_todayShortcut && key->modifiers() == Qt::NoModifier) {
            setDate(Clock::today());
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
