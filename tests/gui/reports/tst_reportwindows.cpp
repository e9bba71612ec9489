/*
 * Runs the report windows and their preview against a filled test database and a fixed clock,
 * comparing the dates, messages, pages and PDF they produce with expected values. Each test gets
 * its own shell from init(), while the clock and the application look are set once for the whole
 * run. Triggering a window's run action ends either in a message, whose answer is queued
 * beforehand on MessageDlgRtlSeam, or in a modal preview that runWithPreview() inspects and
 * closes. The two preview tests bypass the report windows and lay out generated rows with
 * bigReport().
 */
#include "../../core/reports/ReportFixture.h"
#include "ModalWatchdog.h"
#include "TestShell.h"
#include "calendar/Clock.h"
#include "core/reports/ReportTexts.h"
#include "forms/reports/AccountBalancesReportWindow.h"
#include "forms/reports/AccountStatementReportWindow.h"
#include "forms/reports/ExpenseKindReportWindow.h"
#include "forms/reports/FamilyReportWindow.h"
#include "forms/reports/GroupReportWindow.h"
#include "forms/reports/ReportPageView.h"
#include "forms/reports/ReportPreviewWindow.h"
#include "forms/reports/TagReportWindow.h"
#include "reports/FontTextMeasurer.h"
#include "reports/ReportLayout.h"
#include "ui/EntryEdit.h"
#include "ui/MessageDlgRtl.h"
#include "ui/SolarDateEdit.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

#include <functional>
#include <memory>

using namespace ReportFixture;

// The report windows and the preview, offscreen over the fixture's database (ReportFixture.h),
// on 1403/05/15, a Monday.
class TestReportWindows : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    // Qt Test calls init() and cleanup() around every test function and also around every data
    // row, so no row of openingRanges() or periodButtons() sees changes made by the row before it.
    void init();
    void cleanup();

    // Qt Test pairs a data slot with its test by the _data suffix, and QFETCH finds a column by
    // its name; renaming either side means renaming both.
    void openingRanges_data();
    void openingRanges();
    void periodButtons_data();
    void periodButtons();
    void noMemberChosenRunsNothing();
    void emptyResultShowsTheMessage();
    void runShowsThePreviewAndTheWindowStays();
    void statementChecksAccountThenDates();
    void groupWindowByKind();
    void previewMovesPageByPageAndPaintsLazily();
    void previewPrintsAPageRange();

private:
    // Runs the window's report, hands the preview to `inspect` and closes it. False when no
    // preview opened.
    bool runWithPreview(ReportWindowBase &window, const std::function<void(ReportPreviewWindow &)> &inspect);

    // Made in init() and destroyed in cleanup(). The windows are locals of the tests built on its
    // context, so they are gone before the shell is.
    std::unique_ptr<TestShell> m_shell;
};

namespace {

// Reads the text of the inner line edit, so an empty date compares as an empty string and the data
// rows can hold plain strings.
QString shownText(SolarDateEdit *edit)
{
    return edit->edit()->text();
}

// Lays out a single group of generated rows for tests that need many pages without a report behind
// them. The number in each title makes a row searchable: among 200 rows, "ردیف 150" matches one
// only.
ReportPages bigReport(int rows)
{
    ReportDefinition definition;
    definition.orientation = PageOrientation::Landscape;
    definition.header.title = QStringLiteral("کنترل و مدیریت پول Kelvaro");
    definition.header.name = QStringLiteral("گزارش آزمایشی");
    definition.columns = {{QStringLiteral("تاریخ"), 20.4, ReportFontRoles::Number, Qt::AlignHCenter,
                           TextRun::LeftToRight, false},
                          {QStringLiteral("عنوان"), 74.3, ReportFontRoles::SmallText, Qt::AlignRight,
                           TextRun::RightToLeft, true}};
    ReportGroup group;
    // Cells follow the order of the columns above, date first and title second. Counting from 1
    // makes the last title carry the value of rows.
    for (int i = 1; i <= rows; ++i)
        group.rows.append({QStringLiteral("1403/05/10"), QStringLiteral("ردیف %1").arg(i)});
    definition.groups = {group};
    return ReportLayout::layout(definition, FontTextMeasurer());
}

} // namespace

void TestReportWindows::initTestCase()
{
    setUpApplicationLook(10);
    // 5 August 2024 is 1403/05/15. The expected "today", week, month and year ranges are all
    // worked out from this day, so moving it means changing those data rows too.
    Clock::setFixedNow(QDateTime(QDate(2024, 8, 5), QTime(9, 30)));
}

