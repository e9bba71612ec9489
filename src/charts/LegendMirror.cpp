#include "charts/LegendMirror.h"

#include <QAbstractGraphicsShapeItem>
#include <QChart>
#include <QGraphicsTextItem>
#include <QLegend>

#include <algorithm>

LegendMirror::LegendMirror(QChart *chart) : QObject(chart), m_legend(chart->legend())
{
    connect(chart, &QChart::plotAreaChanged, this, &LegendMirror::mirror);
}

void LegendMirror::mirror()
{
    // An entry is an item holding a caption and a square; Qt puts the square left of the caption
    // each time it lays the entry out, and a mirrored entry has it right of it.
    struct Entry
    {
        QGraphicsItem *item;
        QGraphicsTextItem *caption;
        QGraphicsItem *square;
    };
    QList<Entry> entries;
    double widest = 0;
    QList<QGraphicsItem *> items = m_legend->childItems();
    while (!items.isEmpty()) {
        QGraphicsItem *item = items.takeFirst();
        items << item->childItems();
        Entry entry{item, nullptr, nullptr};
        for (QGraphicsItem *child : item->childItems()) {
            if (auto *text = dynamic_cast<QGraphicsTextItem *>(child))
                entry.caption = text;
            else if (dynamic_cast<QAbstractGraphicsShapeItem *>(child))
                entry.square = child;
        }
        if (entry.caption && entry.square) {
            entries.append(entry);
            widest = std::max(widest, item->boundingRect().width());
        }
    }
    // Entries one under the other share the column's width, so that their squares line up.
    const bool column = m_legend->alignment() & (Qt::AlignLeft | Qt::AlignRight);
    for (const Entry &entry : entries) {
        // Qt places the square after the caption: by the time it is done the caption has moved.
        connect(entry.caption, &QGraphicsObject::xChanged, this, &LegendMirror::mirror,
                Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection));
        if (entry.square->x() > entry.caption->x())
            continue;
        const double width = column ? widest : entry.item->boundingRect().width();
        for (QGraphicsItem *child : {static_cast<QGraphicsItem *>(entry.caption), entry.square})
            child->setX(width - child->x() - child->boundingRect().width());
    }
}
