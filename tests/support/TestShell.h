#pragma once

#include "TestEnv.h"
#include "db/Database.h"
#include "ui/AppContext.h"
#include "ui/Preferences.h"
#include "ui/AppServices.h"
#include "ui/ErrorReporter.h"

#include <QString>

class QWidget;

// Whether the shell opens the database itself or leaves that to the window under test (the
// main window opens it in its own start-up).
enum class OpenDatabase { Yes, No };

// The pieces main() owns around the windows, over a fresh data folder. The folder comes first
// so that KVR_DATA_DIR and the settings store are in place before anything reads them.
struct TestShell
{
    explicit TestShell(OpenDatabase open = OpenDatabase::Yes);

    TestEnv env;
    Database db;
    AppServices services;
    ErrorReporter errorReporter;
    Preferences preferences;
    AppContext context{db, services, errorReporter, preferences};
};

// Types text as key presses, one character at a time (QTest::keyClicks cannot send Persian).
void typeText(QWidget *widget, const QString &text);

// The program's look: right to left, in the one font that has Persian letters.
void setUpApplicationLook(int pointSize = 9);
