/*
 * Reads an Excel workbook held in memory into the names of its sheets or the text cells of one
 * sheet. Workbook opens the bytes as a zip archive and inflates single parts, which the functions
 * below it walk with QXmlStreamReader. sheet() first finds the worksheet's path, then loads the
 * shared strings and the date styles, because the cells refer to both by index. Damage found on
 * the way, in the archive, the XML or an index, ends in StatementRefused with one common message.
 */
#include "core/statements/XlsxReader.h"

#include "core/statements/StatementRefused.h"

#include <QDate>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>

#include <zip.h>

#include <cmath>
#include <memory>

namespace XlsxReader {

namespace {

const QString DamagedMessage = QStringLiteral("فایل اکسل آسیب دیده است یا کارپوشه اکسل (xlsx) نیست.");

struct ArchiveCloser
{
    // zip_discard() closes the archive without writing anything back, which suits one opened for
    // reading.
    void operator()(zip_t *archive) const { zip_discard(archive); }
};
struct FileCloser
{
    void operator()(zip_file_t *file) const { zip_fclose(file); }
};

class Workbook
{
public:
    // The 0 passed to zip_source_buffer_create() tells libzip not to free the buffer, and libzip
    // makes no copy of it. The bytes must therefore outlive the Workbook.
    explicit Workbook(const QByteArray &bytes)
    {
        zip_error_t error;
        zip_error_init(&error);
        zip_source_t *source =
            zip_source_buffer_create(bytes.constData(), zip_uint64_t(bytes.size()), 0, &error);
        zip_error_fini(&error);
        if (!source)
            throw StatementRefused(DamagedMessage);
        zip_error_init(&error);
        m_archive.reset(zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error));
        zip_error_fini(&error);
        if (!m_archive) {
            // An opened archive owns its source, but after a failed open the source is still the
            // caller's to free.
            zip_source_free(source);
            throw StatementRefused(DamagedMessage);
        }
    }

    // Optional parts are asked for here first, because part() throws for a name the archive lacks.
    bool has(const QString &name) const
    {
        return zip_name_locate(m_archive.get(), name.toUtf8().constData(), 0) >= 0;
    }

    // The part inflated, checked against its claimed size and the limit as it comes.
    QByteArray part(const QString &name) const
    {
        const QByteArray path = name.toUtf8();
        zip_stat_t stat;
        zip_stat_init(&stat);
        // The claimed size is checked before it is used to reserve memory; an entry that states no
        // size is refused too.
        if (zip_stat(m_archive.get(), path.constData(), 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE) ||
            stat.size > zip_uint64_t(MaxPartBytes))
            throw StatementRefused(DamagedMessage);
        std::unique_ptr<zip_file_t, FileCloser> file(zip_fopen(m_archive.get(), path.constData(), 0));
        if (!file)
            throw StatementRefused(DamagedMessage);
        QByteArray data;
        data.reserve(qsizetype(stat.size));
        QByteArray chunk(1 << 16, Qt::Uninitialized);
        for (;;) {
            const zip_int64_t got = zip_fread(file.get(), chunk.data(), zip_uint64_t(chunk.size()));
            if (got < 0)
                throw StatementRefused(DamagedMessage);
            if (got == 0)
                break;
            // Tested before the append, so data does not outgrow the claim. For a claim of 100,000
            // bytes, chunks of 65,536 and 34,464 pass and one byte more is refused.
            if (zip_uint64_t(data.size() + got) > stat.size)
                throw StatementRefused(DamagedMessage);
            data.append(chunk.constData(), qsizetype(got));
        }
        // Data that ends short of the claim counts as damage as well.
        if (zip_uint64_t(data.size()) != stat.size)
            throw StatementRefused(DamagedMessage);
        return data;
    }

private:
    std::unique_ptr<zip_t, ArchiveCloser> m_archive;
};

// atEnd() is also true after a parse error, so the loops simply stop there. This must follow each
// of them, or a part cut off halfway would pass as complete.
void refuseOnError(const QXmlStreamReader &xml)
{
    if (xml.hasError())
        throw StatementRefused(DamagedMessage);
}

struct SheetRef
{
    QString name;
    QString path;
};

// Pairs each sheet's name with its part, in the workbook's order, which is the order the index of
// sheet() counts in.
QList<SheetRef> sheetsOf(const Workbook &book)
{
    if (!book.has(QStringLiteral("xl/workbook.xml")))
        throw StatementRefused(DamagedMessage);
    QHash<QString, QString> targets;
    if (book.has(QStringLiteral("xl/_rels/workbook.xml.rels"))) {
        QXmlStreamReader xml(book.part(QStringLiteral("xl/_rels/workbook.xml.rels")));
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isStartElement() && xml.name() == u"Relationship") {
                QString target = xml.attributes().value(QLatin1StringView("Target")).toString();
                // Targets are relative to "xl/" unless they start with a slash:
                // "worksheets/sheet1.xml" and "/xl/worksheets/sheet1.xml" both become
                // "xl/worksheets/sheet1.xml".
                target = target.startsWith(u'/') ? target.mid(1) : QStringLiteral("xl/") + target;
                targets.insert(xml.attributes().value(QLatin1StringView("Id")).toString(), target);
            }
        }
        refuseOnError(xml);
    }
    QList<SheetRef> sheets;
    QXmlStreamReader xml(book.part(QStringLiteral("xl/workbook.xml")));
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == u"sheet") {
            QString id;
            // The relationship id carries a namespace prefix, so it is matched by its local name,
            // which also keeps it apart from sheetId.
            for (const QXmlStreamAttribute &attribute : xml.attributes())
                if (attribute.name() == u"id")
                    id = attribute.value().toString();
            // Without a known target the usual file name is tried: the third sheet gets
            // "sheet3.xml".
            const QString path =
                targets.value(id, QStringLiteral("xl/worksheets/sheet%1.xml").arg(sheets.size() + 1));
            sheets << SheetRef{xml.attributes().value(QLatin1StringView("name")).toString(), path};
        }
    }
    refuseOnError(xml);
    // Callers may count on at least one sheet; readSource() needs this to clamp its index.
    if (sheets.isEmpty())
        throw StatementRefused(DamagedMessage);
    return sheets;
}

