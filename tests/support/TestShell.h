#pragma once

#include "TestEnv.h"
#include "db/Database.h"
#include "ui/AppContext.h"
#include "ui/AppServices.h"
#include "ui/CashSound.h"
#include "ui/ErrorReporter.h"
#include "ui/Preferences.h"

#include <QString>

class QWidget;

// The cash sound of a test: counts its plays instead of sounding.
class RecordingCashSound : public CashSound
{
public:
    void play() override { ++m_plays; }
    int plays() const { return m_plays; }

private:
    int m_plays = 0;
};

// Whether the shell opens the database itself or leaves that to the window under test (the
// main window opens it in its own start-up).
enum class OpenDatabase
{
    Yes,
    No
};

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
    RecordingCashSound cashSound;
    AppContext context{db, services, errorReporter, preferences, &cashSound};
};

// Types text as key presses, one character at a time (QTest::keyClicks cannot send Persian).
void typeText(QWidget *widget, const QString &text);

// Shows the window and makes it the active one. Under a bare X server without a window manager
// a new window is not activated by itself (the offscreen platform activates at once), so the
// test asks for it. False when it did not become active.
bool showActive(QWidget *window);

// The program's look: right to left, in the one font that has Persian letters.
void setUpApplicationLook(int pointSize = 9);
