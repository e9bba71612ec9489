/*
 * Shows a choice on a button and runs the steps around picking and clearing it. The base keeps
 * only captions; the choice itself lives in the subclass, which changes it in pick() and forget().
 * Actions of the user end in choiceChanged(), while clear() called by a window stays silent.
 */
#include "ui/ChooserBase.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>

ChooserBase::ChooserBase(AppContext &context, const QString &chooseName, const QString &clearName,
                         const QString &noneCaption, QWidget *parent)
    : QWidget(parent), m_context(context), m_noneCaption(noneCaption),
      m_chooseButton(new QPushButton(noneCaption, this))
{
    m_chooseButton->setObjectName(chooseName);
    m_chooseButton->setAutoDefault(false);
    m_chooseButton->installEventFilter(this);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_chooseButton, 1);
    setFocusProxy(m_chooseButton);
    connect(m_chooseButton, &QPushButton::clicked, this, &ChooserBase::choose);
    // Without a name m_clearButton stays null, which also turns the Delete key off in
    // eventFilter().
    if (clearName.isEmpty())
        return;
    // Delete clears from the keyboard, so the small button stays out of the Tab order.
    m_clearButton = new QToolButton(this);
    m_clearButton->setObjectName(clearName);
    m_clearButton->setIcon(style()->standardIcon(QStyle::SP_LineEditClearButton));
    m_clearButton->setAutoRaise(true);
    m_clearButton->setToolTip(QStringLiteral("پاک کردن"));
    m_clearButton->setFocusPolicy(Qt::NoFocus);
    layout->addWidget(m_clearButton);
    connect(m_clearButton, &QToolButton::clicked, this, &ChooserBase::clearByUser);
}

void ChooserBase::clear()
{
    forget();
    showChoice(QString());
}

void ChooserBase::setNoneCaption(const QString &caption)
{
    // Kept for later even while a choice is shown; the button's text changes only if it shows the
    // none caption now.
    m_noneCaption = caption;
    if (m_showsNone)
        m_chooseButton->setText(caption);
}

void ChooserBase::showChoice(const QString &caption)
{
    m_showsNone = caption.isEmpty();
    m_chooseButton->setText(m_showsNone ? m_noneCaption : caption);
}

bool ChooserBase::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_chooseButton && m_clearButton && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent *>(event)->key() == Qt::Key_Delete) {
        clearByUser();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void ChooserBase::choose()
{
    // A cancelled picker leaves caption and focus alone and sends no signal.
    if (!pick())
        return;
    // The focus moves before the signal, so a receiver that sets the focus itself has the last
    // word.
    if (m_movesFocusOn)
        moveFocusOn();
    emit choiceChanged();
}

void ChooserBase::clearByUser()
{
    clear();
    emit choiceChanged();
}

// The next control that Tab would reach from the button.
void ChooserBase::moveFocusOn()
{
    // The focus chain is a ring, so the walk ends back at the button; if no other control
    // qualifies, the focus stays put.
    for (QWidget *next = m_chooseButton->nextInFocusChain(); next != m_chooseButton;
         next = next->nextInFocusChain()) {
        if ((next->focusPolicy() & Qt::TabFocus) && next->isVisible() && next->isEnabled()) {
            next->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}
