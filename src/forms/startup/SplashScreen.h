#pragma once

#include <QDialog>
#include <QElapsedTimer>
#include <QTimer>

class QEventLoop;

class QProgressBar;

// The borderless start-up picture over a progress bar that fills in about a second. The program's
// start-up work runs while it shows, and it stays up until the window after it is on screen, so
// that there is never a moment without a window of the program.
class SplashScreen : public QDialog
{
    Q_OBJECT

public:
    explicit SplashScreen(QWidget *parent = nullptr);

    // Shows the splash and has it painted before the caller goes on with its work.
    void showNow();

    // Returns once the bar is full (at once if the work under the splash took longer); the
    // splash stays on screen for the caller to close.
    void waitUntilFull();

private:
    // The bar follows the time since the splash showed, so that work which held up the ticks
    // does not lengthen the splash.
    void advanceProgress();
    bool full() const;

    QProgressBar *m_progress = nullptr;
    QTimer m_progressTimer;
    QElapsedTimer m_shownFor;
    QEventLoop *m_waiting = nullptr;
};
