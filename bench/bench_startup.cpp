// Start-up to a shown main window on an empty database, after the splash: creating the
// window, opening (and, the first time, creating) the database, the first show.
// Run: QT_QPA_PLATFORM=offscreen build/bench/bench_startup
#include "app/MainWindow.h"
#include "core/DataFolder.h"
#include "core/InstanceLock.h"
#include "db/Database.h"
#include "ui/AppServices.h"
#include "ui/ErrorReporter.h"
#include "ui/Preferences.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdio>

using namespace Qt::StringLiterals;

namespace {
double startOnce()
{
    QElapsedTimer timer;
    timer.start();
    Database db;
    AppServices services;
    ErrorReporter errorReporter;
    Preferences preferences;
    AppContext context{db, services, errorReporter, preferences};
    InstanceLock lock(dataFolder());
    MainWindow window(context, lock);
    window.startUp();
    window.show();
    QApplication::processEvents();
    return timer.nsecsElapsed() / 1e6;
}
} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    setApplicationIdentity();
    QApplication::setLayoutDirection(Qt::RightToLeft);
    QApplication::setFont(QFont(u"Noto Sans Arabic"_s, 9));
    QTemporaryDir dir;
    qputenv("KVR_DATA_DIR", dir.path().toUtf8());

    const double first = startOnce(); // creates the database file
    double best = 1e9;
    for (int i = 0; i < 10; ++i)
        best = std::min(best, startOnce());
    std::printf("start-up, new database: %.1f ms\n", first);
    std::printf("start-up, existing empty database: best of 10 %.1f ms (goal < 300 ms)\n", best);
    return 0;
}