void TestReportWindows::cleanupTestCase()
{
    Clock::setFixedNow({});
}

void TestReportWindows::init()
{
    m_shell = std::make_unique<TestShell>();
    // The fixture writes into the shell's database, so the shell has to exist first.
    fill(m_shell->db);
    // The seam is reached through static calls and outlives a shell. Left unreset, texts from an
    // earlier test would upset the exact comparisons of shownTexts().
    MessageDlgRtlSeam::reset();
}

void TestReportWindows::cleanup()
{
    MessageDlgRtlSeam::reset();
    m_shell.reset();
}

bool TestReportWindows::runWithPreview(ReportWindowBase &window,
                                       const std::function<void(ReportPreviewWindow &)> &inspect)
{
    ModalWatchdog watchdog;
    // The callback has to be registered before the action is triggered: trigger() does not return
    // while the preview is open, so the inspection runs from within that call.
    watchdog.whenModal([&](QWidget *modal) {
        auto *preview = qobject_cast<ReportPreviewWindow *>(modal);
        if (preview)
            inspect(*preview);
        // Closing after the inspection ends the modal loop and lets trigger() return.
        modal->close();
    });
    window.actionRun()->trigger();
    return watchdog.fired();
}

void TestReportWindows::openingRanges_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("dateCondition");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");

    // The list and balance reports open on the current month whatever the preference says.
    QTest::newRow("expense kind") << "kharj" << 1 << "1403/05/01"
                                  << "1403/05/31";
    // The 4 here gives the group report the whole year, as the last row of this table shows;
    // expecting the month proves that the balances ignore it.
    QTest::newRow("balances") << "balances" << 4 << "1403/05/01"
                              << "1403/05/31";
    QTest::newRow("family") << "family" << 0 << "1403/05/01"
                            << "1403/05/31";
    // The statement and the group report follow it: 0 leaves the dates empty.
    QTest::newRow("statement, none") << "statement" << 0 << ""
                                     << "";
    QTest::newRow("statement, today") << "statement" << 1 << "1403/05/15"
                                      << "1403/05/15";
    // Monday is the third day of a week that starts on Saturday: 15 - 2 = 13 is the first day and
    // 13 + 6 = 19 the last.
    QTest::newRow("groups, this week") << "groups" << 2 << "1403/05/13"
                                       << "1403/05/19";
    QTest::newRow("groups, this year") << "groups" << 4 << "1403/01/01"
                                       << "1403/12/30";
}

void TestReportWindows::openingRanges()
{
    QFETCH(QString, window);
    QFETCH(int, dateCondition);
    QFETCH(QString, from);
    QFETCH(QString, to);

    // The preference must be in place before the window is built, because the dates compared are
    // the ones it opens with.
    m_shell->preferences.dateCondition = dateCondition;
    std::unique_ptr<ReportWindowBase> shown;
    // The keys match the "window" column. Whatever matches none of them ends in the group report,
    // so a new key needs its own branch here.
    if (window == QLatin1String("kharj"))
        shown = std::make_unique<ExpenseKindReportWindow>(m_shell->context);
    else if (window == QLatin1String("balances"))
        shown = std::make_unique<AccountBalancesReportWindow>(m_shell->context);
    else if (window == QLatin1String("family"))
        shown = std::make_unique<FamilyReportWindow>(m_shell->context);
    else if (window == QLatin1String("statement"))
        shown = std::make_unique<AccountStatementReportWindow>(m_shell->context);
    else
        shown = std::make_unique<GroupReportWindow>(m_shell->context);
    shown->show();
    QCOMPARE(shownText(shown->dateFromEdit()), from);
    QCOMPARE(shownText(shown->dateToEdit()), to);
}

void TestReportWindows::periodButtons_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");

    QTest::newRow("today") << "BitBtn6"
                           << "1403/05/15"
                           << "1403/05/15";
    // Saturday to Friday around Monday the 15th.
    QTest::newRow("this week") << "BitBtn4"
                               << "1403/05/13"
                               << "1403/05/19";
    QTest::newRow("this month") << "BitBtn5"
                                << "1403/05/01"
                                << "1403/05/31";
    // 1403 is a leap year: Esfand has 30 days.
    QTest::newRow("this year") << "BitBtn8"
                               << "1403/01/01"
                               << "1403/12/30";
}

