#pragma once

#include <QIcon>
#include <QList>
#include <QString>

// What a list or tree window shows of one engine row: its key, the key of its parent row
// (empty at the top level of a tree and in flat lists), and one cell per column.
struct ListCell
{
    QString text;
    QIcon icon;
};

struct ListRow
{
    QString key;
    QString parentKey;
    QList<ListCell> cells;
};

struct ListColumn
{
    QString title;
    int width = 100;
};
