#pragma once

#include <QDialog>
#include <QTimer>

class QProgressBar;

// The borderless start-up picture over a progress bar that fills in about a second.
class SplashScreen : public QDialog
{
    Q_OBJECT

public:
    explicit SplashScreen(QWidget *parent = nullptr);

private:
    // One step of the bar each tick; the splash closes itself when the bar is full.
    void advanceProgress();

    QProgressBar *m_progress = nullptr;
    QTimer m_progressTimer;
};
