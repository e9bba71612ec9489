#pragma once

#include <QCoreApplication>

#include <memory>

// The application object of kelvaro-cli. Drawing needs a GUI application: for "chart ... --png"
// and "report ... --pdf" it is a QApplication on the offscreen platform (no display needed) with
// the program's right-to-left look; for everything else a QCoreApplication, so that no other
// command needs a display either.
std::unique_ptr<QCoreApplication> createCliApplication(int &argc, char **argv);
