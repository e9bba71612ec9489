#pragma once

#include <QObject>
#include <QSoundEffect>

// The short two-note chime of the alert window, the reminders' own sound beside the ledger's
// cash sound. It is compiled into the program, so no file can go missing; without a sound device
// it stays silent.
class ReminderSound : public QObject
{
    Q_OBJECT

public:
    explicit ReminderSound(QObject *parent = nullptr);

    // Starts the chime from the beginning and returns at once; it never fails.
    void play();

    // The sound has been read and decoded (it loads in the background after construction).
    bool isLoaded() const { return m_effect.isLoaded(); }
    // How often play() was called: the alert window's tests check that it chimed.
    int playCount() const { return m_playCount; }

private:
    QSoundEffect m_effect;
    int m_playCount = 0;
};
