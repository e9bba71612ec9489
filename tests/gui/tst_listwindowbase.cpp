/*
 * Drives the shared list window base through a small subclass whose rows, detail rows and delete
 * outcome are plain fields the tests set. init() builds a new shell, clears the message box seam
 * and fills three rows with the keys 1, 2 and 3; a test that needs other data changes the fields
 * before it shows the window. Message boxes are answered from the seam's queue, so a delete runs
 * through without a person, and the recorded texts are compared afterwards. cleanup() ends the
 * window before the shell, because the window was built on the shell's context.
 */
#include "TestShell.h"
#include "ui/CellTextDelegate.h"
#include "ui/ListWindowBase.h"
#include "ui/MessageDlgRtl.h"
#include "ui/RowView.h"

#include <QAction>
#include <QHeaderView>
#include <QTest>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

// A list window over rows the test sets, recording what the base asks of it.
class SampleListWindow : public ListWindowBase
{
public:
    explicit SampleListWindow(AppContext &context) : ListWindowBase(context, nullptr)
    {
        // The amount column starts at 30 pixels, less than the ten characters of -1,050,000 take,
        // so the width test passes only if the base widens it.
        setColumns({{u"عنوان"_s, 120}, {u"مبلغ"_s, 30, ListColumn::Kind::Amount}});
    }

    QList<ListRow> rows;
    // Detail rows by the key of their master row. A key without an entry gives an empty list,
    // because loadDetailRows() reads it with value().
    QHash<QString, QList<ListRow>> details;
    bool addAllowed = true;
    // What the engine's delete does: "" deletes, a text refuses, "throw" fails.
    QString deleteAnswer;
    // Keys that were really removed, in order; a refusal or an exception adds nothing.
    QStringList deleted;

    using ListWindowBase::addDetailView;
    using ListWindowBase::selectedRows;
    using ListWindowBase::setMultiSelect;

protected:
    QList<ListRow> loadRows() override { return rows; }
    EditorOutcome runEditor(bool) override { return {}; }
    QList<ListRow> loadDetailRows(const ListRow &master) override { return details.value(master.key); }
    bool canAddNew() const override { return addAllowed; }
    // Only describes the delete: the question with the row's title in it, the step to run on
    // consent, and the words that head the message when that step throws. For key 2 the question
    // reads حذف O'Brien's؟, which is what the data rows below expect.
    DeletePlan planDelete(const ListRow &row) override
    {
        // The key is copied because the step runs after this method has returned, when the
        // reference to the row may no longer be valid.
        const QString key = row.key;
        return {u"حذف "_s + row.cells.value(0).text + u"؟"_s,
                [this, key]() -> QString {
                    // Thrown before anything is touched, so a failed delete leaves rows and
                    // deleted as they were.
                    if (deleteAnswer == u"throw"_s)
                        throw std::runtime_error("database is locked");
                    if (deleteAnswer.isEmpty()) {
                        deleted << key;
                        // The row leaves the list that loadRows() returns, so it is gone from the
                        // view only once the base has loaded the rows again.
                        rows.removeIf([&key](const ListRow &r) { return r.key == key; });
                    }
                    return deleteAnswer;
                },
                u"خطا در حذف"_s, u"3"_s};
    }
};

// The amount cell is there even when no amount is given. The detail rows use that: they have two
// cells under a single column.
ListRow row(const QString &key, const QString &title, const QString &amount = {})
{
    return ListRow{key, {}, {{title, {}}, {amount, {}}}};
}

} // namespace

// The abilities the list windows share: how rows look, amounts, several rows at once, a detail
// grid, when New is offered, and the one delete sequence.
class tst_ListWindowBase : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { setUpApplicationLook(10); }
    // Qt Test runs init() and cleanup() around each test and also around each data row, so a row
    // deleted in one delete case is back for the next.
    void init();
    void cleanup();

    void rowLookComesFromTheEngineRow();
    void amountColumnsReadLeftToRightAndGrow();
    void severalRowsCanBeSelected();
    void detailFollowsTheMasterRow();
    void newFollowsTheWindowsAnswer();
    void deleteAsksRunsAndReopens_data();
    void deleteAsksRunsAndReopens();

