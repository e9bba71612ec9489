#include "ui/HelpKeyFilter.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

void HelpKeyFilter::installOn(QCoreApplication *application, Opener opener)
{
    auto *filter = application->findChild<HelpKeyFilter *>(QString(), Qt::FindDirectChildrenOnly);
    if (!filter) {
        filter = new HelpKeyFilter(application);
        application->installEventFilter(filter);
    }
    filter->m_opener = std::move(opener);
}

bool HelpKeyFilter::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    if (key->key() != Qt::Key_F1 || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    auto *widget = qobject_cast<QWidget *>(watched);
    if (!widget)
        return false;
    // Swallowed here, at its first receiver: a key nobody takes travels up to the parents, and
    // each step would open the help again.
    if (!key->isAutoRepeat() && m_opener)
        m_opener(widget->window());
    return true;
}
