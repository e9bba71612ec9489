/*
 * Shows a fixed text and a running count while its owner does long work on the same thread. The
 * owner shows the window, calls showProgress() from the work's callback and hides the window at
 * the end. The close event and the Esc key are both swallowed, so the user has no way to dismiss
 * it from there.
 */
#include "forms/backup/ProcessWindow.h"

#include "core/DisplayFormat.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

// CustomizeWindowHint drops the default title bar buttons; the title hint then brings back the
// caption alone, without a close box.
ProcessWindow::ProcessWindow(const QString &caption, const QString &text, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint),
      m_textLabel(new QLabel(text, this)), m_progressLabel(new QLabel(this))
{
    setObjectName(QStringLiteral("frmProcess"));
    setWindowTitle(caption);
    m_textLabel->setObjectName(QStringLiteral("Label1"));
    m_textLabel->setAlignment(Qt::AlignCenter);
    m_textLabel->setWordWrap(true);
    m_progressLabel->setObjectName(QStringLiteral("lblProgress"));
    m_progressLabel->setAlignment(Qt::AlignCenter);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_textLabel);
    layout->addWidget(m_progressLabel);
    setFixedSize(320, 110);
}

void ProcessWindow::showProgress(qint64 done, qint64 total)
{
    m_progressLabel->setText(DisplayFormat::digits(QStringLiteral("%1 از %2").arg(done).arg(total)));
    // update() would wait for the event loop, which the running work may hold up; repaint() draws
    // now.
    m_progressLabel->repaint();
}

QString ProcessWindow::progressText() const
{
    return m_progressLabel->text();
}

void ProcessWindow::closeEvent(QCloseEvent *event)
{
    // Alt+F4 and the window manager's close: ignored while the work runs; the owner deletes it.
    event->ignore();
}

// QDialog turns Esc into reject(), which would dismiss the window in the middle of the work, so
// the key stops here. Other keys keep their usual handling.
void ProcessWindow::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
