// Start-up of the main window, as the program starts: the work done while the splash shows
// (creating the window, opening the database, checking its balance totals) and then, from the
// window's show to its first frame, the first ledger painted. On an empty database (new, then
// existing) and on a copy of the generated database of 1,000,000 transactions (BenchDatabase.h)
// that the program has opened before. Goals: the work under the splash within the splash's
// second (else the splash waits for it, and the window is still up when the splash closes), and
// the first frame within 100 ms of the show.
// Run: QT_QPA_PLATFORM=offscreen build/bench/bench_startup
#include "BenchDatabase.h"
#include "BenchEnv.h"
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

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

constexpr double SplashMs = 1000;
constexpr double FirstFrameGoalMs = 100;

struct Times
{
    double underSplash = 0;
    double toFirstFrame = 0;
};

Times startOnce()
{
    Times times;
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
    times.underSplash = double(timer.nsecsElapsed()) / 1e6;
    timer.restart();
    window.show();
    window.repaint();
    QApplication::processEvents();
    times.toFirstFrame = double(timer.nsecsElapsed()) / 1e6;
    return times;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void report(const char *what, int runs)
{
    std::vector<double> under, frame;
    for (int i = 0; i < runs; ++i) {
        const Times times = startOnce();
        under.push_back(times.underSplash);
        frame.push_back(times.toFirstFrame);
    }
    const double u = median(under), f = median(frame);
    std::printf("  %s: under the splash %.1f ms (%.2fx of its second: %s), show to first frame %.1f ms "
                "(%.2fx of 100 ms: %s)\n",
                what, u, u / SplashMs, u <= SplashMs ? "met" : "NOT met", f, f / FirstFrameGoalMs,
                f <= FirstFrameGoalMs ? "met" : "NOT met");
}

} // namespace

int main(int argc, char **argv)
{
    const BenchEnv env;
    QApplication app(argc, argv);
    setApplicationIdentity();
    QApplication::setLayoutDirection(Qt::RightToLeft);
    QApplication::setFont(QFont(u"Noto Sans Arabic"_s, 9));
    QTemporaryDir dir;
    qputenv("KVR_DATA_DIR", dir.path().toUtf8());

    std::printf("bench_startup: medians\n");
    report("new database", 1);
    report("existing empty database", 9);

    QTemporaryDir large;
    qputenv("KVR_DATA_DIR", large.path().toUtf8());
    BenchDatabase::copyTo(large.filePath(u"KVDB.db"_s));
    report("1,000,000 transactions, first open of the older file", 1);
    report("1,000,000 transactions, opened before", 5);
    return 0;
}
