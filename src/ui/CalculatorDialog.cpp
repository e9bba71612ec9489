/*
 * Shows a keypad and a read-only display over a CalculatorEngine, which holds the whole state of
 * the calculation. Button clicks and typed keys both end in a call on the engine followed by
 * refresh(), which copies the engine's text to the display. Confirming works out the pending
 * calculation first and closes the dialog only when the engine has no error.
 */
#include "ui/CalculatorDialog.h"

#include "core/AsciiDigits.h"
#include "ui/AppContext.h"
#include "ui/AppServices.h"
#include "ui/WindowActions.h"

#include <QAction>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

CalculatorDialog::CalculatorDialog(AppContext &context, QWidget *parent)
    : QDialog(parent), m_actionConfirm(addStandardAction(this, QStringLiteral("ActionConfirm"))),
      m_actionCancel(addStandardAction(this, QStringLiteral("ActionCancel"))), m_context(context),
      m_display(new QLineEdit(this))
{
    setObjectName(QStringLiteral("TCalculatorDlg"));
    setWindowTitle(QStringLiteral("ماشین حساب"));

    m_display->setObjectName(QStringLiteral("edtDisplay"));
    m_display->setReadOnly(true);
    m_display->setFocusPolicy(Qt::NoFocus);
    // Numbers read left to right, also in a right-to-left window.
    m_display->setLayoutDirection(Qt::LeftToRight);
    m_display->setAlignment(Qt::AlignRight | Qt::AlignAbsolute);
    QFont big = m_display->font();
    big.setPointSizeF(big.pointSizeF() * 1.5);
    m_display->setFont(big);

    using Op = CalculatorEngine::Operation;
    auto *keys = new QGridLayout;
    keys->addWidget(keyButton(QStringLiteral("btnClear"), QStringLiteral("C"), &CalculatorDialog::pressClear),
                    0, 0);
    keys->addWidget(
        keyButton(QStringLiteral("btnBackspace"), QStringLiteral("←"), &CalculatorDialog::pressBackspace), 0,
        1);
    keys->addWidget(operationButton(QStringLiteral("btnDivide"), QStringLiteral("÷"), Op::Divide), 0, 2);
    keys->addWidget(operationButton(QStringLiteral("btnMultiply"), QStringLiteral("×"), Op::Multiply), 0, 3);
    // Digits rise from the bottom row as on a usual keypad, below the row of C and the backspace.
    // Digit 1 goes to row 3, column 0; 5 to row 3 - 4 / 3 = 2, column 4 % 3 = 1; 9 to row 1,
    // column 2.
    for (int digit = 1; digit <= 9; ++digit)
        keys->addWidget(digitButton(digit), 3 - (digit - 1) / 3, (digit - 1) % 3);
    keys->addWidget(operationButton(QStringLiteral("btnSubtract"), QStringLiteral("−"), Op::Subtract), 1, 3);
    keys->addWidget(operationButton(QStringLiteral("btnAdd"), QStringLiteral("+"), Op::Add), 2, 3);
    keys->addWidget(
        keyButton(QStringLiteral("btnEquals"), QStringLiteral("="), &CalculatorDialog::pressEquals), 3, 3, 2,
        1);
    // Zero takes two columns of the last row and the point takes the third; the fourth is already
    // filled by the equals key, which spans rows 3 and 4.
    keys->addWidget(digitButton(0), 4, 0, 1, 2);
    keys->addWidget(keyButton(QStringLiteral("btnPoint"), QStringLiteral("."), &CalculatorDialog::pressPoint),
                    4, 2);

    // The keypad keeps the usual calculator order whatever the window's direction.
    auto *keypad = new QWidget(this);
    keypad->setLayoutDirection(Qt::LeftToRight);
    keypad->setLayout(keys);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(addActionButton(this, QStringLiteral("btnConfirm"), m_actionConfirm));
    buttons->addWidget(addActionButton(this, QStringLiteral("btnCancel"), m_actionCancel));
    buttons->addStretch();

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_display);
    layout->addWidget(keypad);
    layout->addLayout(buttons);
    // Ties the dialog to its layout's size hint, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(m_actionConfirm, &QAction::triggered, this, &CalculatorDialog::onConfirm);
    connect(m_actionCancel, &QAction::triggered, this, &QDialog::reject);
    // Shows the engine's starting state and sets the confirm action to match before any key is
    // pressed.
    refresh();
}

