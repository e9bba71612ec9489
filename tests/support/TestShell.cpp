#include "TestShell.h"

#include "ui/EnterPressesButton.h"

#include <QApplication>
#include <QFont>
#include <QLocale>
#include <QTest>
#include <QWidget>

TestShell::TestShell(OpenDatabase open)
{
    if (open == OpenDatabase::Yes)
        env.openDatabase(db);
    // Errors under test are expected: no beep for each one.
    errorReporter.setExceptionBeep(false);
    // As the program's application object does.
    EnterPressesButton::installOn(QCoreApplication::instance());
}

void typeText(QWidget *widget, const QString &text)
{
    for (const QChar ch : text)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(ch), Qt::NoModifier);
}

bool showActive(QWidget *window)
{
    window->show();
    window->activateWindow();
    return QTest::qWaitForWindowActive(window);
}

void setUpApplicationLook(int pointSize)
{
    // The program's own default locale, whatever the machine's.
    QLocale::setDefault(QLocale(QLocale::Persian, QLocale::Iran));
    QApplication::setLayoutDirection(Qt::RightToLeft);
    QApplication::setFont(QFont(QStringLiteral("Noto Sans Arabic"), pointSize));
}
