/*
 * Runs the strip and the import command against a TestShell that is rebuilt for each test, so rows
 * and preferences set by one test do not reach the next. The strip and the import are tied
 * together by the shell's database: a test fills it by import or by SQL, then asks a strip built
 * on the same context for a verse. Message dialogs take answers from a queue and modal windows are
 * driven by a ModalWatchdog callback. Both must be set up before the call that opens the dialog,
 * since that call returns only once the dialog is closed.
 */
#include "ModalWatchdog.h"
#include "TestShell.h"
#include "core/hafez/HafezImport.h"
#include "forms/hafez/HafezImportCommand.h"
#include "forms/hafez/HafezStrip.h"
#include "forms/hafez/HafezWindow.h"
#include "ui/MessageDlgRtl.h"

#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

// The Hafez strip and its poem window: the empty table's offer to import, a verse from the
// imported poems, the timer's half second then minute, the preference that hides the strip, and
// the poem window with its proposed file name.
class TestHafezWindows : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test finds these three by name: initTestCase runs once, init and cleanup run around each
    // test.
    void initTestCase();
    void init();
    void cleanup();

    void emptyStripOffersTheImport();
    void stripShowsAVerseAndOpensItsPoem();
    void timerAndPreference();
    void malformedFileIsRefusedInTheWindow();
    void importDialogWritesPathsLeftToRight();
    void longLineKeepsTheStripNarrow();

private:
    QString writeFile(const QString &name, const QByteArray &bytes) const;
    std::unique_ptr<TestShell> m_shell;
};

void TestHafezWindows::initTestCase()
{
    setUpApplicationLook();
}

void TestHafezWindows::init()
{
    m_shell = std::make_unique<TestShell>();
    // The tests compare the whole list of shown texts, so one left from an earlier test would fail
    // them.
    MessageDlgRtlSeam::reset();
}

void TestHafezWindows::cleanup()
{
    m_shell.reset();
}

// Returns the path of the written file. The QFile closes as it goes out of scope, which flushes
// the bytes before a caller reads them.
QString TestHafezWindows::writeFile(const QString &name, const QByteArray &bytes) const
{
    const QString path = m_shell->env.filePath(name);
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
    return path;
}

void TestHafezWindows::emptyStripOffersTheImport()
{
    HafezStrip strip(m_shell->context);
    strip.showNewVerse();
    // 0 means no poem is shown; the poems in these tests are numbered from 1.
    QCOMPARE(strip.poemNumber(), 0);
    QCOMPARE(strip.verseText(), HafezStrip::EmptyText);
    MessageDlgRtlSeam::queueAnswer(MsgResult::No);
    QTest::mouseClick(&strip, Qt::LeftButton);
    QCOMPARE(MessageDlgRtlSeam::shownTexts(), QStringList{HafezStrip::ImportQuestion});
}

void TestHafezWindows::stripShowsAVerseAndOpensItsPoem()
{
    const QString path = writeFile(u"divan.txt"_s, "### 1\nنخست یک\nنخست دو\n### 2\nدوم یک\nدوم دو\n");
    MessageDlgRtlSeam::queueAnswer(MsgResult::Ok);
    QVERIFY(HafezImportCommand::importFrom(m_shell->context, path));
    QCOMPARE(MessageDlgRtlSeam::shownTexts(), QStringList{HafezImport::doneMessage(2)});

    HafezStrip strip(m_shell->context);
    strip.showNewVerse();
    const int number = strip.poemNumber();
    // Either poem may come up, so the expected texts below follow the number. For 2 the verse is
    // the two lines of the second poem joined by " / ", and the proposed name ends in "2.txt".
    QVERIFY(number == 1 || number == 2);
    QCOMPARE(strip.verseText(), number == 1 ? u"نخست یک / نخست دو"_s : u"دوم یک / دوم دو"_s);

    QString poem;
    QString proposed;
    ModalWatchdog watchdog;
    // A failed check in here leaves only the callback, so the poem and file name are copied out
    // and compared after the click returns.
    watchdog.whenModal([&](QWidget *window) {
        auto *poemWindow = qobject_cast<HafezWindow *>(window);
        QVERIFY(poemWindow);
        QCOMPARE(window->windowTitle(), u"دیوان حافظ"_s);
        poem = window->findChild<QTextEdit *>(u"Memo1"_s)->toPlainText();
        QVERIFY(window->findChild<QTextEdit *>(u"Memo1"_s)->isReadOnly());
        proposed = poemWindow->proposedFileName();
        // The window has to close here, or the mouse click below would not return.
        window->findChild<QPushButton *>(u"BitBtn2"_s)->click();
    });
    QTest::mouseClick(&strip, Qt::LeftButton);
    QVERIFY(watchdog.fired());
    QCOMPARE(poem, number == 1 ? u"نخست یک\nنخست دو"_s : u"دوم یک\nدوم دو"_s);
    QCOMPARE(proposed, u"حافظ "_s + QString::number(number) + u".txt"_s);
    // A new strip starts with FirstVerseMs; once a verse has been shown the interval is the longer
    // one.
    QCOMPARE(strip.timer().interval(), HafezStrip::NextVerseMs);
}

