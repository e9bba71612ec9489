#include "app/QtTranslation.h"

#include <QApplication>
#include <QTest>

using namespace Qt::StringLiterals;

// Qt's own dialogs speak Persian once its translation is loaded at start-up (the package
// qt6-translations-l10n of scripts/packages.txt installs it).
class tst_QtTranslation : public QObject
{
    Q_OBJECT

private slots:
    void standardDialogsSpeakPersian();
};

void tst_QtTranslation::standardDialogsSpeakPersian()
{
    QCOMPARE(QCoreApplication::translate("QFileDialog", "Look in:"), u"Look in:"_s);
    QVERIFY(installQtPersianTranslation(*QCoreApplication::instance()));
    const QString lookIn = QCoreApplication::translate("QFileDialog", "Look in:");
    QVERIFY2(lookIn != u"Look in:"_s, qPrintable(lookIn));
    QVERIFY(lookIn.front().script() == QChar::Script_Arabic);
}

QTEST_MAIN(tst_QtTranslation)
#include "tst_qttranslation.moc"
