#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// The character encodings bank statements come in. Banks' internet banking writes UTF-8 (often
// with a byte order mark), spreadsheet programs on Windows save "Unicode text" as UTF-16 and older
// exports use the Windows Arabic code page.
namespace StatementEncoding {

enum class Encoding
{
    Utf8,
    Utf16,
    Windows1256,
};

// A byte order mark decides; else text that is valid UTF-8 is UTF-8, and anything else is
// taken as Windows-1256.
Encoding detect(const QByteArray &bytes);
// The text, without its byte order mark.
QString decode(const QByteArray &bytes, Encoding encoding);
// "utf-8", "utf-16", "windows-1256": the names the command line takes.
QString name(Encoding encoding);
std::optional<Encoding> fromName(const QString &text);

} // namespace StatementEncoding
