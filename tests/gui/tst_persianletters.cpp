/*
 * Gathers displayed text from live widgets, item models, charts, report definitions and word
 * functions into one LetterCheck per test. The checker records each find instead of stopping, so a
 * failing run lists the finds together, each with the path to its place. dataWords() reads the
 * exempt words out of the database, so it has to run after the household has been filled in.
 * initTestCase() makes the main window and the database that the window and report tests share;
 * the calendar test exempts nothing.
 */
#include "Household.h"
#include "ShotCamera.h"
#include "StartedMainWindow.h"
#include "WindowTour.h"
#include "calendar/Clock.h"
#include "calendar/PersianWords.h"
#include "calendar/SolarHijriCalendar.h"
#include "core/Settings.h"
#include "reports/ReportRequest.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPieSeries>
#include <QPieSlice>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QSet>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>

using namespace Qt::StringLiterals;

namespace {

// Persian spells these letters with U+06CC and U+06A9. The Arabic forms look much the same on
// screen but are different characters, so only a comparison of code points finds them.
constexpr QChar ArabicYeh(0x064A);
constexpr QChar ArabicKaf(0x0643);

bool hasArabicLetters(const QString &text)
{
    return text.contains(ArabicYeh) || text.contains(ArabicKaf);
}

// The words of the household's own rows that are spelt with the Arabic letters: the titles a
// new database is given (its five tags) and the poems. They are data, shown as they are stored.
QSet<QString> dataWords(Database &db)
{
    QSet<QString> words;
    // Has to stay the same as the pattern in LetterCheck::check(). If the two cut text
    // differently, a stored word would no longer match its displayed form and would be reported.
    static const QRegularExpression separators(u"[\\s\\p{P}]+"_s);
    // Asking the schema for the tables spares a fixed list: a table added later is read as well.
    QSqlQuery tables = db.exec(u"SELECT name FROM sqlite_master WHERE type = 'table'"_s);
    QStringList names;
    while (tables.next())
        names << tables.value(0).toString();
    for (const QString &table : std::as_const(names)) {
        // The quotes let a table name be an SQL keyword, as Groups is in SQLite.
        QSqlQuery rows = db.exec(u"SELECT * FROM \"%1\""_s.arg(table));
        while (rows.next()) {
            for (int i = 0; i < rows.record().count(); ++i) {
                const QString value = rows.value(i).toString();
                if (!hasArabicLetters(value))
                    continue;
                // Words without the two letters go in too when they share a value with one that
                // has them. That does no harm, since check() looks up only words holding such a
                // letter.
                for (const QString &word : value.split(separators, Qt::SkipEmptyParts))
                    words.insert(word);
            }
        }
    }
    return words;
}

// Collects every caption, message and heading that holds an Arabic yeh or kaf, unless each such
// word is a word of the data.
class LetterCheck
{
public:
    // The exempt words are a snapshot: rows stored after this call are not excused.
    explicit LetterCheck(QSet<QString> dataWords) : m_dataWords(std::move(dataWords)) {}

    // Records the whole text once, at its first offending word, however many follow. A word is
    // excused only when it equals a data word exactly, so a data word with a suffix written onto
    // it is reported. Empty text passes.
    void check(const QString &where, const QString &text)
    {
        if (!hasArabicLetters(text))
            return;
        static const QRegularExpression separators(u"[\\s\\p{P}]+"_s);
        for (const QString &word : text.split(separators, Qt::SkipEmptyParts)) {
            if (hasArabicLetters(word) && !m_dataWords.contains(word)) {
                m_found << where + u": "_s + text;
                return;
            }
        }
    }

    // Works together with checkWidget(): a submenu is handed over as a widget, whose own actions
    // come back here, so nested menus are followed to their full depth without being opened.
    void checkActions(const QString &where, const QList<QAction *> &actions)
    {
        for (QAction *action : actions) {
            const QString name = where + u"/"_s + action->objectName();
            check(name + u" text"_s, action->text());
            check(name + u" toolTip"_s, action->toolTip());
            check(name + u" statusTip"_s, action->statusTip());
            if (QMenu *menu = action->menu())
                checkWidget(name, menu);
        }
    }