void TestReportWindows::periodButtons()
{
    QFETCH(QString, button);
    QFETCH(QString, from);
    QFETCH(QString, to);

    AccountBalancesReportWindow window(m_shell->context);
    window.show();
    // Both dates are emptied so that the compared values can only come from the click. This kind
    // of window opens on the current month, and the "this month" row would otherwise pass even
    // with a dead button.
    window.setRange(QString(), QString());
    // The button is found by its object name, which ties the data rows to the names used in the
    // window.
    auto *periodButton = window.findChild<QPushButton *>(button);
    QVERIFY(periodButton);
    QTest::mouseClick(periodButton, Qt::LeftButton);
    QCOMPARE(shownText(window.dateFromEdit()), from);
    QCOMPARE(shownText(window.dateToEdit()), to);
}

void TestReportWindows::noMemberChosenRunsNothing()
{
    FamilyReportWindow window(m_shell->context);
    window.show();
    auto *choice = window.findChild<QComboBox *>(QStringLiteral("cbFamily"));
    QVERIFY(choice);
    // The first item chooses nobody; then the members in Persian order of their names.
    QCOMPARE(choice->count(), 3);
    QCOMPARE(choice->itemText(0), QStringLiteral("<انتخاب نشده است>"));
    QCOMPARE(choice->itemText(1), QStringLiteral("علی"));
    QCOMPARE(choice->itemText(2), Maryam);
    QCOMPARE(choice->currentIndex(), 0);

    // The answer is queued before the run because the message comes up inside trigger().
    MessageDlgRtlSeam::queueAnswer(MsgResult::Ok);
    window.actionRun()->trigger();
    // The whole list is compared, so a second message, such as the one for an empty result, would
    // fail the test as well.
    QCOMPARE(MessageDlgRtlSeam::shownTexts(), QStringList{ReportTexts::ChooseFamilyMemberMessage});
    // The focus goes to the list at fault.
    QCOMPARE(window.focusWidget(), choice);
}

void TestReportWindows::emptyResultShowsTheMessage()
{
    ExpenseKindReportWindow window(m_shell->context);
    window.show();
    // The expected message rests on the fixture having no expense in this month; adding one there
    // would open a preview instead.
    window.setRange(QStringLiteral("1403/07/01"), QStringLiteral("1403/07/30"));
    MessageDlgRtlSeam::queueAnswer(MsgResult::Ok);
    window.actionRun()->trigger();
    QCOMPARE(MessageDlgRtlSeam::shownTexts(), QStringList{ReportTexts::EmptyResultMessage});
    QVERIFY(window.isVisible());
}

void TestReportWindows::runShowsThePreviewAndTheWindowStays()
{
    TagReportWindow window(m_shell->context);
    window.show();
    auto *choice = window.findChild<QComboBox *>(QStringLiteral("cbTag"));
    QVERIFY(choice);
    // The tag is picked by its name and then checked by its id, so the test does not depend on its
    // position in the list.
    choice->setCurrentIndex(choice->findText(BlueTag));
    QCOMPARE(window.chosenId(), QStringLiteral("2"));

    // The values are copied out and checked after the preview has closed. A failing QVERIFY or
    // QCOMPARE returns only from the function it stands in, so inside the callback it would leave
    // the lambda and let the test run on.
    int pages = 0;
    bool found = false;
    QString pageCount;
    QStringList notFound;
    const bool opened = runWithPreview(window, [&](ReportPreviewWindow &preview) {
        pages = preview.pages().count();
        pageCount = preview.findChild<QLabel *>(QStringLiteral("lblPageCount"))->text().trimmed();
        // The one transaction with the blue tag, whose payer no longer exists.
        found = preview.findNext(QStringLiteral("تراکنش 8")) && preview.hitPage() == 0;
        // The second search misses and reports it in a message, so its answer is queued just
        // before. The single text compared below also shows that the first search raised no
        // message.
        MessageDlgRtlSeam::queueAnswer(MsgResult::Ok);
        preview.findNext(QStringLiteral("ناموجود"));
        notFound = MessageDlgRtlSeam::shownTexts();
    });
    QVERIFY(opened);
    QCOMPARE(pages, 1);
    QCOMPARE(pageCount, QStringLiteral("از 1"));
    QVERIFY(found);
    QCOMPARE(notFound, QStringList{ReportPreviewWindow::NotFoundMessage});
    // The window stays for another run.
    QVERIFY(window.isVisible());
    QVERIFY(runWithPreview(window, [](ReportPreviewWindow &) {}));
}

