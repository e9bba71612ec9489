/*
 * Shows a small modal window during a fetch and turns both the button and Esc into a single
 * cancelRequested signal, leaving it to the receiver to stop the work.
 */
#include "forms/news/FeedFetchProgress.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

// With CustomizeWindowHint only the hints named here apply, so the title bar is asked for without
// a close button.
FeedFetchProgress::FeedFetchProgress(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      m_textLabel(new QLabel(WaitText, this)), m_cancelButton(new QPushButton(QStringLiteral("انصراف"), this))
{
    setObjectName(QStringLiteral("frmFeedProgress"));
    setWindowTitle(QStringLiteral("دریافت خبرنامه‌های جدید"));
    setLayoutDirection(Qt::RightToLeft);
    // The fetch waits in an event loop of its own: nothing else may start meanwhile.
    setWindowModality(Qt::ApplicationModal);
    m_textLabel->setObjectName(QStringLiteral("Label1"));
    m_textLabel->setAlignment(Qt::AlignCenter);
    m_textLabel->setWordWrap(true);
    m_cancelButton->setObjectName(QStringLiteral("btnCancel"));
    connect(m_cancelButton, &QPushButton::clicked, this, [this] {
        // Disabled before the signal goes out, so a second click cannot ask again.
        m_cancelButton->setEnabled(false);
        emit cancelRequested();
    });
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_textLabel);
    layout->addWidget(m_cancelButton, 0, Qt::AlignHCenter);
    setFixedSize(340, 120);
}

// Refuses close requests that come without the button, such as Alt+F4.
void FeedFetchProgress::closeEvent(QCloseEvent *event)
{
    event->ignore();
}

// QDialog would reject the dialog on Esc and hide it during the fetch. A click on a disabled
// button does nothing, so repeated Esc is harmless.
void FeedFetchProgress::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        m_cancelButton->click();
        return;
    }
    QDialog::keyPressEvent(event);
}