    // Pie and bar series carry a label for each slice or set, read here besides the series name.
    // Other kinds of series are checked by their name alone.
    void checkChart(const QString &where, const QChart *chart)
    {
        check(where + u" title"_s, chart->title());
        for (QAbstractAxis *axis : chart->axes()) {
            check(where + u" axis"_s, axis->titleText());
            if (auto *categories = qobject_cast<QBarCategoryAxis *>(axis))
                check(where + u" categories"_s, categories->categories().join(u'|'));
        }
        for (QAbstractSeries *series : chart->series()) {
            check(where + u" series"_s, series->name());
            if (const auto *pie = qobject_cast<const QPieSeries *>(series)) {
                for (const QPieSlice *slice : pie->slices())
                    check(where + u" slice"_s, slice->label());
            }
            if (const auto *bars = qobject_cast<const QBarSeries *>(series)) {
                for (const QBarSet *set : bars->barSets())
                    check(where + u" bars"_s, set->label());
            }
        }
    }

    // Hidden children are read too, such as the pages of tabs not chosen. One widget may pass
    // several of the casts below, and a submenu can be reached both as a child and through its
    // action, so the same text may be listed more than once.
    void checkWidget(const QString &window, QWidget *top)
    {
        QList<QWidget *> widgets = top->findChildren<QWidget *>();
        // findChildren() leaves out the widget it is called on, so the top one, with its window
        // title, is added by hand.
        widgets.prepend(top);
        for (QWidget *widget : std::as_const(widgets)) {
            // Gives a path such as "main/okButton(QPushButton)". The class name still helps to
            // find a widget without an object name, which reads "main/(QLabel)".
            const QString where = window + u"/"_s + widget->objectName() + u"("_s +
                                  QString::fromLatin1(widget->metaObject()->className()) + u")"_s;
            check(where + u" windowTitle"_s, widget->windowTitle());
            check(where + u" toolTip"_s, widget->toolTip());
            check(where + u" statusTip"_s, widget->statusTip());
            check(where + u" whatsThis"_s, widget->whatsThis());
            checkActions(where, widget->actions());
            if (auto *label = qobject_cast<QLabel *>(widget))
                check(where, label->text());
            if (auto *button = qobject_cast<QAbstractButton *>(widget))
                check(where, button->text());
            if (auto *group = qobject_cast<QGroupBox *>(widget))
                check(where, group->title());
            if (auto *line = qobject_cast<QLineEdit *>(widget)) {
                check(where, line->text());
                check(where + u" placeholder"_s, line->placeholderText());
            }
            if (auto *plain = qobject_cast<QPlainTextEdit *>(widget)) {
                check(where, plain->toPlainText());
                check(where + u" placeholder"_s, plain->placeholderText());
            }
            if (auto *rich = qobject_cast<QTextEdit *>(widget)) {
                check(where, rich->toPlainText());
                check(where + u" placeholder"_s, rich->placeholderText());
            }
            if (auto *combo = qobject_cast<QComboBox *>(widget)) {
                for (int i = 0; i < combo->count(); ++i)
                    check(where + u" item"_s, combo->itemText(i));
            }
            if (auto *tabs = qobject_cast<QTabBar *>(widget)) {
                for (int i = 0; i < tabs->count(); ++i)
                    check(where + u" tab"_s, tabs->tabText(i));
            }
            if (auto *menu = qobject_cast<QMenu *>(widget))
                check(where + u" title"_s, menu->title());
            if (auto *view = qobject_cast<QAbstractItemView *>(widget))
                checkModel(where, view->model());
            if (auto *chartView = qobject_cast<QChartView *>(widget))
                checkChart(where, chartView->chart());
        }
    }

    void checkModel(const QString &where, const QAbstractItemModel *model)
    {
        // A view that was given no model returns null here.
        if (!model)
            return;
        for (int column = 0; column < model->columnCount(); ++column)
            check(where + u" header"_s, model->headerData(column, Qt::Horizontal).toString());
        checkRows(where, model, QModelIndex());
    }

