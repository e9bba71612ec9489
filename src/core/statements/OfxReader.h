#pragma once

#include "core/statements/StatementEntry.h"

#include <QByteArray>
#include <QList>

// Open Financial Exchange files (.ofx, .qfx), through libofx: per transaction its posting date
// (as the Gregorian "YYYY-MM-DD"), amount, name, memo and FITID, which becomes the reference.
namespace OfxReader {

// Whether the bytes begin like an OFX file (an SGML "OFXHEADER:" or an XML one with <OFX>).
bool looksLikeOfx(const QByteArray &bytes);

// Throws StatementRefused for a file libofx cannot read or one without transactions.
QList<StatementEntry> read(const QByteArray &bytes);

} // namespace OfxReader
