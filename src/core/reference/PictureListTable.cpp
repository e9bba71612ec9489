/*
 * Reads and writes one table of titled rows whose table and column names come from a Definition,
 * so the same statements serve different lists. Names are spliced into the SQL with arg(), while
 * values are bound to placeholders. Each writer opens a DbTransaction named after the row, runs
 * its statements and commits; insert and update first put the title through validate. The object
 * holds nothing but its definition, so reads go to the database each time.
 */
#include "core/reference/PictureListTable.h"

#include "core/StepName.h"
#include "core/WriteChecks.h"
#include "db/DataHelpers.h"
#include "db/Database.h"

#include <QSqlQuery>

PictureListTable::PictureListTable(Definition definition) : m_definition(std::move(definition)) {}

QList<PictureListRow> PictureListTable::list(Database &db, ListOrder order) const
{
    const Definition &d = m_definition;
    // arg() fills both places of %1, so the key column is selected first and also sorted on.
    QSqlQuery query = db.exec(QStringLiteral("SELECT %1, %2, %3 FROM %4 ORDER BY %1")
                                  .arg(d.keyColumn, d.titleColumn, d.pictureColumn, d.table));
    QList<PictureListRow> rows;
    while (query.next())
        rows << PictureListRow{query.value(0).toString(), query.value(1).toString(), query.value(2).toInt()};
    if (order == ListOrder::ByName)
        sortByPersianName(
            rows, [](const PictureListRow &row) { return row.title; },
            [](const PictureListRow &row) { return row.id; });
    return rows;
}

PictureListRow PictureListTable::row(Database &db, const QString &id) const
{
    const Definition &d = m_definition;
    QSqlQuery query = db.exec(QStringLiteral("SELECT %1, %2, %3 FROM %4 WHERE %1 = ?")
                                  .arg(d.keyColumn, d.titleColumn, d.pictureColumn, d.table),
                              {id});
    // An unknown id gives a default row. Its picture is 0 as well, so test the id, not the
    // picture.
    if (!query.next())
        return {};
    return {query.value(0).toString(), query.value(1).toString(), query.value(2).toInt()};
}

ValidationResult PictureListTable::validate(const QString &title) const
{
    // Trimming serves this test only: a title of blanks is refused, but blanks around a title are
    // kept when it is stored.
    if (title.trimmed().isEmpty())
        return ValidationResult::failure(TitleField, m_definition.emptyTitleMessage);
    return WriteChecks::checkLength(title, TitleMaxLength, TitleField, QStringLiteral("عنوان"));
}

QString PictureListTable::insert(Database &db, const QString &title, int picture) const
{
    // Checked before the transaction opens, so a refused title never starts one.
    WriteChecks::enforce(validate(title));
    const Definition &d = m_definition;
    DbTransaction transaction(db, stepName(QStringLiteral("افزودن ") + d.stepNoun, title));
    db.exec(
        QStringLiteral("INSERT INTO %1 (%2, %3) VALUES (?, ?)").arg(d.table, d.titleColumn, d.pictureColumn),
        {title, picture});
    // The table numbered the row; single-user, so the largest key is the one just given.
    const QString id = selectScalar(db, d.table, QStringLiteral("Max(%1)").arg(d.keyColumn));
    transaction.commit();
    return id;
}

void PictureListTable::update(Database &db, const QString &id, const QString &title, int picture) const
{
    WriteChecks::enforce(validate(title));
    const Definition &d = m_definition;
    DbTransaction transaction(db, stepName(QStringLiteral("ویرایش ") + d.stepNoun, title));
    db.exec(QStringLiteral("UPDATE %1 SET %2 = ?, %3 = ? WHERE %4 = ?")
                .arg(d.table, d.titleColumn, d.pictureColumn, d.keyColumn),
            {title, picture, id});
    transaction.commit();
}

void PictureListTable::remove(Database &db, const QString &id) const
{
    const Definition &d = m_definition;
    // The title is read while the row still exists, because the step is named after it.
    DbTransaction transaction(db, stepName(QStringLiteral("حذف ") + d.stepNoun, row(db, id).title));
    // References are cleared before the row goes, so that no transaction is left with the id of a
    // deleted row. Both statements share one transaction, so the two changes stand or fall
    // together.
    db.exec(QStringLiteral("UPDATE Transactions SET %1 = NULL WHERE %1 = ?").arg(d.transactionsColumn), {id});
    db.exec(QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(d.table, d.keyColumn), {id});
    transaction.commit();
}
