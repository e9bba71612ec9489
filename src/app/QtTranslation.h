#pragma once

class QCoreApplication;

// Loads Qt's own Persian strings (qtbase_fa.qm from Qt's translations folder, Debian package
// qt6-translations-l10n) into the application, so that the standard file, colour and print
// dialogs speak Persian like the rest of the program. Returns false when the file is missing:
// those dialogs then stay in English, which is no reason to stop.
bool installQtPersianTranslation(QCoreApplication &app);
