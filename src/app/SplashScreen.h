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
    void Timer1Timer();

    QProgressBar *m_progress = nullptr;
    QTimer m_timer;
};
