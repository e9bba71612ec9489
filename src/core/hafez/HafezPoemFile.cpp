/*
 * Names and writes a poem's text file; QSaveFile puts a file already at the path at risk only once
 * commit() succeeds in replacing it with the complete text.
 */
#include "core/hafez/HafezPoemFile.h"

#include <QSaveFile>

QString HafezPoemFile::proposedName(int number)
{
    return QStringLiteral("حافظ ") + QString::number(number) + QStringLiteral(".txt");
}

bool HafezPoemFile::save(const QString &path, const QString &poem, QString *error)
{
    QSaveFile file(path);
    const QByteArray bytes = QByteArray("\xEF\xBB\xBF") + poem.toUtf8() + '\n';
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit())
        return true;
    if (error)
        *error = file.errorString();
    return false;
}