// A cell refers to a string by its position, so an empty item is added too. The runs of formatted
// text are joined, "Ba" and "nk" to "Bank", and phonetic hints are left out. Without the part the
// list is empty.
QStringList sharedStrings(const Workbook &book)
{
    QStringList strings;
    if (!book.has(QStringLiteral("xl/sharedStrings.xml")))
        return strings;
    QXmlStreamReader xml(book.part(QStringLiteral("xl/sharedStrings.xml")));
    QString current;
    bool inPhonetic = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            if (xml.name() == u"si")
                current.clear();
            else if (xml.name() == u"rPh")
                inPhonetic = true;
            else if (xml.name() == u"t" && !inPhonetic)
                current += xml.readElementText();
        } else if (xml.isEndElement()) {
            if (xml.name() == u"si")
                strings << current;
            else if (xml.name() == u"rPh")
                inPhonetic = false;
        }
    }
    refuseOnError(xml);
    return strings;
}

// Excel's own date formats by number, and a format code that writes a day, a month or a year
// outside quotes and brackets.
bool isDateFormat(int id, const QString &code)
{
    if ((id >= 14 && id <= 22) || (id >= 45 && id <= 47))
        return true;
    // Quoted text, bracketed parts and escaped characters are removed first: the "d" in
    // "[Red]0.00" would otherwise make an amount a date. What remains must hold a d or a y, so
    // "mm:ss" does not count.
    QString plain = code;
    plain.remove(QRegularExpression(QStringLiteral("\"[^\"]*\"|\\[[^\\]]*\\]|\\\\.")));
    return plain.contains(QRegularExpression(QStringLiteral("[dDyY]|[mM].*[dDyY]|[dDyY].*[mM]")));
}

// Per cell style (the s attribute): whether its number is a date.
QList<bool> dateStyles(const Workbook &book)
{
    QList<bool> styles;
    if (!book.has(QStringLiteral("xl/styles.xml")))
        return styles;
    QXmlStreamReader xml(book.part(QStringLiteral("xl/styles.xml")));
    QHash<int, QString> codes;
    // Other style lists also hold xf elements; counting those would shift the positions that the
    // cells' s attribute refers to.
    bool inCellXfs = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            if (xml.name() == u"numFmt")
                codes.insert(xml.attributes().value(QLatin1StringView("numFmtId")).toInt(),
                             xml.attributes().value(QLatin1StringView("formatCode")).toString());
            else if (xml.name() == u"cellXfs")
                inCellXfs = true;
            else if (xml.name() == u"xf" && inCellXfs) {
                const int id = xml.attributes().value(QLatin1StringView("numFmtId")).toInt();
                // A built-in format has no entry in codes, so its code is empty and its number
                // alone decides.
                styles << isDateFormat(id, codes.value(id));
            }
        } else if (xml.isEndElement() && xml.name() == u"cellXfs") {
            inCellXfs = false;
        }
    }
    refuseOnError(xml);
    return styles;
}

