#pragma once

#include "reports/ReportFont.h"

#include <QList>
#include <QString>
#include <QStringList>

// What a printed report is made of, before it is laid out on pages (ReportLayout.h). Lengths are
// millimetres. Columns are listed in reading order: the first stands at the right edge.

enum class PageOrientation
{
    Portrait,
    Landscape,
};

// How a text runs: right to left for Persian text; left to right for numbers, dates and the
// captions that were written with their colon first (":جمع"), which read correctly only so.
enum class TextRun : quint8
{
    RightToLeft,
    LeftToRight,
};

struct ReportColumn
{
    QString head;
    double widthMm = 0;
    ReportFont font;
    Qt::Alignment alignment = Qt::AlignRight;
    TextRun run = TextRun::RightToLeft;
    // A wrapped column breaks a long text into lines and the row grows to hold them; any other
    // column holds one line.
    bool wrap = false;
};

// A text placed over one or more adjacent columns of a line (a group heading, a total).
struct ReportCell
{
    int column = 0;
    int span = 1;
    QString text;
    ReportFont font;
    Qt::Alignment alignment = Qt::AlignRight;
    TextRun run = TextRun::RightToLeft;
    // A wrapped cell breaks a long text into lines and the line grows to hold them (a long group
    // path); any other cell holds one line and prints smaller where it is wider than its place,
    // as an amount must: a number broken over two lines reads as two numbers.
    bool wrap = true;
};

// A group of detail rows with an optional heading and footing line. A report without groups has
// one group without either.
struct ReportGroup
{
    QList<ReportCell> header;
    QList<QStringList> rows; // one text per column
    QList<ReportCell> footer;
};

// The page header band, printed at the top of every page.
struct ReportHeader
{
    double heightMm = 39.4;
    QString title;
    QString name;
    QStringList subtitleLines; // centred under the name ("از تاريخ ... تا تاريخ ...")
    // Printed at the right above the column heads: the caption (":برچسب") then the value.
    QString conditionCaption;
    QString conditionValue;
    QString printDate;
    QString printTime;
};

struct ReportDefinition
{
    PageOrientation orientation = PageOrientation::Landscape;
    ReportHeader header;
    QList<ReportColumn> columns;
    // Where the column heads are printed: at the foot of the page header, or under each group
    // heading (the group report).
    bool columnHeadsInGroups = false;
    QList<ReportGroup> groups;
    // The summary line after the last row; nothing when empty.
    QList<ReportCell> summary;
};