void TestHafezWindows::timerAndPreference()
{
    HafezStrip strip(m_shell->context);
    QCOMPARE(strip.timer().interval(), HafezStrip::FirstVerseMs);
    QVERIFY(strip.timer().isActive());
    QCOMPARE(strip.objectName(), u"pHafez"_s);
    m_shell->preferences.hideHafez = true;
    // The strip is told of each changed preference by this call.
    strip.applyPreferences();
    QVERIFY(strip.isHidden());
    m_shell->preferences.hideHafez = false;
    strip.applyPreferences();
    // Qt counts a widget without a parent as hidden until it is shown, so this needs
    // applyPreferences() to have shown the strip.
    QVERIFY(!strip.isHidden());
}

// The import's file dialog: its caption and filter, its folder and file name boxes left to right
// in the right-to-left dialog; the file chosen in it is imported.
void TestHafezWindows::importDialogWritesPathsLeftToRight()
{
    const QString path = writeFile(u"divan.txt"_s, "### 1\nنخست یک\nنخست دو\n");
    MessageDlgRtlSeam::queueAnswer(MsgResult::Ok);
    ModalWatchdog watchdog;
    watchdog.whenModal([&path](QWidget *modal) {
        auto *dialog = qobject_cast<QFileDialog *>(modal);
        QVERIFY(dialog);
        QCOMPARE(dialog->windowTitle(), u"بارگذاری دیوان حافظ"_s);
        QCOMPARE(dialog->nameFilters(), QStringList{u"Text File (*.txt)"_s});
        // The boxes looked up below are Qt's own widgets, which a native dialog would not have.
        QVERIFY(dialog->testOption(QFileDialog::DontUseNativeDialog));
        QCOMPARE(dialog->layoutDirection(), Qt::RightToLeft);
        for (const char *name : {"lookInCombo", "fileNameEdit"}) {
            auto *box = dialog->findChild<QWidget *>(QLatin1String(name));
            QVERIFY2(box, name);
            QCOMPARE(box->layoutDirection(), Qt::LeftToRight);
        }
        auto *nameBox = dialog->findChild<QLineEdit *>(u"fileNameEdit"_s);
        // A full path makes the choice independent of the folder the dialog opened in.
        nameBox->setText(path);
        QTest::keyClick(nameBox, Qt::Key_Return);
    });
    QVERIFY(HafezImportCommand::chooseAndImport(m_shell->context, nullptr));
    QVERIFY(watchdog.fired());
    QCOMPARE(MessageDlgRtlSeam::shownTexts(), QStringList{HafezImport::doneMessage(1)});
}

void TestHafezWindows::malformedFileIsRefusedInTheWindow()
{
    // Fills the table without the command, so the one message counted below is the refusal.
    HafezImport::replaceAll(m_shell->db, HafezImport::parse("### 1\nالف\nب\n").poems);
    const QString path = writeFile(u"bad.txt"_s, "no header here\n");
    MessageDlgRtlSeam::queueAnswer(MsgResult::Ok);
    QVERIFY(!HafezImportCommand::importFrom(m_shell->context, path));
    QCOMPARE(MessageDlgRtlSeam::shownTexts().size(), 1);
    HafezStrip strip(m_shell->context);
    strip.showNewVerse();
    // The earlier poem is still there: a refused file does not replace the table.
    QCOMPARE(strip.verseText(), u"الف / ب"_s);
}

void TestHafezWindows::longLineKeepsTheStripNarrow()
{
    // A table imported before lines were limited: one title of 4,000,000 characters.
    const QString line = QString(4000000, u'ب');
    // Written by SQL, since this row stands for data that did not pass the import's limit.
    m_shell->db.exec(u"INSERT INTO Hafez (IndexId, Title, FullText) VALUES (1, ?, ?)"_s, {line, line});
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *strip = new HafezStrip(m_shell->context, &window);
    layout->addWidget(strip);
    window.resize(800, 100);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    strip->showNewVerse();
    // verseText() keeps the whole line; only the label's text is shortened.
    QCOMPARE(strip->verseText(), line);
    // The strip asks for no width of its own beyond its caption, and the window keeps its own.
    QVERIFY2(window.minimumSizeHint().width() < 400,
             qPrintable(QString::number(window.minimumSizeHint().width())));
    QCOMPARE(window.width(), 800);
    const auto *label = strip->findChild<QLabel *>(u"lblHafezVerse"_s);
    // What the label shows fits it: the line cut short.
    QVERIFY(label->text().size() < 1000);
    // Measured in the label's own font, as a character count alone does not tell whether the text
    // fits.
    QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->width(),
             qPrintable(QString::number(label->width())));
}

QTEST_MAIN(TestHafezWindows)
#include "tst_hafezwindows.moc"
