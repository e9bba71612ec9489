#include "ui/CashSound.h"

// resources/sounds/kaching.wav was made with
//   sox -n -r 22050 -c 1 -b 16 kaching.wav synth 0.35 pluck E7 fade 0 0.35 0.3 vol 0.8
// (16-bit PCM: QSoundEffect cannot decode sox's default 32-bit samples).
CashSound::CashSound(QObject *parent) : QObject(parent)
{
    // Loading starts here, in the background, so the first play() does not wait for it.
    m_effect.setSource(QUrl(QStringLiteral("qrc:/sounds/kaching.wav")));
    m_effect.setVolume(1.0);
}

void CashSound::play()
{
    // A second transaction saved while the first sound still rings starts it afresh.
    m_effect.stop();
    m_effect.play();
}

void playCashSound(CashSound &sound)
{
    sound.play();
}
