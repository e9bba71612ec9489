#pragma once

#include "core/NameOrder.h"
#include "core/ValidationResult.h"

#include <QList>
#include <QString>

class Database;

struct PictureListRow
{
    QString id;
    QString title;
    int picture = 0;
};

// A short list of titled rows, each with the index of a small picture, that a transaction may
// refer to by id (the tags and the family members). The table numbers new rows itself. Ids
// travel as text of any length: the reference column of Transactions is text.
class PictureListTable
{
public:
    struct Definition
    {
        QString table;
        QString keyColumn;
        QString titleColumn;
        QString pictureColumn;
        QString transactionsColumn; // the column of Transactions that refers to a row
        int pictureCount;
        QString emptyTitleMessage;
        QString stepNoun; // what a row is called in the name of a step that writes it
    };

    static inline const QString TitleField = QStringLiteral("Title");
    static constexpr int TitleMaxLength = 60;

    explicit PictureListTable(Definition definition);

    int pictureCount() const { return m_definition.pictureCount; }

    // Every row, in key order or in Persian title order.
    QList<PictureListRow> list(Database &db, ListOrder order = ListOrder::ByKey) const;
    // One row; its id stays empty when there is none with that key.
    PictureListRow row(Database &db, const QString &id) const;

    // Not empty, at most TitleMaxLength characters.
    ValidationResult validate(const QString &title) const;

    // Writers: one database transaction each; a title validate() refuses throws WriteRefused, a
    // failed statement DbError.
    // insert returns the key the table gave the new row.
    QString insert(Database &db, const QString &title, int picture) const;
    void update(Database &db, const QString &id, const QString &title, int picture) const;
    // Transactions that carry the row lose it first; a row in use can always be deleted.
    void remove(Database &db, const QString &id) const;

private:
    Definition m_definition;
};
