#include "forms/startup/SplashScreen.h"

#include "ui/ProductTitle.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {
// The picture's own size; the progress bar runs under it, as wide.
constexpr QSize PictureSize(423, 224);
constexpr int ProgressBarHeight = 11;
// Shown when the picture is missing from the resources: the picture's dark blue.
constexpr QColor FallbackBackground(0x1F, 0x4E, 0x79);
// The title, centred in a band across the lower half of the picture.
constexpr int TitlePixelSize = 24;
constexpr int TitleBandTop = 120;
constexpr int TitleBandHeight = 60;
// The bar fills by one step each 10 ms: a hundred steps, about a second in all.
constexpr int ProgressSteps = 100;
constexpr int ProgressTickMs = 10;

// The background ships as a picture; the Persian title is drawn over it here so that it is
// shaped by the same text engine as the rest of the program.
QPixmap splashPicture()
{
    QPixmap picture(u":/pictures/splash.png"_s);
    if (picture.isNull()) {
        picture = QPixmap(PictureSize);
        picture.fill(FallbackBackground);
    }
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::TextAntialiasing);
    QFont font(u"Noto Sans Arabic"_s);
    font.setPixelSize(TitlePixelSize);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(QRect(0, TitleBandTop, picture.width(), TitleBandHeight), Qt::AlignCenter,
                     productTitle());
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
    picture->setFixedSize(PictureSize);
    layout->addWidget(picture);
    m_progress = new QProgressBar(this);
    m_progress->setObjectName(u"ProgressBar1"_s);
    m_progress->setFixedHeight(ProgressBarHeight);
    m_progress->setTextVisible(false);
    m_progress->setRange(0, ProgressSteps);
    m_progress->setValue(0);
    layout->addWidget(m_progress);
    setFixedSize(PictureSize.width(), PictureSize.height() + ProgressBarHeight);

    m_progressTimer.setInterval(ProgressTickMs);
    connect(&m_progressTimer, &QTimer::timeout, this, &SplashScreen::advanceProgress);
}

void SplashScreen::showNow()
{
    m_shownFor.start();
    m_progressTimer.start();
    show();
    raise();
    // Painted now: the work that follows holds the event loop until it is done.
    repaint();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

bool SplashScreen::full() const
{
    return m_progress->value() >= m_progress->maximum();
}

void SplashScreen::waitUntilFull()
{
    advanceProgress();
    if (full())
        return;
    QEventLoop waiting;
    m_waiting = &waiting;
    waiting.exec(QEventLoop::ExcludeUserInputEvents);
    m_waiting = nullptr;
}

void SplashScreen::advanceProgress()
{
    m_progress->setValue(int(std::min<qint64>(ProgressSteps, m_shownFor.elapsed() / ProgressTickMs)));
    if (!full())
        return;
    m_progressTimer.stop();
    if (m_waiting)
        m_waiting->quit();
}
