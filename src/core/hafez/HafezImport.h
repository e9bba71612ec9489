#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

class Database;

// Reading a text of the Divan into the table Hafez. The file is UTF-8 text: a line "### N"
// before each poem, numbered 1, 2, 3 ... in order, then the poem one hemistich per line; blank
// lines are ignored; no line is longer than MaxLineChars. The strip's line of a poem is its first
// two hemistichs joined by " / ".
// A file in any other form is refused with the reason and the table stays as it was.
namespace HafezImport {

// Larger than any Divan text: a bigger file is not one.
inline constexpr qint64 MaxFileBytes = 16 * 1024 * 1024;
// A hemistich runs to some fifty letters; a longer line is no verse, and as the strip's caption
// it would stretch the main window past the screen.
inline constexpr qsizetype MaxLineChars = 200;

struct Poem
{
    int number = 0;
    QString title;
    QString fullText; // the hemistichs, one per line
};

struct Parsed
{
    QList<Poem> poems;
    QString problem; // empty when the text is a Divan

    bool ok() const { return problem.isEmpty(); }
};

Parsed parse(const QByteArray &bytes);

// Reads and parses the file (a missing or unreadable file, one that is not a regular file or one
// larger than MaxFileBytes is a problem, not an exception; InputFile).
Parsed readFile(const QString &path);

// Replaces the table's contents with the poems in one transaction. Throws DbError.
void replaceAll(Database &db, const QList<Poem> &poems);

// "n غزل از دیوان حافظ بارگذاری شد."
QString doneMessage(qsizetype poems);

} // namespace HafezImport