private:
    // Declared before the window, so that member destruction, which goes backwards, also ends the
    // window first.
    std::unique_ptr<TestShell> m_shell;
    std::unique_ptr<SampleListWindow> m_window;
};

void tst_ListWindowBase::init()
{
    m_shell = std::make_unique<TestShell>();
    MessageDlgRtlSeam::reset();
    m_window = std::make_unique<SampleListWindow>(m_shell->context);
    // Keys are one higher than the row index: index 1 is key 2, with the Latin title and the
    // widest amount.
    m_window->rows = {row(u"1"_s, u"نان"_s, u"1,000"_s), row(u"2"_s, u"O'Brien's"_s, u"-1,050,000"_s),
                      row(u"3"_s, u"آب"_s, u"5"_s)};
}

void tst_ListWindowBase::cleanup()
{
    m_window.reset();
    MessageDlgRtlSeam::reset();
    m_shell.reset();
}

void tst_ListWindowBase::rowLookComesFromTheEngineRow()
{
    // Set before show(), since loadRows() hands out a copy of the list and a later change would
    // not reach a view already filled.
    m_window->rows[1].foreground = QColor(Qt::red);
    m_window->rows[1].background = QColor(Qt::yellow);
    m_window->rows[2].struckOut = true;
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    RowView *view = m_window->view();
    // A look belongs to the whole row, so both columns are checked. Row 0 has no look of its own
    // and shows that nothing spills over from its neighbours.
    for (int column = 0; column < 2; ++column) {
        QCOMPARE(view->topLevelItem(1)->foreground(column).color(), QColor(Qt::red));
        QCOMPARE(view->topLevelItem(1)->background(column).color(), QColor(Qt::yellow));
        QVERIFY(view->topLevelItem(2)->font(column).strikeOut());
        QVERIFY(!view->topLevelItem(0)->font(column).strikeOut());
        QCOMPARE(view->topLevelItem(0)->background(column).style(), Qt::NoBrush);
    }
}

void tst_ListWindowBase::amountColumnsReadLeftToRightAndGrow()
{
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    RowView *view = m_window->view();
    const QModelIndex amount = view->model()->index(1, 1);
    QVERIFY(amount.data(CellTextDelegate::AmountRole).toBool());
    // AlignAbsolute matters: in a right-to-left view Qt mirrors a plain AlignLeft to the right
    // edge.
    QCOMPARE(Qt::Alignment(amount.data(Qt::TextAlignmentRole).toInt()),
             Qt::AlignLeft | Qt::AlignAbsolute | Qt::AlignVCenter);
    // The column was asked for 30 pixels; it grows to the widest amount.
    QVERIFY(view->columnWidth(1) >= view->fontMetrics().horizontalAdvance(u"-1,050,000"_s));
    QVERIFY(!view->model()->index(0, 0).data(CellTextDelegate::AmountRole).toBool());

    // Each text by its first strong letter; an amount always left to right.
    QCOMPARE(CellTextDelegate::textDirection(u"O'Brien's"_s, false), Qt::LeftToRight);
    // The first letter is Persian, so the Latin name in brackets does not turn the line round.
    QCOMPARE(CellTextDelegate::textDirection(u"نان (O'Brien)"_s, false), Qt::RightToLeft);
    QCOMPARE(CellTextDelegate::textDirection(u"-1,050,000"_s, true), Qt::LeftToRight);
    // A date has no strong letter at all; even without the amount flag it must fall to left to
    // right.
    QCOMPARE(CellTextDelegate::textDirection(u"1403/05/01"_s, false), Qt::LeftToRight);
}

void tst_ListWindowBase::severalRowsCanBeSelected()
{
    m_window->setMultiSelect(true);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    RowView *view = m_window->view();
    // Rows 0 and 2 leave a gap between them, so the selection has to hold separate rows and not
    // just a range.
    view->topLevelItem(0)->setSelected(true);
    view->topLevelItem(2)->setSelected(true);
    QCOMPARE(view->selectedKeys(), (QStringList{u"1"_s, u"3"_s}));
    const QList<ListRow> selected = m_window->selectedRows();
    QCOMPARE(selected.size(), 2);
    // The second selected row is key 3, so its title must come from index 2 of the list and not
    // from index 1.
    QCOMPARE(selected.at(1).cells.at(0).text, u"آب"_s);
}