// press may be null: digitButton() and operationButton() pass null and connect a lambda of their
// own, because their handlers need an argument.
QPushButton *CalculatorDialog::keyButton(const QString &name, const QString &caption,
                                         void (CalculatorDialog::*press)())
{
    auto *button = new QPushButton(caption, this);
    button->setObjectName(name);
    // The keyboard stays with the dialog, which reads the keys itself.
    button->setFocusPolicy(Qt::NoFocus);
    // Push buttons in a dialog are auto-default unless told otherwise; this keeps a keypad key
    // from becoming the one that Enter presses.
    button->setAutoDefault(false);
    button->setMinimumSize(44, 34);
    if (press)
        connect(button, &QPushButton::clicked, this, press);
    return button;
}

QPushButton *CalculatorDialog::digitButton(int digit)
{
    QPushButton *button = keyButton(QStringLiteral("btnDigit%1").arg(digit), QString::number(digit), nullptr);
    // The digit is captured by value, as the parameter is gone by the time the button is clicked.
    connect(button, &QPushButton::clicked, this, [this, digit] {
        m_engine.inputDigit(digit);
        refresh();
    });
    return button;
}

QPushButton *CalculatorDialog::operationButton(const QString &name, const QString &caption,
                                               CalculatorEngine::Operation operation)
{
    QPushButton *button = keyButton(name, caption, nullptr);
    connect(button, &QPushButton::clicked, this, [this, operation] {
        m_engine.chooseOperation(operation);
        refresh();
    });
    return button;
}

void CalculatorDialog::setValue(double value)
{
    m_engine.setValue(value);
    refresh();
}

void CalculatorDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, for example when a minimised window is
    // restored. The actions need setting up only when the program itself shows the dialog.
    if (!event->spontaneous())
        m_context.services.setupFormActions(this);
}

// Has to follow each change of the engine, or the display and the confirm action would lag behind
// it. Confirm is disabled while the engine has an error.
void CalculatorDialog::refresh()
{
    m_display->setText(m_engine.display());
    m_actionConfirm->setEnabled(!m_engine.hasError());
}

void CalculatorDialog::pressEquals()
{
    m_engine.equals();
    refresh();
}

void CalculatorDialog::pressBackspace()
{
    m_engine.backspace();
    refresh();
}

void CalculatorDialog::pressClear()
{
    m_engine.clear();
    refresh();
}

void CalculatorDialog::pressPoint()
{
    m_engine.inputPoint();
    refresh();
}

void CalculatorDialog::onConfirm()
{
    // Finishes a calculation still pending, so that 2 + 3 confirmed without pressing = hands over
    // the result and not the last number typed.
    m_engine.equals();
    refresh();
    // Checked even though the confirm action is disabled on an error: equals() may have just
    // caused one, and the Enter key calls this method without going through the action. The dialog
    // then stays open with the engine's display.
    if (!m_engine.hasError())
        accept();
}

void CalculatorDialog::keyPressEvent(QKeyEvent *event)
{
    using Op = CalculatorEngine::Operation;
    // These keys are told by key code, since the text they carry is a control character that the
    // second switch would not recognise.
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        onConfirm();
        return;
    case Qt::Key_Backspace:
        pressBackspace();
        return;
    case Qt::Key_Delete:
        pressClear();
        return;
    default:
        break;
    }

    const QString text = asciiDigits(event->text());
    // Keys that give no single character, such as the arrows or Shift alone, are left to the
    // dialog.
    if (text.size() != 1) {
        QDialog::keyPressEvent(event);
        return;
    }
    const QChar ch = text.at(0);
    // isDigit() is true for the decimal digits of every script; the limit of 128 leaves just 0 to
    // 9, whose digitValue() is what the engine is given.
    if (ch.isDigit() && ch.unicode() < 128) {
        m_engine.inputDigit(ch.digitValue());
        refresh();
        return;
    }
    // Subtract, multiply and divide accept both the keyboard's ASCII character and the sign
    // printed on the button, so a typed * and × do the same.
    switch (ch.unicode()) {
    case u'+':
        m_engine.chooseOperation(Op::Add);
        break;
    case u'-':
    case u'−':
        m_engine.chooseOperation(Op::Subtract);
        break;
    case u'*':
    case u'×':
        m_engine.chooseOperation(Op::Multiply);
        break;
    case u'/':
    case u'÷':
        m_engine.chooseOperation(Op::Divide);
        break;
    case u'.':
    case u'٫': // the Persian decimal separator
        m_engine.inputPoint();
        break;
    case u'=':
        m_engine.equals();
        break;
    case u'c':
    case u'C':
        m_engine.clear();
        break;
    default:
        // Escape arrives here if no shortcut has taken it, as its text is one control character,
        // and QDialog rejects the dialog on it. The return skips refresh() because the engine has
        // not changed.
        QDialog::keyPressEvent(event);
        return;
    }
    refresh();
}
