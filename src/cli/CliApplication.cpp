#include "cli/CliApplication.h"

#include <QApplication>
#include <QFile>
#include <QFont>
#include <QTemporaryDir>

namespace {

// The commands that draw, and the option that asks them for a picture or pages.
bool asksForDrawing(int argc, char **argv)
{
    if (argc < 2)
        return false;
    const char *option = nullptr;
    if (qstrcmp(argv[1], "chart") == 0)
        option = "--png";
    else if (qstrcmp(argv[1], "report") == 0)
        option = "--pdf";
    else
        return false;
    for (int i = 2; i < argc; ++i) {
        if (qstrcmp(argv[i], option) == 0)
            return true;
    }
    return false;
}

// The GUI library looks for the user's private runtime folder while it starts and warns on
// standard error when XDG_RUNTIME_DIR is unset, as it is under cron. Nothing of a drawing run
// needs the folder afterwards: a temporary one of the user's own (0700) serves and goes at exit.
void provideRuntimeFolder()
{
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        return;
    static QTemporaryDir runtime;
    if (runtime.isValid())
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
}

} // namespace

std::unique_ptr<QCoreApplication> createCliApplication(int &argc, char **argv)
{
    if (!asksForDrawing(argc, argv))
        return std::make_unique<QCoreApplication>(argc, argv);
    // No display is needed or used, even when one is there.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    provideRuntimeFolder();
    auto app = std::make_unique<QApplication>(argc, argv);
    QApplication::setLayoutDirection(Qt::RightToLeft);
    // The window's font: Noto Sans Arabic shapes Persian best at window sizes.
    QApplication::setFont(QFont(QStringLiteral("Noto Sans Arabic"), 9));
    return app;
}
