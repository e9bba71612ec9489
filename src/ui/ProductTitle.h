#pragma once

#include <QString>

// The program's name as its windows show it: the main window's caption, the splash screen and
// the about box.
QString productTitle();
