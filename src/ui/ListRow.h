#pragma once

#include <QColor>
#include <QIcon>
#include <QList>
#include <QString>

// What a list or tree window shows of one engine row: its key, the key of its parent row
// (empty at the top level of a tree and in flat lists), one cell per column, and how the whole
// row looks (a cheque's state colours its row; a cancelled row is struck through).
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
    // Invalid colours leave the view's own palette.
    QColor foreground = QColor();
    QColor background = QColor();
    bool struckOut = false;
};

struct ListColumn
{
    enum class Kind
    {
        Text,   // laid out in the direction of its first strong character
        Amount, // "#,#" amounts: always left to right, aligned to the left, never elided
    };

    QString title;
    int width = 100;
    Kind kind = Kind::Text;
};
