/*
 * Turns the bytes of a text file into numbered poems and swaps them into the table Hafez. readFile
 * limits the size it reads and hands the bytes to parse, which goes through the lines once,
 * gathering hemistichs until the next header or the end of the text closes the poem. A refusal
 * returns no poems at all, so a caller that checks ok() before replaceAll never stores part of a
 * text.
 */
#include "core/hafez/HafezImport.h"

#include "core/InputFile.h"
#include "db/DataHelpers.h"
#include "db/Database.h"

#include <QRegularExpression>
#include <QStringDecoder>

namespace {

const QString NotDivanMessage = QStringLiteral(
    "این فایل متن دیوان حافظ در قالب مورد نیاز نیست: %1\n"
    "قالب: فایل متنی UTF-8؛ پیش از هر غزل یک سطر «### شماره» (از 1 به ترتیب) و سپس هر مصراع در یک سطر.");

HafezImport::Parsed refused(const QString &reason)
{
    return {{}, NotDivanMessage.arg(reason)};
}

// Closes the poem being read; false when it has fewer than the two hemistichs of its title.
bool finishPoem(HafezImport::Poem &poem, QStringList &lines, QList<HafezImport::Poem> &poems)
{
    if (lines.size() < 2)
        return false;
    poem.title = lines.at(0) + QStringLiteral(" / ") + lines.at(1);
    poem.fullText = lines.join(u'\n');
    poems.append(poem);
    // Emptied so that the next poem does not start with this one's hemistichs; the caller replaces
    // poem itself.
    lines.clear();
    return true;
}

} // namespace

HafezImport::Parsed HafezImport::parse(const QByteArray &bytes)
{
    // The decoder drops a leading byte-order mark by default, so a header on the first line still
    // begins with "###".
    QStringDecoder decoder(QStringConverter::Utf8);
    const QString text = decoder(bytes);
    if (decoder.hasError())
        return refused(QStringLiteral("متن آن UTF-8 نیست."));

    // At most six digits are accepted, so toInt below cannot overflow.
    static const QRegularExpression header(QStringLiteral("^###\\s*(\\d{1,6})\\s*$"));
    QList<Poem> poems;
    Poem poem;
    QStringList lines;
    qsizetype lineNumber = 0;
    for (const QString &raw : text.split(u'\n')) {
        ++lineNumber;
        // Trimming also takes off the carriage return of Windows line ends, which splitting at the
        // line feed leaves behind.
        const QString line = raw.trimmed();
        if (line.isEmpty())
            continue;
        if (line.size() > MaxLineChars)
            return refused(QStringLiteral("سطر %1 بیش از %2 نویسه دارد و مصراع نیست.")
                               .arg(lineNumber)
                               .arg(MaxLineChars));
        const QRegularExpressionMatch match = header.match(line);
        if (match.hasMatch()) {
            // Number 0 means that no header has been read yet, so there is no poem to close.
            if (poem.number != 0 && !finishPoem(poem, lines, poems))
                return refused(QStringLiteral("غزل %1 کمتر از دو مصراع دارد.").arg(poem.number));
            const int number = match.captured(1).toInt();
            // The poem before has just been appended, so the list's size is the last number: after
            // poems 1 and 2 only 3 is accepted. This also refuses "### 0", which keeps 0 free as
            // the mark for no poem.
            if (number != poems.size() + 1)
                return refused(
                    QStringLiteral("پس از غزل %1 شماره %2 آمده است.").arg(poems.size()).arg(number));
            poem = Poem{number, {}, {}};
            continue;
        }
        // A header that misses the pattern, such as "### 12a", would otherwise be stored as a
        // hemistich.
        if (line.startsWith(QLatin1String("###")))
            return refused(QStringLiteral("سطر «%1» شماره غزل نیست.").arg(line.left(40)));
        if (poem.number == 0)
            return refused(QStringLiteral("پیش از نخستین سطر «### 1» متن آمده است."));
        lines.append(line);
    }
    if (poem.number == 0)
        return refused(QStringLiteral("هیچ سطر «### شماره» ندارد."));
    // No header follows the last poem, so it is closed here.
    if (!finishPoem(poem, lines, poems))
        return refused(QStringLiteral("غزل %1 کمتر از دو مصراع دارد.").arg(poem.number));
    return {poems, {}};
}

HafezImport::Parsed HafezImport::readFile(const QString &path)
{
    const InputFile::Contents contents = InputFile::read(path, MaxFileBytes);
    if (!contents.ok())
        return {{}, contents.problem};
    return parse(contents.bytes);
}

void HafezImport::replaceAll(Database &db, const QList<Poem> &poems)
{
    DbTransaction transaction(db, QStringLiteral("ورود %1 غزل دیوان حافظ").arg(poems.size()));
    // An empty list leaves the table empty; a successful parse gives at least one poem.
    execSql(db, QStringLiteral("DELETE FROM Hafez"));
    for (const Poem &poem : poems) {
        execSql(db, QStringLiteral("INSERT INTO Hafez (IndexId, Title, FullText) VALUES (?, ?, ?)"),
                {poem.number, poem.title, poem.fullText});
    }
    transaction.commit();
}

QString HafezImport::doneMessage(qsizetype poems)
{
    return QStringLiteral("%1 غزل از دیوان حافظ بارگذاری شد.").arg(poems);
}
