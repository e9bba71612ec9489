#pragma once

#include <QObject>
#include <QSoundEffect>

// The short "ka-ching" the ledger plays after a new transaction is saved. The main window owns
// one and hands it to the ledger. The sound is compiled into the program, so there is no file to
// go missing; without a sound device it simply stays silent. Tests give the windows a sound that
// records its plays instead (play() is virtual for that).
class CashSound : public QObject
{
    Q_OBJECT

public:
    explicit CashSound(QObject *parent = nullptr);

    // Starts the sound from the beginning and returns at once; it never fails.
    virtual void play();

    // The sound has been read and decoded (it loads in the background after construction).
    bool isLoaded() const { return m_effect.isLoaded(); }

private:
    QSoundEffect m_effect;
};

// Plays the cash sound; errors (no sound device) are ignored.
void playCashSound(CashSound &sound);
