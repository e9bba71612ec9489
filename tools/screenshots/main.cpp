// kvr-screenshots FOLDER: a picture of every window of the program over a small Persian
// household, for the documentation. It makes its own data folder and settings store in a
// temporary folder, so the user's data is never read or touched. Run it offscreen
// (scripts/make-screenshots.sh). The numbers are drawn as the program's default display choice
// (Persian digits, rials) unless the words latin, persian, rials or tomans after the folder say
// otherwise; skin=N draws them in the skin at place N of the settings window's list.
#include "Household.h"
#include "ShotCamera.h"
#include "WindowTour.h"

#include "app/KvrApplication.h"
#include "app/MainWindow.h"
#include "app/QtTranslation.h"
#include "calendar/Clock.h"
#include "core/DataFolder.h"
#include "core/DisplayFormat.h"
#include "core/InstanceLock.h"
#include "core/Settings.h"
#include "db/Database.h"
#include "db/DbError.h"
#include "ui/AppServices.h"
#include "ui/ErrorReporter.h"
#include "ui/FocusFrameStyle.h"
#include "ui/MessageDlgRtl.h"
#include "ui/Preferences.h"
#include "ui/skins/SkinCatalogue.h"

#include <QDir>
#include <QFont>
#include <QIcon>
#include <QLocale>
#include <QSettings>
#include <QTemporaryDir>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

// KVR_DATA_DIR and the settings store point into the folder before anything reads them.
void useDataFolder(const QTemporaryDir &folder)
{
    qputenv("KVR_DATA_DIR", folder.path().toUtf8());
    const QString settings = folder.filePath(u"settings"_s);
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings);
}

// The look of src/app/main.cpp.
void setUpLook(KvrApplication &app)
{
    installQtPersianTranslation(app);
    KvrApplication::setLayoutDirection(Qt::RightToLeft);
    KvrApplication::setFont(QFont(u"Noto Sans Arabic"_s, 9));
    KvrApplication::setWindowIcon(QIcon(u":/pictures/icon.png"_s));
    KvrApplication::setStyle(new FocusFrameStyle);
}

void printList(const char *heading, const QStringList &lines)
{
    for (const QString &line : lines)
        std::fprintf(stderr, "%s: %s\n", heading, qPrintable(line));
}

} // namespace

int main(int argc, char **argv)
{
    QLocale::setDefault(QLocale(QLocale::Persian, QLocale::Iran));
    KvrApplication app(argc, argv);
    QStringList arguments = KvrApplication::arguments();
    DisplayFormat::Options display{true, false};
    int skin = SkinCatalogue::DefaultIndex;
    for (const QString &choice : arguments.mid(2)) {
        bool isSkin = false;
        if (choice.startsWith(u"skin="_s))
            skin = choice.mid(5).toInt(&isSkin);
        if (isSkin && skin >= 0 && skin < SkinCatalogue::ChoiceCount)
            continue;
        if (choice == u"latin"_s || choice == u"persian"_s)
            display.persianDigits = choice == u"persian"_s;
        else if (choice == u"rials"_s || choice == u"tomans"_s)
            display.tomans = choice == u"tomans"_s;
        else
            arguments.clear();
    }
    if (arguments.size() < 2) {
        std::fprintf(stderr, "usage: kvr-screenshots FOLDER [latin|persian] [rials|tomans] [skin=N]\n");
        return 2;
    }
    const QString outFolder = QDir(arguments.at(1)).absolutePath();
    if (!QDir().mkpath(outFolder)) {
        std::fprintf(stderr, "cannot make %s\n", qPrintable(outFolder));
        return 1;
    }
    QTemporaryDir dataDir;
    if (!dataDir.isValid()) {
        std::fprintf(stderr, "cannot make a temporary data folder\n");
        return 1;
    }
    setApplicationIdentity();
    useDataFolder(dataDir);
    setUpLook(app);
    // Every "today" of the windows is the household's day, so the pictures come out the same.
    Clock::setFixedNow(Household::today());

    ErrorReporter errorReporter;
    errorReporter.setExceptionBeep(false);
    Database db;
    AppServices services;
    Preferences preferences;
    AppContext context{db, services, errorReporter, preferences, nullptr};
    InstanceLock lock(dataFolder());

    DisplayFormat::setCurrent(display);
    MainWindow mainWindow(context, lock);
    setMessageDlgMainWindow(&mainWindow);
    Household home;
    try {
        if (mainWindow.startUp() != MainWindow::StartResult::Ready) {
            std::fprintf(stderr, "the database could not be opened\n");
            return 1;
        }
        home = Household::fill(db);
    } catch (const DbError &error) {
        std::fprintf(stderr, "filling the household failed: %s\n", qPrintable(error.message()));
        return 1;
    }
    Settings::setValue(Settings::Key::DefaultAccount, home.bankId);
    SkinCatalogue::apply(skin);
    mainWindow.resize(1100, 700);

    ShotCamera camera(outFolder);
    mainWindow.show();
    takeWindowTour(camera, context, mainWindow, home);

    printList("wrote", camera.written());
    printList("closed an unexpected modal window", camera.surprises());
    printList("no picture", camera.failures());
    return camera.failures().isEmpty() && camera.surprises().isEmpty() ? 0 : 1;
}