void tst_ListWindowBase::detailFollowsTheMasterRow()
{
    m_window->details.insert(u"1"_s, {row(u"11"_s, u"چک 1"_s), row(u"12"_s, u"چک 2"_s)});
    m_window->details.insert(u"3"_s, {row(u"31"_s, u"چک 3"_s)});
    RowView *detail = m_window->addDetailView({{u"شماره"_s, 100}});
    QCOMPARE(m_window->detailView(), detail);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    // No row has been picked yet: opening the window makes the first row current and fills its two
    // details.
    QCOMPARE(m_window->view()->currentKey(), u"1"_s);
    QCOMPARE(detail->rowCount(), 2);
    // Key 2 has no entry in details, so the grid must become empty and not keep the two rows of
    // key 1.
    QVERIFY(m_window->view()->locate(u"2"_s));
    QCOMPARE(detail->rowCount(), 0);
    QVERIFY(m_window->view()->locate(u"3"_s));
    QCOMPARE(detail->rowCount(), 1);
    QCOMPARE(detail->currentKey(), u"31"_s);
}

void tst_ListWindowBase::newFollowsTheWindowsAnswer()
{
    m_window->addAllowed = false;
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    QVERIFY(!m_window->actionNew()->isEnabled());
    QVERIFY(m_window->actionEdit()->isEnabled());
    m_window->addAllowed = true;
    // addAllowed is a plain field that tells nobody about its change; the actions are refreshed by
    // hand so that the new answer takes effect.
    m_window->refreshActions();
    QVERIFY(m_window->actionNew()->isEnabled());
}

void tst_ListWindowBase::deleteAsksRunsAndReopens_data()
{
    // engine goes into deleteAnswer, shown lists the expected message texts in order, and the last
    // two columns describe the state after the delete.
    QTest::addColumn<MsgResult>("answer");
    QTest::addColumn<QString>("engine");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QStringList>("deleted");
    QTest::addColumn<QString>("selectedAfter");

    const QString question = u"حذف O'Brien's؟"_s;
    QTest::newRow("no") << MsgResult::No << QString() << QStringList{question} << QStringList{} << u"2"_s;
    QTest::newRow("yes") << MsgResult::Yes << QString() << QStringList{question} << QStringList{u"2"_s}
                         << u"3"_s;
    // A refusal shows the returned text as it is, without the window's own words above it, and row
    // 2 stays current.
    QTest::newRow("refused") << MsgResult::Yes << u"در حال استفاده"_s
                             << QStringList{question, u"در حال استفاده"_s} << QStringList{} << u"2"_s;
    // A failure names its cause under the window's own words.
    QTest::newRow("failed") << MsgResult::Yes << u"throw"_s
                            << QStringList{question, u"خطا در حذف\ndatabase is locked"_s} << QStringList{}
                            << u"2"_s;
}

void tst_ListWindowBase::deleteAsksRunsAndReopens()
{
    QFETCH(MsgResult, answer);
    QFETCH(QString, engine);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, deleted);
    QFETCH(QString, selectedAfter);

    m_window->deleteAnswer = engine;
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    QVERIFY(m_window->view()->locate(u"2"_s));
    // The first answer is for the question, the Ok for the message after a refusal or a failure.
    // The "no" and "yes" cases leave that Ok unused, and the reset in cleanup() drops it.
    MessageDlgRtlSeam::queueAnswer(answer);
    MessageDlgRtlSeam::queueAnswer(MsgResult::Ok);
    m_window->actionDel()->trigger();
    QCOMPARE(MessageDlgRtlSeam::shownTexts(), shown);
    QCOMPARE(m_window->deleted, deleted);
    // One deleted key leaves 3 - 1 = 2 rows; in the other cases the list is empty and 3 rows
    // remain.
    QCOMPARE(m_window->view()->rowCount(), 3 - int(deleted.size()));
    QCOMPARE(m_window->view()->currentKey(), selectedAfter);
}

QTEST_MAIN(tst_ListWindowBase)
#include "tst_listwindowbase.moc"
