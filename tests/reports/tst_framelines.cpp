#include "reports/FrameLines.h"

#include <QTest>

Q_DECLARE_METATYPE(QList<QRectF>)

// The cells' outlines as lines: worked by hand in millimetres, with a stroke 0.2 wide.
class TestFrameLines : public QObject
{
    Q_OBJECT

private slots:
    void cellsShareTheirEdges_data();
    void cellsShareTheirEdges();
};

namespace {

QList<ReportItem> framesOf(const QList<QRectF> &rects)
{
    QList<ReportItem> items;
    for (const QRectF &rect : rects) {
        ReportItem frame;
        frame.kind = ReportItem::Kind::Frame;
        frame.rect = rect;
        items << frame;
        // Text is no outline.
        ReportItem text;
        text.rect = rect.adjusted(1, 1, -1, -1);
        text.text = QStringLiteral("متن");
        items << text;
    }
    return items;
}

// In an order of their own, so that lists of the same lines compare equal.
QStringList shown(const QList<QLineF> &lines)
{
    QStringList texts;
    for (const QLineF &line : lines)
        texts << QStringLiteral("%1,%2-%3,%4").arg(line.x1()).arg(line.y1()).arg(line.x2()).arg(line.y2());
    texts.sort();
    return texts;
}

} // namespace

void TestFrameLines::cellsShareTheirEdges_data()
{
    QTest::addColumn<QList<QRectF>>("cells");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("one cell: its four edges")
        << QList<QRectF>{{10, 20, 30, 5}}
        << QStringList{"10,20-40,20", "10,20-10,25", "40,20-40,25", "10,25-40,25"};
    // Two rows of two cells: three lines across, three down.
    QTest::newRow("a grid of two by two")
        << QList<QRectF>{{0, 0, 10, 5}, {10, 0, 20, 5}, {0, 5, 10, 5}, {10, 5, 20, 5}}
        << QStringList{"0,0-30,0", "0,0-0,10", "10,0-10,10", "30,0-30,10", "0,5-30,5", "0,10-30,10"};
    // Cells 0.15 apart (less than the stroke): the caps close the gap, one line across; their
    // own sides stay where they are.
    QTest::newRow("a gap the stroke covers")
        << QList<QRectF>{{0, 0, 10, 5}, {10.15, 0, 10, 5}}
        << QStringList{"0,0-20.15,0",     "0,0-0,5",         "10,0-10,5",
                       "10.15,0-10.15,5", "20.15,0-20.15,5", "0,5-20.15,5"};
    // 0.5 apart: two cells with a gap between them, drawn apart.
    QTest::newRow("a gap wider than the stroke")
        << QList<QRectF>{{0, 0, 10, 5}, {10.5, 0, 10, 5}}
        << QStringList{"0,0-10,0",      "10.5,0-20.5,0", "0,0-0,5",  "10,0-10,5",
                       "10.5,0-10.5,5", "20.5,0-20.5,5", "0,5-10,5", "10.5,5-20.5,5"};
}

void TestFrameLines::cellsShareTheirEdges()
{
    QFETCH(QList<QRectF>, cells);
    QFETCH(QStringList, lines);
    lines.sort();
    QCOMPARE(shown(FrameLines::of(framesOf(cells), 0.2)), lines);
}

QTEST_GUILESS_MAIN(TestFrameLines)
#include "tst_framelines.moc"
