#include "TestShell.h"
#include "ui/SearchableTableView.h"

#include <QStandardItemModel>
#include <QTest>

#include <limits>

using namespace Qt::StringLiterals;

// Type-ahead in the program's grids: keys typed together extend one search text, a pause starts
// a new one. The interval is the test's own, so that the machine's speed decides nothing.
class tst_SearchableTableView : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { setUpApplicationLook(10); }
    void typingExtendsTheSearch();
    void aPauseStartsANewSearch();

private:
    void show(SearchableTableView &grid, QStandardItemModel &model);
};

void tst_SearchableTableView::show(SearchableTableView &grid, QStandardItemModel &model)
{
    for (const QString &title : {u"آب"_s, u"بانک"_s, u"بار"_s, u"باران"_s, u"بازار"_s})
        model.appendRow(new QStandardItem(title));
    grid.setModel(&model);
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    grid.goToRow(0);
}

void tst_SearchableTableView::typingExtendsTheSearch()
{
    SearchableTableView grid;
    QStandardItemModel model;
    show(grid, model);
    grid.setTypeAheadInterval(std::numeric_limits<int>::max());
    // Each key narrows what was typed so far; a longer text moves on only when it must.
    const QList<QPair<QString, int>> steps = {{u"ب"_s, 1}, {u"ا"_s, 1}, {u"ر"_s, 2}, {u"ا"_s, 3}};
    for (const auto &[key, row] : steps) {
        typeText(&grid, key);
        QCOMPARE(grid.currentIndex().row(), row);
    }
}

void tst_SearchableTableView::aPauseStartsANewSearch()
{
    SearchableTableView grid;
    QStandardItemModel model;
    show(grid, model);
    // Every key comes after a pause: each starts afresh from the row after the current one.
    grid.setTypeAheadInterval(-1);
    typeText(&grid, u"ب"_s);
    QCOMPARE(grid.currentIndex().row(), 1);
    typeText(&grid, u"ب"_s);
    QCOMPARE(grid.currentIndex().row(), 2);
    // "با" extended would stay on "بار"; after a pause "ا" alone matches nothing and stays too,
    // while "آ" alone wraps round to the first row.
    typeText(&grid, u"آ"_s);
    QCOMPARE(grid.currentIndex().row(), 0);
}

QTEST_MAIN(tst_SearchableTableView)
#include "tst_searchabletableview.moc"