    // Walks the model depth first. The recursion ends where rowCount() is 0, so a flat model must
    // report no rows under a valid index, as Qt's model rules ask.
    void checkRows(const QString &where, const QAbstractItemModel *model, const QModelIndex &parent)
    {
        for (int row = 0; row < model->rowCount(parent); ++row) {
            for (int column = 0; column < model->columnCount(parent); ++column) {
                const QModelIndex index = model->index(row, column, parent);
                check(where + u" cell"_s, index.data(Qt::DisplayRole).toString());
                check(where + u" cell tip"_s, index.data(Qt::ToolTipRole).toString());
            }
            // Children are sought under column 0 only, where Qt's tree models keep them by
            // convention.
            checkRows(where, model, model->index(row, 0, parent));
        }
    }

    void checkReport(const QString &where, const ReportDefinition &report)
    {
        const ReportHeader &header = report.header;
        for (const QString &text :
             {header.title, header.name, header.conditionCaption, header.conditionValue})
            check(where + u" header"_s, text);
        for (const QString &line : header.subtitleLines)
            check(where + u" subtitle"_s, line);
        for (const ReportColumn &column : report.columns)
            check(where + u" column"_s, column.head);
        for (const ReportGroup &group : report.groups) {
            // Pointers in the list avoid copying the header and footer cells for the loop.
            for (const QList<ReportCell> *cells : {&group.header, &group.footer}) {
                for (const ReportCell &cell : *cells)
                    check(where + u" group"_s, cell.text);
            }
            for (const QStringList &row : group.rows)
                check(where + u" row"_s, row.join(u'|'));
        }
        for (const ReportCell &cell : report.summary)
            check(where + u" summary"_s, cell.text);
    }

    const QStringList &found() const { return m_found; }

private:
    QSet<QString> m_dataWords;
    QStringList m_found;
};

} // namespace

// No caption, message or report text of the program is spelt with the Arabic yeh (U+064A) or
// kaf (U+0643): every window of the screenshot tour, read while it is shown, every report, the
// calendar's names and the words of amounts. The household's data is excepted.
class TestPersianLetters : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs initTestCase() before the test slots and cleanupTestCase() after them; the
    // tests between run in the order declared here.
    void initTestCase();
    void cleanupTestCase();
    void everyWindow();
    void everyReport();
    void calendarAndWords();

private:
    // Held by pointer because the window may be built only after the look and the clock are set,
    // and has to go in cleanupTestCase(), while the application still exists.
    std::unique_ptr<StartedMainWindow> m_started;
    Household m_home;
};

void TestPersianLetters::initTestCase()
{
    setUpApplicationLook();
    // Comes before the main window is made, so that whatever start-up reads from the clock is
    // already the household's day.
    Clock::setFixedNow(Household::today());
    m_started = std::make_unique<StartedMainWindow>();
    // A failure here makes Qt Test skip the test functions, so they can use m_started without
    // checking it.
    QVERIFY(m_started->ready());
    m_home = Household::fill(m_started->shell().db);
    // Must follow the fill, which supplies the account's id.
    Settings::setValue(Settings::Key::DefaultAccount, m_home.bankId);
}

void TestPersianLetters::cleanupTestCase()
{
    // The window goes first, while the clock is still fixed.
    m_started.reset();
    Clock::setFixedNow({});
}

void TestPersianLetters::everyWindow()
{
    MainWindow &main = m_started->window();
    main.resize(1100, 700);
    // Taken after the fill and before the tour, so text the tour itself might store is not exempt.
    LetterCheck letters(dataWords(m_started->shell().db));
    letters.checkWidget(u"main"_s, &main);
    if (QMenuBar *bar = main.menuBar())
        letters.checkActions(u"main menu"_s, bar->actions());

    // The folder and its pictures are deleted when the test returns; only the text read on the way
    // matters here.
    QTemporaryDir pictures;
    QVERIFY(pictures.isValid());
    ShotCamera camera(pictures.path());
    QStringList toured;
    // The lambda holds references to toured and letters, so both have to outlive the tour.
    camera.setInspector([&](QWidget *window, const QString &name) {
        // Counts calls, not different windows. The size check below shows that the inspector
        // really ran; without it, a tour that inspected nothing would pass with no finds.
        toured << name;
        // window() climbs to the top-level window, so the text around a pictured part is read as
        // well.
        letters.checkWidget(name, window->window());
    });
    takeWindowTour(camera, m_started->shell().context, main, m_home);
    // A part the household does not show (the newsletter's notice without a feed) has nothing to read.
    const QStringList unseen = camera.failures();
    QVERIFY2(unseen.size() <= 1, qPrintable(unseen.join(u", "_s)));
    // The tour opens every window of the menu: far more than a handful.
    QVERIFY2(toured.size() > 20, qPrintable(toured.join(u", "_s)));
    QVERIFY2(letters.found().isEmpty(), qPrintable(letters.found().join(u'\n')));
}

