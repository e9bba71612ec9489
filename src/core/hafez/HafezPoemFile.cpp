/*
 * Proposes a name for a poem's text file and writes the poem, ended by a line break, through
 * WholeFileWriter.
 */
#include "core/hafez/HafezPoemFile.h"

#include "core/WholeFileWriter.h"

QString HafezPoemFile::proposedName(int number)
{
    return QStringLiteral("حافظ ") + QString::number(number) + QStringLiteral(".txt");
}

bool HafezPoemFile::save(const QString &path, const QString &poem, QString *error)
{
    WholeFileWriter file(path);
    // When begin fails the write is skipped, and commit alone decides the result.
    if (file.begin())
        file.write(QByteArray("\xEF\xBB\xBF") + poem.toUtf8() + '\n');
    if (file.commit())
        return true;
    if (error)
        *error = file.failure();
    return false;
}