// "B12" -> 1; -1 for a reference without letters.
int columnOf(QStringView reference)
{
    // Letters are digits in base 26 from A = 1: "AB7" gives 1, then 1 * 26 + 2 = 28, and returns
    // 27. Stopping after three letters keeps the number small.
    int column = 0;
    int letters = 0;
    for (const QChar c : reference) {
        if (c < u'A' || c > u'Z')
            break;
        column = column * 26 + (c.unicode() - u'A' + 1);
        if (++letters > 3)
            return -1;
    }
    return letters == 0 ? -1 : column - 1;
}

QString numberText(const QString &value, bool date)
{
    bool ok = false;
    const double number = value.toDouble(&ok);
    if (!ok)
        return value;
    // 45292.75 becomes "2024-01-01": the fraction is the time of day and is dropped. Serials
    // outside the range stay as the number's own text.
    if (date) {
        // Serial day 1 is 1900-01-01 and Excel counts a 29 February 1900 that never was, so
        // serials from 61 on count from 1899-12-30.
        if (number >= 61 && number < 2958466)
            return QDate(1899, 12, 30).addDays(qint64(std::floor(number))).toString(Qt::ISODate);
        return value;
    }
    // The 'f' format avoids exponents, so "1.25E9" becomes "1250000000".
    return QString::number(number, 'f', number == std::floor(number) ? 0 : -1);
}

// A spreadsheet has at most this many columns (XFD); more is not a sheet Excel wrote.
constexpr int MaxColumns = 16384;

} // namespace

QStringList sheetNames(const QByteArray &workbook)
{
    const Workbook book(workbook);
    QStringList names;
    for (const SheetRef &sheet : sheetsOf(book))
        names << sheet.name;
    return names;
}

// Walks the sheet once: a cell's start sets its column, type and style, its inner elements fill
// value, and its end turns that into text in the row. Formulas are not evaluated; the result
// stored beside them is read.
StatementTable sheet(const QByteArray &workbook, int index)
{
    const Workbook book(workbook);
    const QList<SheetRef> sheets = sheetsOf(book);
    if (index < 0 || index >= sheets.size() || !book.has(sheets.at(index).path))
        throw StatementRefused(DamagedMessage);
    const QStringList strings = sharedStrings(book);
    const QList<bool> styles = dateStyles(book);
    QXmlStreamReader xml(book.part(sheets.at(index).path));
    StatementTable table;
    QStringList row;
    int rowNumber = 0;
    int column = 0;
    QString type;
    bool date = false;
    QString value;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            if (xml.name() == u"row") {
                row.clear();
                const int number = xml.attributes().value(QLatin1StringView("r")).toInt();
                // A row without a number of its own follows the one before.
                rowNumber = number > 0 ? number : rowNumber + 1;
                column = 0;
            } else if (xml.name() == u"c") {
                const int given = columnOf(xml.attributes().value(QLatin1StringView("r")));
                // A cell without a usable reference goes right after the last one in the row. The
                // limit below also bounds the padding done at the cell's end.
                column = given >= 0 ? given : int(row.size());
                if (column >= MaxColumns)
                    throw StatementRefused(DamagedMessage);
                type = xml.attributes().value(QLatin1StringView("t")).toString();
                // A missing s attribute reads as style 0, and a style beyond the list counts as no
                // date.
                date = styles.value(xml.attributes().value(QLatin1StringView("s")).toInt());
                value.clear();
            } else if (xml.name() == u"v") {
                value = xml.readElementText();
            } else if (xml.name() == u"t") {
                // Appended and not assigned, because an inline string may come in several runs.
                value += xml.readElementText();
            }
        } else if (xml.isEndElement()) {
            if (xml.name() == u"c") {
                QString text;
                if (type == u"s") {
                    bool ok = false;
                    const int at = value.toInt(&ok);
                    // The index comes from the file, so it is checked before at(), which does not
                    // tolerate one out of range.
                    if (!ok || at < 0 || at >= strings.size())
                        throw StatementRefused(DamagedMessage);
                    text = strings.at(at);
                } else if (type == u"inlineStr" || type == u"str" || type == u"e" || type == u"b") {
                    text = value;
                } else {
                    text = numberText(value, date);
                }
                // Blank cells may be left out of the file. If A is followed by D, the row grows
                // from one cell to four, so the text lands at index 3 and the columns stay aligned
                // with the header.
                while (row.size() <= column)
                    row << QString();
                row[column] = text.trimmed();
            } else if (xml.name() == u"row") {
                bool empty = true;
                for (const QString &cell : std::as_const(row))
                    empty = empty && cell.isEmpty();
                // Empty rows are dropped, but the others keep their sheet row numbers, so skip
                // reasons name the row the user sees.
                if (!empty) {
                    table.records << row;
                    table.lines << rowNumber;
                }
            }
        }
    }
    refuseOnError(xml);
    return table;
}

} // namespace XlsxReader
