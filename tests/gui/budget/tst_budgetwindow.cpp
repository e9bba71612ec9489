#include "BudgetGuiFixture.h"
#include "ModalWatchdog.h"
#include "core/budget/BudgetSheet.h"
#include "forms/budget/BudgetLineEditor.h"
#include "forms/budget/BudgetModel.h"
#include "forms/budget/BudgetWindow.h"
#include "ui/EntryEdit.h"
#include "ui/SearchableTableView.h"

#include <QAction>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QTest>

#include <cmath>

// The budget window of one year and its line editor: what each row shows (the line, the
// spending, the roll-up, the share and the red of an over-spent row), the view filter, a double
// click that edits a line or starts one, the editor's year total, its refusals and its
// fifteen-digit amount, a delete that leaves the row without a line, a failed save, and the
// columns following the window's width.
class TestBudgetWindow : public QObject
{
    Q_OBJECT

private slots:
    // QtTest finds these slots by name: initTestCase runs once before the tests, init and cleanup
    // run around each test and around each data row of one.
    void initTestCase();
    void init();
    void cleanup();

    void rowsShowLinesAndSpending();
    void filterHidesGroupsWithoutLine();
    void doubleClickEditsALine();
    void doubleClickStartsALine();
    void editorRefusesMissingAmount_data();
    void editorRefusesMissingAmount();
    void editorAmountTakesFifteenDigits();
    void failedSaveKeepsEditorOpenAndRowUnchanged();
    void columnsShareTheNewWidth();
    void largeFiguresWidenTheirColumns();

private:
    // Kept out of the slots section, because QtTest would run a private slot without arguments as
    // a test of its own.
    void openWindow();
    QString cell(int row, int column) const;
    int rowOf(const QString &code) const;
    void doubleClickRow(int row);

    // Declared before the window, so that even implicit destruction, which goes in reverse order,
    // takes the window down first.
    std::unique_ptr<BudgetGuiFixture> m_fixture;
    // Filled by openWindow() alone and null until then; cell(), rowOf() and doubleClickRow() use
    // it unchecked. The tests that build a BudgetLineEditor directly leave it null.
    std::unique_ptr<BudgetWindow> m_window;
};

void TestBudgetWindow::initTestCase()
{
    setUpApplicationLook(10);
}

// A new fixture for each run, so a line deleted, a line saved or a trigger created in one test is
// not there in the next.
void TestBudgetWindow::init()
{
    m_fixture = std::make_unique<BudgetGuiFixture>();
}

// The window goes before the fixture because it was built on the fixture's context. The fixture's
// destructor then resets the fixed clock and the message seam.
void TestBudgetWindow::cleanup()
{
    m_window.reset();
    m_fixture.reset();
}

