#pragma once

#include <QString>

// The name a writer gives the user's step it writes (DbTransaction), in the words the undo
// command shows after "برگرداندن: ": what was done and, in guillemets, to what ("حذف تراکنش
// «اجاره مهر»"); the action alone when the thing has no name. Numbers in it are Latin digits:
// the command line prints the name as stored, the windows show it in the digits chosen.
QString stepName(const QString &action, const QString &subject);