void TestReportWindows::statementChecksAccountThenDates()
{
    // With 0 the window opens without dates. Any range filled in here would let the second run
    // below get past the date check.
    m_shell->preferences.dateCondition = 0;
    AccountStatementReportWindow window(m_shell->context);
    window.show();
    QCOMPARE(window.accountButton()->text(), QStringLiteral("از لیست انتخاب کنید..."));

    // The first run lacks both account and dates and complains of the account alone, which fixes
    // the order of the checks. The second run has the account and complains of the dates.
    MessageDlgRtlSeam::queueAnswer(MsgResult::Ok);
    window.actionRun()->trigger();
    window.selectAccount(QStringLiteral("1"), Bank);
    QCOMPARE(window.accountButton()->text(), Bank);
    MessageDlgRtlSeam::queueAnswer(MsgResult::Ok);
    window.actionRun()->trigger();
    // The seam is not reset between the two runs, so the list holds both texts in the order they
    // were shown.
    QCOMPARE(MessageDlgRtlSeam::shownTexts(),
             (QStringList{ReportTexts::ChooseAccountMessage, ReportTexts::ChooseDateRangeMessage}));

    window.setRange(MonthFrom, MonthTo);
    QString firstTitle;
    QVERIFY(runWithPreview(window, [&](ReportPreviewWindow &preview) {
        // The search uses the fixed start of the title; hitPage() and hitItem() then lead to the
        // whole item, whose text also carries the date.
        preview.findNext(QStringLiteral("مانده حساب تا تاریخ"));
        firstTitle = preview.pages().pages.at(preview.hitPage()).items.at(preview.hitItem()).text;
    }));
    QCOMPARE(firstTitle, QStringLiteral("مانده حساب تا تاریخ: 1403/05/01"));

    // آرش has only its opening balance before the month: nothing to show.
    MessageDlgRtlSeam::reset();
    window.selectAccount(QStringLiteral("4"), Arash);
    // The reset above dropped the two earlier messages, so only this one is counted. The range set
    // for the previous run still applies.
    MessageDlgRtlSeam::queueAnswer(MsgResult::Ok);
    window.actionRun()->trigger();
    QCOMPARE(MessageDlgRtlSeam::shownTexts(), QStringList{ReportTexts::EmptyResultMessage});

    // Clearing has to drop the id and the caption together, or the button would go on naming an
    // account that is no longer chosen.
    window.findChild<QToolButton *>(QStringLiteral("SpeedButton3"))->click();
    QCOMPARE(window.selectedAccountId(), QString());
    QCOMPARE(window.accountButton()->text(), QStringLiteral("از لیست انتخاب کنید..."));
}

void TestReportWindows::groupWindowByKind()
{
    GroupReportWindow window(m_shell->context);
    // The kind is set before the window is shown, and the title compared next depends on it.
    window.setKind(GroupReport::Kind::Income);
    window.show();
    QCOMPARE(window.windowTitle(),
             QStringLiteral("گزارش از درآمد‌ها به تفکیک گروه"));
    window.setRange(MonthFrom, MonthTo);
    // The group is chosen by its code, and the button shows the path to it: the parent, a slash,
    // then the sub-group.
    window.selectGroup(QStringLiteral("31"));
    QCOMPARE(window.groupButton()->text(), QStringLiteral("حقوق/پاداش"));

    QStringList headings;
    QVERIFY(runWithPreview(window, [&](ReportPreviewWindow &preview) {
        // The parent's name is collected along with the sub-group's path, so that a stray heading
        // for the parent would lengthen the list and fail the comparison.
        for (const ReportItem &item : preview.pages().pages.first().items) {
            if (item.text == QStringLiteral("حقوق") || item.text == QStringLiteral("حقوق/پاداش"))
                headings.append(item.text);
        }
    }));
    // The chosen sub-group alone, in its heading and its footing.
    QCOMPARE(headings, (QStringList{QStringLiteral("حقوق/پاداش"), QStringLiteral("حقوق/پاداش")}));

    window.findChild<QToolButton *>(QStringLiteral("SpeedButton1"))->click();
    QCOMPARE(window.selectedGroupCode(), QString());
    QCOMPARE(window.groupButton()->text(), QStringLiteral("از لیست انتخاب کنید..."));
}

