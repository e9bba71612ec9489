#include "forms/reminders/ReminderSound.h"

// resources/sounds/reminder.wav was made with
//   sox -n -r 22050 -c 1 -b 16 r1.wav synth 0.22 sine 988 fade q 0.01 0.22 0.08 vol 0.6
//   sox -n -r 22050 -c 1 -b 16 r2.wav synth 0.38 sine 1319 fade q 0.01 0.38 0.25 vol 0.6
//   sox r1.wav r2.wav reminder.wav
// (16-bit PCM: QSoundEffect cannot decode sox's default 32-bit samples).
ReminderSound::ReminderSound(QObject *parent) : QObject(parent)
{
    // Loading starts here, in the background, so that the window does not wait for it.
    m_effect.setSource(QUrl(QStringLiteral("qrc:/sounds/reminder.wav")));
    m_effect.setVolume(1.0);
}

void ReminderSound::play()
{
    ++m_playCount;
    m_effect.stop();
    m_effect.play();
}
