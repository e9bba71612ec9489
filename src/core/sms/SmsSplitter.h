#pragma once

#include <QString>
#include <QStringList>

// Cuts pasted text into its messages. A blank line always ends a message; inside a block of
// lines a new message starts at a line that opens one (a kind word, the account, a signed amount,
// a bank's name, a one-time code) once the message before it has its amount and either its date
// or the new line its own amount, so that messages copied one under the other without a blank
// line still come apart while the balance, card and web-address lines after a date stay with
// their message.
namespace SmsSplitter {

// The messages, each with its lines trimmed and joined by "\n"; no empty ones.
QStringList split(const QString &pasted);

} // namespace SmsSplitter