void TestReportWindows::previewMovesPageByPageAndPaintsLazily()
{
    ReportPreviewWindow preview(m_shell->context, bigReport(200), QStringLiteral("گزارش آزمایشی"));
    // The size given next holds only in the normal state; a maximized window takes its size from
    // the screen.
    preview.setWindowState(Qt::WindowNoState);
    preview.resize(1200, 800);
    preview.show();
    // The checks below compare real widget sizes, which are settled only once the window is on
    // screen.
    QVERIFY(QTest::qWaitForWindowExposed(&preview));
    const int count = preview.pages().count();
    // The paging and painting steps rely on this: page index 4 has to exist, and count - 2 has to
    // differ from the first page.
    QVERIFY(count >= 9);

    // Zoomed to the page width: the page fills the view but for its grey margins.
    auto *area = preview.findChild<QScrollArea *>(QStringLiteral("ScrollBox"));
    const int pageWidth = preview.pageView()->pageRect(0).width();
    // The page may be up to 60 pixels narrower than the view but never wider. In a view 1180
    // pixels wide, widths from 1120 to 1180 pass.
    QVERIFY(pageWidth <= area->viewport()->width() && pageWidth >= area->viewport()->width() - 60);

    preview.actionLastPage()->trigger();
    // Pages are counted from 0: with nine pages the last is 8 and the one before it 7. The actions
    // that would leave the range are disabled at either end.
    QCOMPARE(preview.currentPage(), count - 1);
    QVERIFY(!preview.actionNextPage()->isEnabled());
    preview.actionPriorPage()->trigger();
    QCOMPARE(preview.currentPage(), count - 2);
    preview.actionFirstPage()->trigger();
    QCOMPARE(preview.currentPage(), 0);
    QVERIFY(!preview.actionPriorPage()->isEnabled());

    // Painting a strip of page 5 paints page 5 only.
    const QRect page5 = preview.pageView()->pageRect(4);
    // The strip starts 10 pixels below the top of the page and is 100 high, so it touches neither
    // the gap nor a neighbouring page. grab() paints at once, so the counter can be read straight
    // after.
    preview.pageView()->grab(QRect(page5.left(), page5.top() + 10, page5.width(), 100));
    QCOMPARE(preview.pageView()->pagesPaintedLast(), 1);

    const double zoom = preview.pageView()->zoom();
    preview.actionZoomIn()->trigger();
    QVERIFY(preview.pageView()->zoom() > zoom);
    preview.actionWholePage()->trigger();
    QVERIFY(preview.pageView()->pageRect(0).height() <= area->viewport()->height());

    // A hit on a later page brings that page into view, highlighted.
    QVERIFY(preview.findNext(QStringLiteral("ردیف 150")));
    QVERIFY(preview.hitPage() > 0);
    QCOMPARE(preview.pageView()->highlightPage(), preview.hitPage());
    const QRect hit = preview.pageView()->pageRect(preview.hitPage());
    const int top = area->verticalScrollBar()->value();
    // An overlap of page and view is enough. With the view 700 high and scrolled to 3000, it shows
    // 3000 to 3700, and a page from 2900 to 3500 passes.
    QVERIFY(hit.bottom() >= top && hit.top() <= top + area->viewport()->height());
}

void TestReportWindows::previewPrintsAPageRange()
{
    ReportPreviewWindow preview(m_shell->context, bigReport(100), QStringLiteral("گزارش آزمایشی"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QString file = m_shell->env.filePath(QStringLiteral("printed.pdf"));
    printer.setOutputFileName(file);
    printer.setFullPage(true);
    // The first and last page are counted from 0 and are followed by the number of copies: indexes
    // 1 to 2 are two pages, and two copies make the four counted below.
    QVERIFY(preview.printTo(printer, 1, 2, 2));

    QProcess info;
    // Needs the pdfinfo tool on the search path. If it cannot start, waitForFinished() returns
    // false and the test fails there.
    info.start(QStringLiteral("pdfinfo"), {file});
    QVERIFY(info.waitForFinished(30000));
    // Pages 2 and 3, twice over.
    QVERIFY(QString::fromUtf8(info.readAllStandardOutput())
                .contains(QRegularExpression(QStringLiteral("Pages:\\s+4\\b"))));
}

// QTEST_MAIN supplies main(). The moc output is included below because the class with Q_OBJECT is
// declared in a .cpp file.
QTEST_MAIN(TestReportWindows)
#include "tst_reportwindows.moc"