// Waits until the window is exposed, since the mouse clicks and width checks that follow need a
// grid that is laid out. A failing QVERIFY returns from the function around it, so this has to
// return void.
void TestBudgetWindow::openWindow()
{
    m_window = std::make_unique<BudgetWindow>(m_fixture->context);
    m_window->setBudgetYear(m_fixture->yearId, QStringLiteral("1405"));
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

// Reads the display text from the model, not from the grid, so it also works for a row that the
// filter hides. A blank cell comes back as an empty string.
QString TestBudgetWindow::cell(int row, int column) const
{
    return m_window->model()->index(row, column).data().toString();
}

// Gives the model row of a group code, or -1 when the group has no row, as with the income group
// 30. The result stays usable under the filter, which hides rows in the grid without renumbering
// them.
int TestBudgetWindow::rowOf(const QString &code) const
{
    for (int row = 0; row < m_window->model()->rowCount(); ++row) {
        if (m_window->model()->row(row).grpCode == code)
            return row;
    }
    return -1;
}

// The point is in viewport coordinates, so the events go to the viewport and not to the grid
// itself. The editor runs inside the double click: arm the watchdog before calling this, and
// expect the editor to be closed when it returns.
void TestBudgetWindow::doubleClickRow(int row)
{
    const QPoint at = m_window->grid()->visualRect(m_window->model()->index(row, 0)).center();
    // The view counts a double click only after a press of its own on the same cell.
    QTest::mouseClick(m_window->grid()->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(m_window->grid()->viewport(), Qt::LeftButton, {}, at);
}

void TestBudgetWindow::rowsShowLinesAndSpending()
{
    openWindow();
    QCOMPARE(m_window->objectName(), QStringLiteral("frmBudget"));
    QCOMPARE(m_window->windowTitle(), QStringLiteral("بودجه مربوط به  سال 1405"));
    QCOMPARE(namedChild<QLabel>(m_window.get(), "Label2")->text(), QStringLiteral("سال 1405"));
    QCOMPARE(m_window->model()->rowCount(), 3);

    struct Expected
    {
        QStringList cells;
        bool red;
    };
    // Group, period, amount, year's amount, used, used with sub-groups, remain, share. The parent's
    // used, remain and share count its sub-group: 500,000 + 3,000,000 of 12,000,000 is 29 %.
    const QList<Expected> expected{
        {{QStringLiteral("خوراک"), QStringLiteral("ماهانه"), "1,000,000", "12,000,000", "3,500,000",
          "3,500,000", "8,500,000", "29%"},
         false},
        {{QStringLiteral("     خوراک/نان"), QStringLiteral("هفتگی"), "50,000", "2,600,000", "3,000,000", "",
          "-400,000", "115%"},
         true},
        {{QStringLiteral("پوشاک"), QStringLiteral("نا مشخص"), "", "", "200,000", "", "-200,000", ""}, false},
    };
    for (int row = 0; row < expected.size(); ++row) {
        QStringList cells;
        for (int column = 0; column < BudgetModel::ColumnCount; ++column)
            cells << cell(row, column);
        QCOMPARE(cells, expected.at(row).cells);
        const QVariant color =
            m_window->model()->index(row, BudgetModel::UsedColumn).data(Qt::ForegroundRole);
        QCOMPARE(color.isValid(), expected.at(row).red);
    }
    QCOMPARE(m_window->model()->headerData(BudgetModel::RemainColumn, Qt::Horizontal).toString(),
             QStringLiteral("باقیمانده"));
    QCOMPARE(m_window->currentModelRow(), 0);
    QVERIFY(m_window->actionEdit()->isEnabled());
}

void TestBudgetWindow::filterHidesGroupsWithoutLine()
{
    openWindow();
    auto *viewBox = namedChild<QComboBox>(m_window.get(), "cbViewType");
    QCOMPARE(viewBox->currentText(), QStringLiteral("همه گروه‌ها"));
    m_window->grid()->goToRow(rowOf(QStringLiteral("20")));
    viewBox->setCurrentIndex(1);
    QCOMPARE(viewBox->currentText(), QStringLiteral("فقط گروه‌های دارای بودجه"));
    QVERIFY(!m_window->grid()->isRowHidden(rowOf(QStringLiteral("10"))));
    QVERIFY(!m_window->grid()->isRowHidden(rowOf(QStringLiteral("11"))));
    QVERIFY(m_window->grid()->isRowHidden(rowOf(QStringLiteral("20"))));
    // The hidden current row gave way to the first row shown.
    QCOMPARE(m_window->currentModelRow(), rowOf(QStringLiteral("10")));

    // A line deleted while the filter is on takes its row out of the view.
    const int bread = rowOf(QStringLiteral("11"));
    m_window->grid()->goToRow(bread);
    MessageDlgRtlSeam::queueAnswer(MsgResult::Yes);
    m_window->actionDel()->trigger();
    QCOMPARE(MessageDlgRtlSeam::shownTexts(),
             QStringList{QStringLiteral("بودجه اختصاص داده شده به این گروه حذف شود؟")});
    QVERIFY(m_window->grid()->isRowHidden(bread));
    QCOMPARE(cell(bread, BudgetModel::FrequenceColumn), QStringLiteral("نا مشخص"));
    QCOMPARE(cell(bread, BudgetModel::AmountColumn), QString());
    QCOMPARE(cell(bread, BudgetModel::EstimateColumn), QString());
    QCOMPARE(cell(bread, BudgetModel::RemainColumn), QStringLiteral("-3,000,000"));
    QVERIFY(!m_window->model()->index(bread, 0).data(Qt::ForegroundRole).isValid());
    const QList<BudgetRow> stored =
        BudgetSheet::load(m_fixture->db, m_fixture->yearId, QStringLiteral("1405"));
    QVERIFY(!stored.at(bread).hasLine());

    viewBox->setCurrentIndex(0);
    QVERIFY(!m_window->grid()->isRowHidden(bread));
}

void TestBudgetWindow::doubleClickEditsALine()
{
    openWindow();
    const int food = rowOf(QStringLiteral("10"));
    ModalWatchdog watchdog;
    watchdog.whenModal([](QWidget *modal) {
        auto *editor = qobject_cast<BudgetLineEditor *>(modal);
        QVERIFY(editor);
        QCOMPARE(editor->objectName(), QStringLiteral("frmBudgetAdv"));
        QCOMPARE(editor->windowTitle(), QStringLiteral("تخصیص بودجه"));
        QCOMPARE(namedChild<QLabel>(editor, "Label2")->text(), QStringLiteral("خوراک"));
        auto *periodBox = namedChild<QComboBox>(editor, "cbBudgetType");
        auto *yearTotal = namedChild<EntryEdit>(editor, "edtAll");
        QCOMPARE(periodBox->currentText(), QStringLiteral("ماهانه"));
        QCOMPARE(namedChild<EntryEdit>(editor, "edtAmount")->text(), QStringLiteral("1,000,000"));
        QCOMPARE(yearTotal->text(), QStringLiteral("12,000,000"));
        QVERIFY(!yearTotal->isEnabled());
        // Changing the period works the year's amount out again at once.
        periodBox->setCurrentIndex(3);
        QCOMPARE(yearTotal->text(), QStringLiteral("2,000,000"));
        editor->actionSave()->trigger();
    });
    doubleClickRow(food);
    QVERIFY(watchdog.fired());

    QCOMPARE(cell(food, BudgetModel::FrequenceColumn), QStringLiteral("شش ماهه"));
    QCOMPARE(cell(food, BudgetModel::EstimateColumn), QStringLiteral("2,000,000"));
    // 3,500,000 spent in the group and its sub-group against 2,000,000: over, and red.
    QCOMPARE(cell(food, BudgetModel::RemainColumn), QStringLiteral("-1,500,000"));
    QCOMPARE(cell(food, BudgetModel::UsedPercentColumn), QStringLiteral("175%"));
    QVERIFY(m_window->model()->index(food, 0).data(Qt::ForegroundRole).isValid());
    const BudgetRow stored =
        BudgetSheet::load(m_fixture->db, m_fixture->yearId, QStringLiteral("1405")).at(food);
    QCOMPARE(stored.budgetType, QStringLiteral("3"));
    QCOMPARE(stored.amount, 1000000.0);
}

void TestBudgetWindow::doubleClickStartsALine()
{
    openWindow();
    const int clothes = rowOf(QStringLiteral("20"));
    ModalWatchdog watchdog;
    watchdog.whenModal([](QWidget *modal) {
        auto *editor = qobject_cast<BudgetLineEditor *>(modal);
        QVERIFY(editor);
        auto *amount = namedChild<EntryEdit>(editor, "edtAmount");
        QCOMPARE(namedChild<QComboBox>(editor, "cbBudgetType")->currentText(), QStringLiteral("هفتگی"));
        QCOMPARE(amount->text(), QString());
        QCOMPARE(namedChild<EntryEdit>(editor, "edtAll")->text(), QString());
        amount->setFocus();
        QTest::keyClicks(amount, QStringLiteral("4000"));
        // Saved with the focus still in the amount: the year's amount follows before the check.
        editor->actionSave()->trigger();
    });
    doubleClickRow(clothes);
    QVERIFY(watchdog.fired());

    QCOMPARE(cell(clothes, BudgetModel::FrequenceColumn), QStringLiteral("هفتگی"));
    QCOMPARE(cell(clothes, BudgetModel::AmountColumn), QStringLiteral("4,000"));
    QCOMPARE(cell(clothes, BudgetModel::EstimateColumn), QStringLiteral("208,000"));
    QCOMPARE(cell(clothes, BudgetModel::RemainColumn), QStringLiteral("8,000"));
    QCOMPARE(MessageDlgRtlSeam::shownTexts(), QStringList());
}

// Each row is one run of the test below. "-" is a marker that picks the existing-line case and is
// never typed into the box.
void TestBudgetWindow::editorRefusesMissingAmount_data()
{
    QTest::addColumn<QString>("typed");
    QTest::newRow("empty") << QString();
    QTest::newRow("zero") << "0";
    QTest::newRow("cleared line") << "-";
}

void TestBudgetWindow::editorRefusesMissingAmount()
{
    QFETCH(QString, typed);

    BudgetLineEditor editor(m_fixture->context);
    editor.setGroup(m_fixture->yearId, QStringLiteral("20"), QStringLiteral("پوشاک"));
    auto *amount = namedChild<EntryEdit>(&editor, "edtAmount");
    if (typed == u"-") {
        // An existing line whose amount is cleared in the editor.
        editor.setEditMode(true);
        editor.setLine(QStringLiteral("1"), 25000);
        QCOMPARE(namedChild<EntryEdit>(&editor, "edtAll")->text(), QStringLiteral("300,000"));
        typed.clear();
    }
    QVERIFY(showActive(&editor));
    amount->clear();
    QTest::keyClicks(amount, typed);
    namedChild<QComboBox>(&editor, "cbBudgetType")->setFocus();
    MessageDlgRtlSeam::queueAnswer(MsgResult::Ok);
    editor.actionSave()->trigger();

    QCOMPARE(MessageDlgRtlSeam::shownTexts(), QStringList{QStringLiteral("مبلغ وارد نشده است.")});
    QVERIFY(editor.isVisible());
    QVERIFY(!editor.saved());
    QVERIFY(amount->hasFocus());
    QVERIFY(!BudgetSheet::load(m_fixture->db, m_fixture->yearId, QStringLiteral("1405")).at(2).hasLine());
}

void TestBudgetWindow::editorAmountTakesFifteenDigits()
{
    BudgetLineEditor editor(m_fixture->context);
    editor.setGroup(m_fixture->yearId, QStringLiteral("20"), QStringLiteral("پوشاک"));
    QVERIFY(showActive(&editor));
    auto *amount = namedChild<EntryEdit>(&editor, "edtAmount");
    amount->setFocus();
    QTRY_VERIFY(amount->hasFocus());
    // Fifteen digits, as in every amount box; a sixteenth is refused with a message, not cut off.
    QTest::keyClicks(amount, QStringLiteral("123456789012345"));
    QCOMPARE(amount->text(), QStringLiteral("123456789012345"));
    MessageDlgRtlSeam::queueAnswer(MsgResult::Ok);
    QTest::keyClicks(amount, QStringLiteral("6"));
    QCOMPARE(amount->text(), QStringLiteral("123456789012345"));
    QTRY_COMPARE(MessageDlgRtlSeam::shownTexts(),
                 QStringList{QStringLiteral("مبلغ نمی‌تواند بیش از 15 رقم باشد.")});
    QTRY_VERIFY(amount->hasFocus());

    // The year's amount is worked out, not typed: 52 weeks of it take sixteen digits.
    namedChild<QComboBox>(&editor, "cbBudgetType")->setFocus();
    QCOMPARE(namedChild<EntryEdit>(&editor, "edtAll")->text(), QStringLiteral("6,419,753,028,641,940"));
}

void TestBudgetWindow::failedSaveKeepsEditorOpenAndRowUnchanged()
{
    openWindow();
    const int food = rowOf(QStringLiteral("10"));
    m_window->grid()->goToRow(food);
    // A table that cannot be written makes the writer fail after the checks passed.
    m_fixture->db.exec(QStringLiteral("CREATE TRIGGER refuseBudget BEFORE INSERT ON Budget "
                                      "BEGIN SELECT RAISE(ABORT, 'disk full'); END"));
    ModalWatchdog watchdog;
    watchdog.whenModal([](QWidget *modal) {
        auto *editor = qobject_cast<BudgetLineEditor *>(modal);
        QVERIFY(editor);
        namedChild<QComboBox>(editor, "cbBudgetType")->setCurrentIndex(4);
        MessageDlgRtlSeam::queueAnswer(MsgResult::Ok);
        editor->actionSave()->trigger();
        QVERIFY(editor->isVisible());
        QVERIFY(!editor->saved());
        editor->actionCancel()->trigger();
    });
    m_window->actionEdit()->trigger();
    QVERIFY(watchdog.fired());

    QCOMPARE(MessageDlgRtlSeam::shownTexts().size(), 1);
    QVERIFY(MessageDlgRtlSeam::shownTexts().first().startsWith(QStringLiteral("بروز خطا در ذخیره اطلاعات")));
    QCOMPARE(cell(food, BudgetModel::FrequenceColumn), QStringLiteral("ماهانه"));
    // The delete before the insert was rolled back with it: the line is still there.
    const BudgetRow stored =
        BudgetSheet::load(m_fixture->db, m_fixture->yearId, QStringLiteral("1405")).at(food);
    QCOMPARE(stored.budgetType, QStringLiteral("1"));
    QCOMPARE(stored.amount, 1000000.0);
}

void TestBudgetWindow::columnsShareTheNewWidth()
{
    openWindow();
    QHeaderView *header = m_window->grid()->horizontalHeader();
    // Holds the width expected of each column. Every step adds its rounded share to it, so the
    // second step builds on the first.
    QList<int> widths;
    for (int column = 0; column < BudgetModel::ColumnCount; ++column)
        widths << header->sectionSize(column);
    const int gridWidth = m_window->grid()->width();

    // 101 pixels wider: 12.625 per column, 13 each; then 20 narrower: 2.5, which rounds to 2.
    for (const int change : {101, -20}) {
        const int before = m_window->grid()->width();
        m_window->resize(m_window->width() + change, m_window->height());
        // Lets the resize and the layout that follows it take effect before anything is measured.
        QCoreApplication::processEvents();
        const int grown = m_window->grid()->width() - before;
        QCOMPARE(grown, change);
        // nearbyint rounds a half to the even neighbour by default, so -20 / 8 = -2.5 becomes -2;
        // std::round would give -3. The rounded shares need not add up to the change: 8 x 13 is
        // 104 for 101 pixels.
        const int share = int(std::nearbyint(grown / double(BudgetModel::ColumnCount)));
        QCOMPARE(share, change == 101 ? 13 : -2);
        for (int column = 0; column < BudgetModel::ColumnCount; ++column) {
            widths[column] += share;
            QCOMPARE(header->sectionSize(column), widths.at(column));
        }
    }
    QCOMPARE(m_window->grid()->width(), gridWidth + 81);
}

// Figures wider than their column would be drawn in a smaller font; the column grows instead, and
// a column whose figures fit keeps its width.
void TestBudgetWindow::largeFiguresWidenTheirColumns()
{
    // Monthly: the year's amount is twelve times it, 11,999,999,999,988.
    BudgetLines::saveLine(m_fixture->db, m_fixture->yearId, QStringLiteral("20"), QStringLiteral("1"),
                          999999999999);
    openWindow();
    const int clothes = rowOf(QStringLiteral("20"));
    QCOMPARE(cell(clothes, BudgetModel::EstimateColumn), QStringLiteral("11,999,999,999,988"));
    QHeaderView *header = m_window->grid()->horizontalHeader();
    const QFontMetrics metrics = m_window->grid()->fontMetrics();
    for (const int column :
         {int(BudgetModel::AmountColumn), int(BudgetModel::EstimateColumn), int(BudgetModel::RemainColumn)})
        QVERIFY2(header->sectionSize(column) > metrics.horizontalAdvance(cell(clothes, column)),
                 qPrintable(cell(clothes, column)));
    QCOMPARE(header->sectionSize(BudgetModel::UsedPercentColumn),
             BudgetModel::defaultColumnWidth(BudgetModel::UsedPercentColumn));
}

// Supplies main() with a QApplication, which widgets need. The moc output is included below
// because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(TestBudgetWindow)
#include "tst_budgetwindow.moc"
