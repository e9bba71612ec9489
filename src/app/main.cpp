#include "app/KvrApplication.h"
#include "app/MainWindow.h"
#include "app/QtTranslation.h"
#include "core/DataFolder.h"
#include "core/DisplaySettings.h"
#include "core/InstanceLock.h"
#include "core/security/PrivateDataFolder.h"
#include "db/Database.h"
#include "db/DbError.h"
#include "forms/security/StartupPassword.h"
#include "forms/startup/SplashScreen.h"
#include "ui/AppServices.h"
#include "ui/CashSound.h"
#include "ui/ErrorReporter.h"
#include "ui/FocusFrameStyle.h"
#include "ui/MessageDlgRtl.h"
#include "ui/Preferences.h"
#include "ui/skins/SkinCatalogue.h"

#include <QFont>
#include <QIcon>
#include <QLocale>

using namespace Qt::StringLiterals;

int main(int argc, char **argv)
{
    // Persian is the default locale of every window; dates are Solar Hijri texts made by the
    // calendar library, never by the locale.
    QLocale::setDefault(QLocale(QLocale::Persian, QLocale::Iran));
    KvrApplication app(argc, argv);
    setApplicationIdentity();
    // The data folder and every file the program makes in it are the user's alone.
    keepDataFolderPrivate();
    // Lets a desktop match the window to its menu entry.
    KvrApplication::setDesktopFileName(u"com.norvale.kelvaro"_s);
    installQtPersianTranslation(app);
    KvrApplication::setLayoutDirection(Qt::RightToLeft);
    // There is no Tahoma here: Noto Sans Arabic shapes Persian best at window sizes.
    KvrApplication::setFont(QFont(u"Noto Sans Arabic"_s, 9));
    KvrApplication::setWindowIcon(QIcon(u":/pictures/icon.png"_s));
    // The focused control stands out whatever the desktop's style.
    KvrApplication::setStyle(new FocusFrameStyle);

    // Creating the handler installs it for the exceptions that no window catches.
    ErrorReporter errorReporter;
    errorReporter.setExceptionBeep(false);

    Database db;
    AppServices services;
    Preferences preferences;
    CashSound cashSound;
    AppContext context{db, services, errorReporter, preferences, &cashSound};
    InstanceLock lock(dataFolder());

    // Before the first window fills its grids.
    DisplayFormat::setCurrent(storedDisplayOptions());

    // The window is made, the database opened and its balance totals checked (built, the first
    // time a file of an older version opens) while the splash shows; the splash goes only once the
    // next window is up.
    SplashScreen splash;
    splash.showNow();
    MainWindow mainWindow(context, lock);
    setMessageDlgMainWindow(&mainWindow);
    MainWindow::StartResult started;
    try {
        started = mainWindow.startUp();
    } catch (const DbError &) {
        splash.close();
        errorReporter.reportError();
        return 1;
    }
    splash.waitUntilFull();
    // The stored skin, then the start-up password (cancelling it ends the program before any
    // window shows), then the notice of an error log.
    SkinCatalogue::applyStored();
    if (started == MainWindow::StartResult::Ready) {
        if (!passStartupPassword(context))
            return 0;
        mainWindow.showErrorLogNotice();
    }
    mainWindow.show();
    // The first frame of the window (the first ledger, drawn from totals already complete) is
    // on screen before the splash leaves it.
    mainWindow.repaint();
    splash.close();
    if (mainWindow.mustEnd())
        return 1;
    return app.exec();
}