void TestPersianLetters::everyReport()
{
    Database &db = m_started->shell().db;
    LetterCheck letters(dataWords(db));
    const ReportDefinitions::PrintStamp stamp = ReportDefinitions::stampNow(u"کنترل و مدیریت پول Kelvaro"_s);
    const QList<std::pair<ReportKind, QString>> kinds = {
        {ReportKind::ExtraExpenses, QString()},   {ReportKind::NecessaryExpenses, QString()},
        {ReportKind::FamilyMember, u"1"_s},       {ReportKind::Tag, u"1"_s},
        {ReportKind::AccountBalances, QString()}, {ReportKind::AccountStatement, m_home.bankId},
        {ReportKind::IncomeGroups, QString()},    {ReportKind::ExpenseGroups, QString()},
    };
    int shown = 0;
    for (const auto &[kind, id] : kinds) {
        // The range is the whole Solar Hijri year 1403, a leap year, whose last month therefore
        // has 30 days.
        const PreparedReport report = prepareReport(db, {kind, id, u"1403/01/01"_s, u"1403/12/30"_s}, stamp);
        letters.check(u"report name"_s, report.name);
        if (!report.empty) {
            ++shown;
            letters.checkReport(report.name, report.definition);
        }
    }
    // The household has rows for most reports; an empty report would check its name alone.
    QVERIFY(shown >= 6);
    QVERIFY2(letters.found().isEmpty(), qPrintable(letters.found().join(u'\n')));
}

void TestPersianLetters::calendarAndWords()
{
    // No exempt words: the names and number words below come from the program, not from the
    // household's rows.
    LetterCheck letters({});
    for (int month = 1; month <= 12; ++month)
        letters.check(u"month %1"_s.arg(month), solarHijriMonthName(month));
    for (int day = 1; day <= 7; ++day)
        letters.check(u"weekday %1"_s.arg(day), dayName(day));
    // 31 is the longest month of the Solar Hijri calendar; its first six months have that many
    // days.
    for (int day = 1; day <= 31; ++day)
        letters.check(u"ordinal %1"_s.arg(day), dayOrdinalWord(day));
    // Every units, tens and hundreds word, and each scale word.
    for (const char *digits : {"0",
                               "1",
                               "2",
                               "3",
                               "4",
                               "5",
                               "6",
                               "7",
                               "8",
                               "9",
                               "10",
                               "11",
                               "12",
                               "13",
                               "14",
                               "15",
                               "16",
                               "17",
                               "18",
                               "19",
                               "20",
                               "30",
                               "40",
                               "50",
                               "60",
                               "70",
                               "80",
                               "90",
                               "100",
                               "200",
                               "300",
                               "400",
                               "500",
                               "600",
                               "700",
                               "800",
                               "900",
                               "1000",
                               "1000000",
                               "1000000000",
                               "1000000000000"})
        letters.check(u"words %1"_s.arg(QLatin1StringView(digits)),
                      numberToWords(QString::fromLatin1(digits)));
    QString words;
    QString error;
    QVERIFY(solarHijriDateInWords(u"1403/10/05"_s, words, error));
    letters.check(u"date in words"_s, words);
    QVERIFY2(letters.found().isEmpty(), qPrintable(letters.found().join(u'\n')));
}

// Creates the QApplication that the widgets need before the test object runs.
QTEST_MAIN(TestPersianLetters)
#include "tst_persianletters.moc"
