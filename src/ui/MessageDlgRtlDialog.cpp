#include "ui/MessageDlgRtlDialog.h"

#include "ui/MessageDlgRtl.h"

#include <QAbstractButton>
#include <QKeyEvent>

MessageDlgRtlDialog::MessageDlgRtlDialog(QWidget *parent) : QDialog(parent) {}

void MessageDlgRtlDialog::reject()
{
    // Reached from the close box (Esc is taken in keyPressEvent): the box answers Cancel.
    done(int(MsgResult::Cancel));
}

void MessageDlgRtlDialog::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        if (m_cancelButton)
            m_cancelButton->click();
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
