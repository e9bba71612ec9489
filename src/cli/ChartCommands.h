#pragma once

#include <QCoreApplication>

#include <memory>

class CommandRegistry;

// kelvaro-cli chart NAME [CONDITION] [FROM TO] (--tsv | --png FILE [--size WxH]): the series of
// the chart windows as tab-separated lines, or the picture the window draws.
void registerChartCommands(CommandRegistry &registry);

// The application object of kelvaro-cli. Drawing needs widgets: for "chart ... --png" it is a
// QApplication on the offscreen platform (no display needed) with the program's right-to-left
// look; for everything else a QCoreApplication, so that no other command needs a display either.
std::unique_ptr<QCoreApplication> createCliApplication(int &argc, char **argv);
