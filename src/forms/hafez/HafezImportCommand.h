#pragma once

#include <QString>

class QWidget;
struct AppContext;

// "بارگذاری دیوان حافظ...": reads a Divan text chosen by the user into the Hafez verses (see
// HafezImport for the format). A file in another form is refused with its reason and the verses
// stay as they were; otherwise the message says how many poems were read.
namespace HafezImportCommand {

inline const QString MenuCaption = QStringLiteral("بارگذاری دیوان حافظ...");

// Lets the user choose the file, then imports it; false when cancelled or refused.
bool chooseAndImport(AppContext &context, QWidget *parent);

bool importFrom(AppContext &context, const QString &path);

} // namespace HafezImportCommand
