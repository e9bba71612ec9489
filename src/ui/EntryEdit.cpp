#include "ui/EntryEdit.h"

#include "core/DisplayFormat.h"
#include "core/TextHelpers.h"
#include "core/WriteChecks.h"
#include "core/units/UnitAmount.h"
#include "ui/DigitsValidator.h"
#include "ui/MessageDlgRtl.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QTimer>

namespace {
// Leaving the window for a moment (another window, a context menu) is not leaving the box.
bool isPassingFocusChange(Qt::FocusReason reason)
{
    return reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason;
}

// How a box of that unit reads what is typed: in the chosen digits, never in tomans (a toman is
// a tenth of rials only).
DisplayFormat::Options unitOptions(const DisplayFormat::Options &options)
{
    DisplayFormat::Options unitOptions = options;
    unitOptions.tomans = false;
    return unitOptions;
}

} // namespace

EntryEdit::EntryEdit(QWidget *parent)
    : QLineEdit(parent), m_focusedColor(palette().color(QPalette::Base)),
      m_digitsValidator(new DigitsValidator(QString(), this))
{
    connect(m_digitsValidator, &DigitsValidator::tooManyDigits, this, [this] {
        if (m_refusalPending)
            return;
        m_refusalPending = true;
        // After the key press is handled: the box keeps what it held before.
        QTimer::singleShot(0, this, &EntryEdit::reportTooManyDigits);
    });
}

void EntryEdit::setDigitGrouping(bool on)
{
    m_digitGrouping = on;
    m_digitsValidator->setMaxDigits(on ? WriteChecks::AmountMaxDigits : 0);
    m_digitsValidator->setTomanPoint(on);
}

void EntryEdit::reportTooManyDigits()
{
    QApplication::beep();
    MessageDlgRtl(WriteChecks::AmountTooLongMessage, MsgKind::Error, MsgButton::Ok);
    m_refusalPending = false;
    setFocus(Qt::OtherFocusReason);
}

void EntryEdit::setOnlyDigits(bool on)
{
    m_onlyDigits = on;
    setValidator(on ? m_digitsValidator : nullptr);
}

void EntryEdit::setUnit(const std::optional<Unit> &unit)
{
    const std::optional<double> before = numericValue();
    // The rial's box is the box of every other amount: rials or tomans as chosen.
    m_unit = unit && unit->id != 0 ? unit : std::nullopt;
    m_digitsValidator->setUnitPoint(m_unit && m_unit->decimals > 0);
    if (before && !text().isEmpty())
        setAmount(*before);
}

std::optional<double> EntryEdit::numericValue() const
{
    if (!m_digitGrouping || text().isEmpty())
        return 0.0;
    bool ok = false;
    const DisplayFormat::Options options = DisplayFormat::current();
    const double value = DisplayFormat::typedAmount(text(), &ok, m_unit ? unitOptions(options) : options);
    if (!ok)
        return std::nullopt;
    return value;
}

QString EntryEdit::amountText(double amount) const
{
    if (!m_unit)
        return DisplayFormat::amount(amount);
    // Zero is an empty box, as for rials.
    return amount == 0 ? QString() : UnitAmount::number(amount, *m_unit);
}

void EntryEdit::setAmount(double rials)
{
    const QString shown = amountText(rials);
    if (m_entered)
        replaceText(DisplayFormat::bareNumber(shown));
    else
        showFormatted(shown);
}

void EntryEdit::showFormatted(const QString &text)
{
    if (text == this->text())
        return;
    // Without the validator for this one change: setText() runs it over the new text.
    const QValidator *typing = validator();
    setValidator(nullptr);
    setText(text);
    setValidator(typing);
}

void EntryEdit::redisplayAmount(const DisplayFormat::Options &before)
{
    if (!m_digitGrouping || text().isEmpty())
        return;
    bool ok = false;
    const double rials = DisplayFormat::typedAmount(text(), &ok, m_unit ? unitOptions(before) : before);
    if (ok)
        setAmount(rials);
}

void EntryEdit::setBackground(const QColor &color)
{
    QPalette colors = palette();
    colors.setColor(QPalette::Base, color);
    setPalette(colors);
}

void EntryEdit::replaceText(const QString &newText)
{
    // Only a real change goes through setText(), which also clears the undo history.
    if (newText != text())
        setText(newText);
}

void EntryEdit::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    if (m_entered)
        return;
    m_entered = true;
    m_colorBeforeFocus = palette().color(QPalette::Base);
    setBackground(m_focusedColor);
    if (m_digitGrouping && !text().isEmpty())
        replaceText(DisplayFormat::bareNumber(text()));
    if (!text().isEmpty())
        selectAll();
    emit entered();
}

void EntryEdit::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    if (!m_entered || isPassingFocusChange(event->reason()))
        return;
    m_entered = false;
    setBackground(m_colorBeforeFocus);
    if (m_trimOnExit)
        replaceText(text().trimmed());
    if (!text().isEmpty() && !m_addChar.isNull())
        replaceText(leftPad(m_addChar, text(), m_addCharCount));
    emit exited();
    if (m_digitGrouping && !text().isEmpty()) {
        // A text that is not a number stays as typed; numericValue() reports it when read.
        const std::optional<double> amount = numericValue();
        if (amount)
            showFormatted(amountText(*amount));
    }
}

void EntryEdit::postFocusNext()
{
    // Posted, so that the move happens after the key or click that asked for it is handled.
    QTimer::singleShot(0, this, [this] { focusNextChild(); });
}

void EntryEdit::keyPressEvent(QKeyEvent *event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (m_autoNext && enter) {
        // Swallowed here, so it never reaches a dialog's default button.
        event->accept();
        postFocusNext();
        return;
    }
    QLineEdit::keyPressEvent(event);
}
