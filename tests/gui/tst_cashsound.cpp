#include "ui/CashSound.h"

#include <QFile>
#include <QSignalSpy>
#include <QTest>
#include <QtEndian>

class tst_CashSound : public QObject
{
    Q_OBJECT

private slots:
    void soundIsSixteenBitPcm();
    void playsWithoutFailing();
};

// QSoundEffect decodes only plain PCM; sox writes 32-bit samples unless told otherwise.
void tst_CashSound::soundIsSixteenBitPcm()
{
    QFile file(QStringLiteral(":/sounds/kaching.wav"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray header = file.read(44);
    QCOMPARE(header.size(), 44);
    QCOMPARE(header.mid(0, 4), QByteArray("RIFF"));
    QCOMPARE(header.mid(8, 8), QByteArray("WAVEfmt "));
    QCOMPARE(qFromLittleEndian<quint16>(header.constData() + 20), quint16(1));  // PCM
    QCOMPARE(qFromLittleEndian<quint16>(header.constData() + 34), quint16(16)); // bits per sample
    const quint32 rate = qFromLittleEndian<quint32>(header.constData() + 24);
    const quint32 bytesPerSecond = qFromLittleEndian<quint32>(header.constData() + 28);
    // Short: well under a second of sound.
    QVERIFY(file.size() - 44 < bytesPerSecond);
    QVERIFY(rate >= 8000);
}

void tst_CashSound::playsWithoutFailing()
{
    CashSound sound;
    // Decoding happens whether or not a sound device is there.
    QTRY_VERIFY(sound.isLoaded());
    // Playing twice in a row, the second cutting the first short, returns and raises nothing.
    playCashSound(sound);
    playCashSound(sound);
    QVERIFY(sound.isLoaded());
}

QTEST_MAIN(tst_CashSound)
#include "tst_cashsound.moc"
