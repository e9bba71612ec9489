#pragma once

#include "TestEnv.h"
#include "db/Database.h"
#include "ui/AppContext.h"
#include "ui/MessageDlgRtl.h"
#include "ui/Preferences.h"
#include "ui/TMyGlobalClass.h"
#include "ui/TMyHandleException.h"

#include <QApplication>
#include <QFont>
#include <QTest>
#include <QWidget>

// What the reference windows need around them in a GUI test: a fresh data folder and database
// and the shared pieces the main window would own. Build one per test function.
struct ReferenceGuiFixture
{
    ReferenceGuiFixture()
    {
        env.openDatabase(db);
        MessageDlgRtlSeam::reset();
    }
    ~ReferenceGuiFixture() { MessageDlgRtlSeam::reset(); }

    // The program's look: right to left, in the one font that has Persian letters.
    static void setUpApplication()
    {
        QApplication::setLayoutDirection(Qt::RightToLeft);
        QApplication::setFont(QFont(QStringLiteral("Noto Sans Arabic"), 10));
    }

    TestEnv env;
    Database db;
    TMyGlobalClass globalClass;
    TMyHandleException exceptionHandler;
    Preferences preferences;
    AppContext context{db, globalClass, exceptionHandler, preferences};
};

// Types text as key presses, one character at a time (QTest::keyClicks cannot send Persian).
inline void typeText(QWidget *widget, const QString &text)
{
    for (const QChar ch : text)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(ch), Qt::NoModifier);
}
