/*
 * Shows the start-up picture with the program's title over a progress bar that a timer drives. The
 * constructor builds the fixed layout and starts the timer, whose ticks arrive once an event loop
 * runs. The tick that fills the bar stops the timer and accepts the dialog, so exec() returns
 * without any action by the user.
 */
#include "app/SplashScreen.h"

#include "app/MainWindow.h"

#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {
// The background ships as a picture; the Persian title is drawn over it here so that it is
// shaped by the same text engine as the rest of the program.
QPixmap splashPicture()
{
    QPixmap picture(u":/pictures/splash.png"_s);
    // A null pixmap cannot be painted on, so a plain one of the label's size takes the place of a
    // picture that did not load.
    if (picture.isNull()) {
        picture = QPixmap(423, 224);
        picture.fill(QColor(0x1F, 0x4E, 0x79));
    }
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::TextAntialiasing);
    QFont font(u"Noto Sans Arabic"_s);
    font.setPixelSize(24);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(QRect(0, 120, picture.width(), 60), Qt::AlignCenter, MainWindow::productTitle());
    return picture;
}
} // namespace

SplashScreen::SplashScreen(QWidget *parent) : QDialog(parent, Qt::SplashScreen | Qt::FramelessWindowHint)
{
    setObjectName(u"frmSplash"_s);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto *picture = new QLabel(this);
    picture->setPixmap(splashPicture());
    picture->setFixedSize(423, 224);
    layout->addWidget(picture);
    m_progress = new QProgressBar(this);
    m_progress->setObjectName(u"ProgressBar1"_s);
    m_progress->setFixedHeight(11);
    m_progress->setTextVisible(false);
    m_progress->setRange(0, 100);
    m_progress->setValue(0);
    layout->addWidget(m_progress);
    // The 224-pixel picture and the 11-pixel bar add up to 235, as margins and spacing are zero.
    setFixedSize(423, 235);

    m_progressTimer.setInterval(10);
    connect(&m_progressTimer, &QTimer::timeout, this, &SplashScreen::advanceProgress);
    m_progressTimer.start();
}

void SplashScreen::advanceProgress()
{
    m_progress->setValue(m_progress->value() + 1);
    if (m_progress->value() >= 100) {
        m_progressTimer.stop();
        accept();
    }
}
