#include "core/hafez/HafezImport.h"

#include "core/SystemErrorText.h"
#include "db/DataHelpers.h"
#include "db/Database.h"

#include <QFile>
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
    lines.clear();
    return true;
}

} // namespace

HafezImport::Parsed HafezImport::parse(const QByteArray &bytes)
{
    QStringDecoder decoder(QStringConverter::Utf8);
    const QString text = decoder(bytes);
    if (decoder.hasError())
        return refused(QStringLiteral("متن آن UTF-8 نیست."));

    static const QRegularExpression header(QStringLiteral("^###\\s*(\\d{1,6})\\s*$"));
    QList<Poem> poems;
    Poem poem;
    QStringList lines;
    for (const QString &raw : text.split(u'\n')) {
        const QString line = raw.trimmed();
        if (line.isEmpty())
            continue;
        const QRegularExpressionMatch match = header.match(line);
        if (match.hasMatch()) {
            if (poem.number != 0 && !finishPoem(poem, lines, poems))
                return refused(QStringLiteral("غزل %1 کمتر از دو مصراع دارد.").arg(poem.number));
            const int number = match.captured(1).toInt();
            if (number != poems.size() + 1)
                return refused(QStringLiteral("پس از غزل %1 شماره %2 آمده است.").arg(poems.size()).arg(number));
            poem = Poem{number, {}, {}};
            continue;
        }
        if (line.startsWith(QLatin1String("###")))
            return refused(QStringLiteral("سطر «%1» شماره غزل نیست.").arg(line.left(40)));
        if (poem.number == 0)
            return refused(QStringLiteral("پیش از نخستین سطر «### 1» متن آمده است."));
        lines.append(line);
    }
    if (poem.number == 0)
        return refused(QStringLiteral("هیچ سطر «### شماره» ندارد."));
    if (!finishPoem(poem, lines, poems))
        return refused(QStringLiteral("غزل %1 کمتر از دو مصراع دارد.").arg(poem.number));
    return {poems, {}};
}

HafezImport::Parsed HafezImport::readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {{}, QStringLiteral("فایل «%1» خوانده نشد: %2").arg(path, SystemErrorText::reason(file))};
    if (file.size() > MaxFileBytes)
        return refused(QStringLiteral("بزرگتر از %1 مگابایت است.").arg(MaxFileBytes / (1024 * 1024)));
    return parse(file.readAll());
}

void HafezImport::replaceAll(Database &db, const QList<Poem> &poems)
{
    DbTransaction transaction(db);
    ExecSql(db, QStringLiteral("DELETE FROM Hafez"));
    for (const Poem &poem : poems) {
        ExecSql(db, QStringLiteral("INSERT INTO Hafez (IndexId, Title, FullText) VALUES (?, ?, ?)"),
                {poem.number, poem.title, poem.fullText});
    }
    transaction.commit();
}

QString HafezImport::doneMessage(qsizetype poems)
{
    return QStringLiteral("%1 غزل از دیوان حافظ بارگذاری شد.").arg(poems);
}
