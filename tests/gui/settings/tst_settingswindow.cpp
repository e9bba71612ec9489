// The settings window: first run, loading and saving every preference, the colour buttons,
// the default account, the security tab's rules, and the main window taking the changes.
#include "ModalWatchdog.h"
#include "TestShell.h"

#include "app/MainWindow.h"
#include "core/DataFolder.h"
#include "core/DisplayFormat.h"
#include "core/InstanceLock.h"
#include "core/Settings.h"
#include "core/news/NewsSettings.h"
#include "core/reference/Accounts.h"
#include "core/security/PasswordHash.h"
#include "core/security/UserPrivate.h"
#include "db/DataHelpers.h"
#include "forms/ledger/LedgerView.h"
#include "forms/settings/ColorDropButton.h"
#include "forms/settings/SettingsWindow.h"
#include "net/FeedServerSettings.h"
#include "ui/AccountPicker.h"
#include "ui/EntryEdit.h"
#include "ui/ErrorReporter.h"
#include "ui/MessageDlgRtl.h"
#include "ui/PasswordEntryDialog.h"
#include "ui/Preferences.h"
#include "ui/skins/SkinCatalogue.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {
// Looks a child up by type and name together, so a control of another class under the same name is
// not found either. A miss ends the whole test program through qFatal(), which is why callers use
// the result without a null check.
template <typename T> T *control(const QWidget *window, const QString &name)
{
    T *child = window->findChild<T *>(name);
    if (!child)
        qFatal("no control named %s", qPrintable(name));
    return child;
}

// By the names in the settings file, which a file of an earlier version also has.
QString stored(const char *name)
{
    // A missing key and an empty value both come back as an empty string. A fresh QSettings object
    // still sees what the window has just written, since Qt shares the values of one settings file
    // among its objects within a process.
    return QSettings(u"Norvale"_s, u"KVR"_s).value(QString::fromLatin1(name)).toString();
}

// Puts a raw value under a key, valid or not. Tests call it before they build the settings window
// that is to load the value.
void store(const char *name, const QString &value)
{
    QSettings(u"Norvale"_s, u"KVR"_s).setValue(QString::fromLatin1(name), value);
}

// Index of the checked date range, -1 for none.
int checkedDateCondition(const QWidget *window)
{
    // The number in the button's name is also the value stored under DateCondition:
    // rgDateCondition3 stands for "3".
    for (int i = 0; i < 5; ++i) {
        if (control<QRadioButton>(window, u"rgDateCondition%1"_s.arg(i))->isChecked())
            return i;
    }
    return -1;
}

// Joins the text of the files below a folder, subfolders included, for a search through everything
// written there. A file that cannot be opened is passed over, so callers check that the result is
// not empty before they rely on a text being absent.
QString everyFileText(const QString &folder)
{
    QString text;
    QDirIterator files(folder, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        // Databases are left out: a password hash belongs there, and the search is about the other
        // files.
        if (file.fileName().endsWith(u".db"_s))
            continue;
        if (file.open(QIODevice::ReadOnly))
            text += QString::fromUtf8(file.readAll());
    }
    return text;
}
} // namespace

// Opens the settings window over a TestShell, changes its controls by object name, triggers Save
// or Cancel, and compares the settings file, the UserPrivate table and the recorded messages with
// what is expected. Several tests open a second window afterwards to see how the saved state is
// loaded. The last two tests go through the main window's menu, where the settings window is modal
// and is handled by a ModalWatchdog armed beforehand. The settings file, the applied skin and the
// message seam are shared state.
class tst_SettingsWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { setUpApplicationLook(); }
    void init()
    {
        MessageDlgRtlSeam::reset();
        // Saving applies the display choice to the process; each test starts from Latin rials.
        DisplayFormat::setCurrent({});
    }
    void cleanup() { MessageDlgRtlSeam::reset(); }

    void captionsAndTabs();
    void firstRunShowsInitialState();
    void storedValuesAreLoaded();
    void saveWritesEveryValue();
    void emptyAmountsSaveAsZero();
    void resetThenSaveStoresWhite();
    void handEditedValuesFallBack();
    void amountBoxesTakeTenDigits();
    void colourFromPaletteAndMoreColours();
    void defaultAccountChosenAndCleared();
    void newPasswordNeededKeepsWindowOpen();
    void firstPasswordIsStoredHashed();
    void wrongCurrentPasswordRefused();
    void keepsPasswordWhenBoxesEmpty();
    void untickingNeedsCurrentPassword();
    void untickedSaveDeletesRow();
    void databaseFailureReportedWithoutPassword();
    void newsServerSavedWithHiddenPassword();
    void mainWindowTakesChangesAtOnce();
    void mainWindowTakesDefaultAccountAtOnce();
};

void tst_SettingsWindow::captionsAndTabs()
{
    TestShell shell;
    SettingsWindow window(shell.context);
    window.show();
    QCOMPARE(window.objectName(), u"frmSetting"_s);
    QCOMPARE(window.windowTitle(), u"تنظیمات"_s);
    auto *pages = control<QTabWidget>(&window, u"PageControl1"_s);
    QCOMPARE(pages->count(), 6);
    QCOMPARE(pages->tabText(0), u"تنظیمات کلی"_s);
    QCOMPARE(pages->tabText(1), u"رنگ‌ها"_s);
    QCOMPARE(pages->tabText(2), u"امنیتی"_s);
    QCOMPARE(pages->tabText(3), u"پوسته نرم‌افزار"_s);
    QCOMPARE(pages->tabText(4), u"خبرنامه"_s);
    QCOMPARE(pages->tabText(5), u"نمایش"_s);
    // The window opens on the general tab, whichever controls the tests reach on the others.
    QCOMPARE(pages->currentIndex(), 0);
    QCOMPARE(control<QPushButton>(&window, u"BitBtn2"_s)->text(), u"ذخیره"_s);
    QCOMPARE(control<QPushButton>(&window, u"BitBtn1"_s)->text(), u"انصراف"_s);
    QCOMPARE(control<QPushButton>(&window, u"BitBtn3"_s)->text(),
             u"بارگشت به حالت پیش‌فرض"_s);
    QCOMPARE(control<ColorDropButton>(&window, u"cbtnPayee"_s)->moreColorsAction()->text(), u"&بیشتر..."_s);
    QStringList ranges;
    for (int i = 0; i < 5; ++i)
        ranges << control<QRadioButton>(&window, u"rgDateCondition%1"_s.arg(i))->text();
    QCOMPARE(ranges, (QStringList{u"هیچ"_s, u"امروز"_s, u"هفته جاری"_s, u"ماه جاری"_s, u"سال جاری"_s}));
    auto *themes = control<QComboBox>(&window, u"cbTheme"_s);
    QStringList names;
    for (int i = 0; i < themes->count(); ++i)
        names << themes->itemText(i);
    // The order counts as much as the names: the position in this list is the number stored under
    // Theme, so an entry put in the middle would change the meaning of settings already saved.
    QCOMPARE(names, (QStringList{u"اپل"_s, u"آسمان"_s, u"مدیا سنتر"_s, u"کلاسیک"_s, u"شیشه ای"_s,
                                 u"مدیا سنتر تیره"_s, u"بنفشه"_s, u"شکلات"_s, u"ویستا"_s, u"ویندوز هفت"_s,
                                 u"تیره"_s, u"Kelvaro - پیشنهادی"_s, u"پیروی از سیستم"_s}));
    // A fixed-size dialog.
    QCOMPARE(window.minimumSize(), window.maximumSize());
}

void tst_SettingsWindow::firstRunShowsInitialState()
{
    TestShell shell;
    SettingsWindow window(shell.context);
    window.show();
    // With nothing stored no range is chosen at all, not even the first one, whose caption means
    // "none".
    QCOMPARE(checkedDateCondition(&window), -1);
    QCOMPARE(control<QPushButton>(&window, u"btnAccounts"_s)->text(), u"از لیست انتخاب کنید..."_s);
    for (const QString &name : {u"cbtnReceive"_s, u"cbtnPayee"_s, u"cbtnPayeeMore"_s, u"cbtnReceiveMore"_s})
        QCOMPARE(control<ColorDropButton>(&window, name)->color(), QColor(Qt::white));
    // An amount that was never stored shows as an empty box and not as 0.
    QCOMPARE(control<EntryEdit>(&window, u"edtPayeeMore"_s)->text(), QString());
    QCOMPARE(control<EntryEdit>(&window, u"edtReceiveMore"_s)->text(), QString());
    // Counted from 0, so this is the twelfth entry, the one marked as recommended.
    QCOMPARE(control<QComboBox>(&window, u"cbTheme"_s)->currentIndex(), 11);
    QVERIFY(!control<QLabel>(&window, u"imgTheme"_s)->pixmap().isNull());
    QCOMPARE(control<EntryEdit>(&window, u"edtReportTitle"_s)->text(), u"کنترل و مدیریت پول Kelvaro"_s);
    QCOMPARE(control<EntryEdit>(&window, u"edtCVSDelimeter"_s)->text(), QString());
    QCOMPARE(control<QComboBox>(&window, u"cbLanguage"_s)->currentText(), u"فارسی"_s);
    QVERIFY(!control<QCheckBox>(&window, u"chbAutoBackup"_s)->isChecked());
    QVERIFY(!control<QCheckBox>(&window, u"chbHafez"_s)->isChecked());
    QVERIFY(!control<QCheckBox>(&window, u"chbIsPasswordCheck"_s)->isChecked());
    // While the password tick box is off all three boxes are closed, so nothing can be typed that
    // a save would have to ignore.
    for (const QString &name : {u"edtCurrentPass"_s, u"edtNewPass"_s, u"edtNewPass2"_s})
        QVERIFY(!control<EntryEdit>(&window, name)->isEnabled());
}

void tst_SettingsWindow::storedValuesAreLoaded()
{
    TestShell shell;
    // The returned id is what DefaultAccount holds; the button later has to show the account's
    // name for it.
    const QString account = Accounts::insertAccount(shell.db, {u"صندوق خانه"_s, {}, 1, 0, false});
    store("DateCondition", u"3"_s);
    store("DefaultAccount", account);
    store("CVSDelimeter", u";"_s);
    store("Language", u"0"_s);
    // Colours are stored as six hexadecimal digits, red, green, blue, without a leading sign:
    // FF0000 is pure red.
    store("PayeeColor", u"FF0000"_s);
    store("ReceiveColor", u"00FF00"_s);
    // Stored as bare digits and shown in groups: 1500000 becomes 1,500,000 in the box.
    store("PayeeMoreValue", u"1500000"_s);
    store("PayeeMoreColor", u"0000FF"_s);
    // A colour without its amount is not read.
    store("ReceiveMoreColor", u"123456"_s);
    store("Theme", u"5"_s);
    store("RemindBackUp", u"1"_s);
    store("Hafez", u"1"_s);
    store("ReportTitle", u"دفتر خانواده"_s);
    SettingsWindow window(shell.context);
    window.show();
    QCOMPARE(checkedDateCondition(&window), 3);
    QCOMPARE(control<QPushButton>(&window, u"btnAccounts"_s)->text(), u"صندوق خانه"_s);
    QCOMPARE(control<EntryEdit>(&window, u"edtCVSDelimeter"_s)->text(), u";"_s);
    QCOMPARE(control<ColorDropButton>(&window, u"cbtnPayee"_s)->color(), QColor(Qt::red));
    QCOMPARE(control<ColorDropButton>(&window, u"cbtnReceive"_s)->color(), QColor(Qt::green));
    QCOMPARE(control<EntryEdit>(&window, u"edtPayeeMore"_s)->text(), u"1,500,000"_s);
    QCOMPARE(control<ColorDropButton>(&window, u"cbtnPayeeMore"_s)->color(), QColor(Qt::blue));
    // Only the colour of this pair was stored, so the amount stays empty and the colour button
    // below keeps white in place of 123456.
    QCOMPARE(control<EntryEdit>(&window, u"edtReceiveMore"_s)->text(), QString());
    QCOMPARE(control<ColorDropButton>(&window, u"cbtnReceiveMore"_s)->color(), QColor(Qt::white));
    QCOMPARE(control<QComboBox>(&window, u"cbTheme"_s)->currentIndex(), 5);
    QVERIFY(control<QCheckBox>(&window, u"chbAutoBackup"_s)->isChecked());
    QVERIFY(control<QCheckBox>(&window, u"chbHafez"_s)->isChecked());
    QCOMPARE(control<EntryEdit>(&window, u"edtReportTitle"_s)->text(), u"دفتر خانواده"_s);
}

void tst_SettingsWindow::saveWritesEveryValue()
{
    TestShell shell;
    SettingsWindow window(shell.context);
    window.show();
    control<QRadioButton>(&window, u"rgDateCondition4"_s)->setChecked(true);
    // The spaces belong to the delimiter and have to survive saving; trimming here would change
    // the separator the user typed.
    control<EntryEdit>(&window, u"edtCVSDelimeter"_s)->setText(u" | "_s);
    // Three different channel values with letters among the digits, so that swapped channels or
    // lower-case digits would show in the stored 12ABEF.
    control<ColorDropButton>(&window, u"cbtnPayee"_s)->setColor(QColor(0x12, 0xAB, 0xEF));
    control<ColorDropButton>(&window, u"cbtnReceive"_s)->setColor(QColor(0xFE, 0xDC, 0xBA));
    // Entered with separators, stored without them: 2,500,000 has to arrive in the file as
    // 2500000.
    control<EntryEdit>(&window, u"edtPayeeMore"_s)->setText(u"2,500,000"_s);
    control<ColorDropButton>(&window, u"cbtnPayeeMore"_s)->setColor(Qt::red);
    control<EntryEdit>(&window, u"edtReceiveMore"_s)->setText(u"75"_s);
    control<ColorDropButton>(&window, u"cbtnReceiveMore"_s)->setColor(Qt::green);
    control<QComboBox>(&window, u"cbTheme"_s)->setCurrentIndex(2);
    control<QCheckBox>(&window, u"chbAutoBackup"_s)->setChecked(true);
    control<EntryEdit>(&window, u"edtReportTitle"_s)->setText(u"گزارش ما"_s);
    window.actionSave()->trigger();
    // A save that succeeds both sets saved() and closes the window; the failing password tests
    // below show the window staying open.
    QVERIFY(window.saved());
    QVERIFY(!window.isVisible());
    QCOMPARE(stored("DateCondition"), u"4"_s);
    // No account was chosen, which is saved as an empty text.
    QCOMPARE(stored("DefaultAccount"), QString());
    QCOMPARE(stored("CVSDelimeter"), u" | "_s);
    QCOMPARE(stored("Language"), u"0"_s);
    QCOMPARE(stored("PayeeColor"), u"12ABEF"_s);
    QCOMPARE(stored("ReceiveColor"), u"FEDCBA"_s);
    QCOMPARE(stored("PayeeMoreValue"), u"2500000"_s);
    QCOMPARE(stored("PayeeMoreColor"), u"FF0000"_s);
    QCOMPARE(stored("ReceiveMoreValue"), u"75"_s);
    QCOMPARE(stored("ReceiveMoreColor"), u"00FF00"_s);
    QCOMPARE(stored("Theme"), u"2"_s);
    QCOMPARE(stored("RemindBackUp"), u"1"_s);
    // This box was never ticked. A missing key would read as an empty text, so "0" shows that the
    // unticked state is written too.
    QCOMPARE(stored("Hafez"), u"0"_s);
    QCOMPARE(stored("ReportTitle"), u"گزارش ما"_s);
    // The chosen skin is applied at once.
    QCOMPARE(SkinCatalogue::appliedIndex(), 2);
    // The skin has to reach the application's palette and not just the catalogue's record of the
    // applied index.
    QCOMPARE(QApplication::palette().color(QPalette::Window), SkinCatalogue::look(2).window);
}

void tst_SettingsWindow::emptyAmountsSaveAsZero()
{
    TestShell shell;
    // Amounts other than 0 are stored first, so that the zeros found afterwards must have been
    // written over them.
    store("PayeeMoreValue", u"1000"_s);
    store("ReceiveMoreValue", u"2000"_s);
    store("DateCondition", u"2"_s);
    SettingsWindow window(shell.context);
    window.show();
    control<EntryEdit>(&window, u"edtPayeeMore"_s)->clear();
    control<EntryEdit>(&window, u"edtReceiveMore"_s)->clear();
    window.actionSave()->trigger();
    QCOMPARE(stored("PayeeMoreValue"), u"0"_s);
    QCOMPARE(stored("ReceiveMoreValue"), u"0"_s);
    // The range was not touched: it was loaded as 2 and has to be saved as 2.
    QCOMPARE(stored("DateCondition"), u"2"_s);
    // 0 switches the large-amount colours off: no row is larger than 0 by the ledger's rule,
    // and the preferences read back the amounts as 0.
    Preferences p;
    // The colour passed in is the one used where none is stored; only the amounts matter here.
    readPreferences(p, Qt::white);
    QCOMPARE(p.payeeMoreValue, 0.0);
    QCOMPARE(p.receiveMoreValue, 0.0);
}

void tst_SettingsWindow::resetThenSaveStoresWhite()
{
    TestShell shell;
    for (const char *name : {"PayeeColor", "ReceiveColor", "PayeeMoreColor", "ReceiveMoreColor"})
        store(name, u"336699"_s);
    // The amounts are needed for the setup: without them the two colours for large amounts would
    // not be loaded, and the check before the reset would find white.
    store("PayeeMoreValue", u"10"_s);
    store("ReceiveMoreValue", u"20"_s);
    SettingsWindow window(shell.context);
    window.show();
    QCOMPARE(control<ColorDropButton>(&window, u"cbtnPayeeMore"_s)->color(), QColor(0x33, 0x66, 0x99));
    control<QPushButton>(&window, u"BitBtn3"_s)->click();
    // Nothing is written before Save.
    QCOMPARE(stored("PayeeColor"), u"336699"_s);
    // The reset empties the box at once, while the file keeps its value until Save.
    QCOMPARE(control<EntryEdit>(&window, u"edtPayeeMore"_s)->text(), QString());
    window.actionSave()->trigger();
    // White is written out as FFFFFF; the keys are not removed and do not keep 336699.
    for (const char *name : {"PayeeColor", "ReceiveColor", "PayeeMoreColor", "ReceiveMoreColor"})
        QCOMPARE(stored(name), u"FFFFFF"_s);
    QCOMPARE(stored("PayeeMoreValue"), u"0"_s);
    QCOMPARE(stored("ReceiveMoreValue"), u"0"_s);
}

// A value edited by hand into something that is not a number or not a colour is taken as
// missing, and named for the notice log, instead of failing.
void tst_SettingsWindow::handEditedValuesFallBack()
{
    TestShell shell;
    store("PayeeMoreValue", u"lots"_s);
    // The colour itself is valid, but its amount is not a number, so it falls back together with
    // the amount.
    store("PayeeMoreColor", u"FF0000"_s);
    store("ReceiveColor", u"green"_s);
    store("DateCondition", u"x3"_s);
    store("Theme", u"99"_s);
    Preferences p;
    // Set beforehand to tell a value that is left alone from one that is set to 0: the unreadable
    // x3 has to leave the 1 in place.
    p.dateCondition = 1;
    // A grey that differs from white, so the checks below can see that the fallback is the
    // caller's colour and not a fixed one.
    const QStringList notes = readPreferences(p, QColor(0xF0, 0xF0, 0xF0));
    // One note each for the range, the colour and the amount, in that order. The colour lost with
    // its amount adds no note, and neither does the theme number 99.
    QCOMPARE(notes.size(), 3);
    QVERIFY(notes.at(0).contains(u"DateCondition"_s));
    QVERIFY(notes.at(1).contains(u"ReceiveColor"_s) && notes.at(1).contains(u"green"_s));
    QVERIFY(notes.at(2).contains(u"PayeeMoreValue"_s));
    QCOMPARE(p.dateCondition, 1);
    QCOMPARE(p.payeeMoreValue, 0.0);
    QCOMPARE(p.payeeMoreColor, QColor(0xF0, 0xF0, 0xF0));
    QCOMPARE(p.receiveColor, QColor(0xF0, 0xF0, 0xF0));

    SettingsWindow window(shell.context);
    window.show();
    QCOMPARE(control<EntryEdit>(&window, u"edtPayeeMore"_s)->text(), QString());
    // The window has its own fallback: it shows white, where the call above used the grey it was
    // given.
    QCOMPARE(control<ColorDropButton>(&window, u"cbtnPayeeMore"_s)->color(), QColor(Qt::white));
    QCOMPARE(control<ColorDropButton>(&window, u"cbtnReceive"_s)->color(), QColor(Qt::white));
    QCOMPARE(checkedDateCondition(&window), -1);
    // A skin outside the list is ignored: the list shows the default.
    QCOMPARE(control<QComboBox>(&window, u"cbTheme"_s)->currentIndex(), 11);
    // None of these values may raise a message box; the window simply opens with its defaults.
    QVERIFY(MessageDlgRtlSeam::shownTexts().isEmpty());
}

void tst_SettingsWindow::amountBoxesTakeTenDigits()
{
    TestShell shell;
    SettingsWindow window(shell.context);
    // The window must be active and not just visible, since the test depends on the focus moving
    // between two boxes.
    QVERIFY(showActive(&window));
    // The amount boxes are on the colours page. A widget on a hidden page cannot take the focus,
    // so the page is brought forward first.
    control<QTabWidget>(&window, u"PageControl1"_s)->setCurrentIndex(1);
    auto *box = control<EntryEdit>(&window, u"edtPayeeMore"_s);
    box->setFocus();
    // Eleven digits are typed and the eleventh is dropped: 12345678901 leaves 1234567890, still
    // without separators while the box has the focus.
    typeText(box, u"12345678901"_s);
    QCOMPARE(box->text(), u"1234567890"_s);
    // Leaving the box is what puts the separators in; the text compared below is the same number,
    // grouped.
    control<EntryEdit>(&window, u"edtReceiveMore"_s)->setFocus();
    QCOMPARE(box->text(), u"1,234,567,890"_s);
    window.actionSave()->trigger();
    // The separators are taken out again on saving, so the file holds the ten digits only.
    QCOMPARE(stored("PayeeMoreValue"), u"1234567890"_s);
}

void tst_SettingsWindow::colourFromPaletteAndMoreColours()
{
    TestShell shell;
    SettingsWindow window(shell.context);
    window.show();
    auto *button = control<ColorDropButton>(&window, u"cbtnReceive"_s);
    // White is the starting colour, so each later colour must come from the step just before its
    // check.
    QCOMPARE(button->color(), QColor(Qt::white));
    // A palette cell.
    button->menu()->findChild<QToolButton *>(u"color1E88E5"_s)->click();
    QCOMPARE(button->color(), QColor(0x1E88E5));
    // "&بيشتر..." opens the colour dialog with the current colour.
    ModalWatchdog watchdog;
    // Checks first that the dialog starts from the button's colour, then picks one that the test
    // has not used before and accepts.
    watchdog.whenModal([](QWidget *modal) {
        auto *dialog = qobject_cast<QColorDialog *>(modal);
        QVERIFY(dialog);
        QCOMPARE(dialog->currentColor(), QColor(0x1E88E5));
        dialog->setCurrentColor(QColor(0x7A, 0x11, 0x33));
        dialog->accept();
    });
    // The watchdog is armed by now. The trigger comes back after the dialog has been accepted, so
    // the new colour can be compared on the next line.
    button->moreColorsAction()->trigger();
    QCOMPARE(button->color(), QColor(0x7A, 0x11, 0x33));
    window.actionSave()->trigger();
    QCOMPARE(stored("ReceiveColor"), u"7A1133"_s);
}

void tst_SettingsWindow::defaultAccountChosenAndCleared()
{
    TestShell shell;
    Accounts::insertAccount(shell.db, {u"بانک"_s, {}, 2, 0, false});
    // A second account, so that the search has something to tell apart; its id is kept to compare
    // with the stored value.
    const QString home = Accounts::insertAccount(shell.db, {u"صندوق"_s, {}, 1, 0, false});
    SettingsWindow window(shell.context);
    window.show();
    auto *button = control<QPushButton>(&window, u"btnAccounts"_s);
    ModalWatchdog watchdog;
    watchdog.whenModal([](QWidget *modal) {
        auto *picker = qobject_cast<AccountPicker *>(modal);
        QVERIFY(picker);
        // The search text is the full name of one account, and approving then takes that account.
        typeText(picker->findChild<EntryEdit *>(u"edtSearch"_s), u"صندوق"_s);
        picker->actionApprove()->trigger();
    });
    button->click();
    QCOMPARE(button->text(), u"صندوق"_s);
    window.actionSave()->trigger();
    // The button shows the name, but the file gets the id.
    QCOMPARE(stored("DefaultAccount"), home);

    // A second window has to turn the stored id back into the name, which the first window could
    // have shown from memory.
    SettingsWindow again(shell.context);
    again.show();
    auto *shown = control<QPushButton>(&again, u"btnAccounts"_s);
    QCOMPARE(shown->text(), u"صندوق"_s);
    // Clears the choice: the button returns to its prompt, and the next save stores an empty text
    // in place of the id.
    control<QToolButton>(&again, u"SpeedButton3"_s)->click();
    QCOMPARE(shown->text(), u"از لیست انتخاب کنید..."_s);
    again.actionSave()->trigger();
    QCOMPARE(stored("DefaultAccount"), QString());
}

// The other preferences are written before the password is checked: a failed check keeps the
// window open on the security tab with them already stored.
void tst_SettingsWindow::newPasswordNeededKeepsWindowOpen()
{
    TestShell shell;
    SettingsWindow window(shell.context);
    // Active and not just shown, because the test later checks which box has the focus.
    QVERIFY(showActive(&window));
    control<EntryEdit>(&window, u"edtReportTitle"_s)->setText(u"عنوان تازه"_s);
    auto *check = control<QCheckBox>(&window, u"chbIsPasswordCheck"_s);
    check->setChecked(true);
    // There is no password yet, so there is no current one to ask for: this box stays closed while
    // those for the new password open.
    QVERIFY(!control<EntryEdit>(&window, u"edtCurrentPass"_s)->isEnabled());
    QVERIFY(control<EntryEdit>(&window, u"edtNewPass"_s)->isEnabled());
    // The message box opens inside the save below, so its answer has to be waiting.
    MessageDlgRtlSeam::queueAnswer(MsgResult::Ok);
    window.actionSave()->trigger();
    QCOMPARE(MessageDlgRtlSeam::shownTexts(), QStringList{u"رمز عبور جدید را وارد کنید."_s});
    QVERIFY(window.isVisible());
    QCOMPARE(control<QTabWidget>(&window, u"PageControl1"_s)->currentIndex(), 2);
    // The focus may only settle once events have run, so the check is repeated until it holds or
    // its time is up.
    QTRY_COMPARE(QApplication::focusWidget(), control<EntryEdit>(&window, u"edtNewPass"_s));
    QCOMPARE(stored("ReportTitle"), u"عنوان تازه"_s);
    // No row may be left by the failed check, or the next start could ask for a password that was
    // never set.
    QCOMPARE(selectScalar(shell.db, u"UserPrivate"_s, u"Count(*)"_s), u"0"_s);
    // Preferences were written: the caller reads them again even if the user cancels now.
    window.actionCancel()->trigger();
    QVERIFY(window.saved());

    // The repetition must equal the new password.
    SettingsWindow again(shell.context);
    QVERIFY(showActive(&again));
    control<QCheckBox>(&again, u"chbIsPasswordCheck"_s)->setChecked(true);
    // Both boxes are filled and differ in the last letter only, so the complaint must be about the
    // repetition and not about a missing password.
    control<EntryEdit>(&again, u"edtNewPass"_s)->setText(u"abc"_s);
    control<EntryEdit>(&again, u"edtNewPass2"_s)->setText(u"abd"_s);
    // The first half of the test left its message in the record; without this reset the comparison
    // below would find two texts.
    MessageDlgRtlSeam::reset();
    MessageDlgRtlSeam::queueAnswer(MsgResult::Ok);
    again.actionSave()->trigger();
    QCOMPARE(MessageDlgRtlSeam::shownTexts(), QStringList{u"رمز عبور و تکرار آن باید با هم یکسان باشد"_s});
    QTRY_COMPARE(QApplication::focusWidget(), control<EntryEdit>(&again, u"edtNewPass2"_s));
    QVERIFY(again.isVisible());
    again.actionCancel()->trigger();
}

void tst_SettingsWindow::firstPasswordIsStoredHashed()
{
    TestShell shell;
    SettingsWindow window(shell.context);
    window.show();
    control<QCheckBox>(&window, u"chbIsPasswordCheck"_s)->setChecked(true);
    // Letters outside ASCII, a space and a digit: the text has to be matched exactly as it was
    // typed.
    control<EntryEdit>(&window, u"edtNewPass"_s)->setText(u"گذر 1"_s);
    control<EntryEdit>(&window, u"edtNewPass2"_s)->setText(u"گذر 1"_s);
    window.actionSave()->trigger();
    QVERIFY(!window.isVisible());
    const UserPrivate::PasswordState state = UserPrivate::readState(shell.db);
    QVERIFY(state.asksAtStartUp());
    // The stored text begins with the name of the hash scheme, so it is plainly not the password
    // itself.
    QVERIFY(state.pass.startsWith(u"$argon2id$"_s));
    QVERIFY(PasswordHash::matches(state.pass, u"گذر 1"_s));

    // The stored password is never put into a box; the current password's box is open now.
    SettingsWindow again(shell.context);
    again.show();
    QVERIFY(control<QCheckBox>(&again, u"chbIsPasswordCheck"_s)->isChecked());
    QVERIFY(control<EntryEdit>(&again, u"edtCurrentPass"_s)->isEnabled());
    for (const QString &name : {u"edtCurrentPass"_s, u"edtNewPass"_s, u"edtNewPass2"_s})
        QCOMPARE(control<EntryEdit>(&again, name)->text(), QString());
    again.actionCancel()->trigger();
}

// Follows the news server's settings through three windows: the first stores them, the second
// allows the plain login, the third takes that back. Each window has to load what the one before
// it saved.
void tst_SettingsWindow::newsServerSavedWithHiddenPassword()
{
    TestShell shell;
    SettingsWindow window(shell.context);
    window.show();
    auto *password = control<EntryEdit>(&window, u"edtFeedPassword"_s);
    QCOMPARE(password->echoMode(), QLineEdit::Password);
    // The spaces around the host are cut on saving, unlike those of the delimiter; the port stays
    // part of the same text.
    control<EntryEdit>(&window, u"edtFeedHost"_s)->setText(u" ftp.example.com:2121 "_s);
    control<EntryEdit>(&window, u"edtFeedUser"_s)->setText(u"kvr"_s);
    password->setText(u"گذر 2"_s);
    window.actionSave()->trigger();
    QVERIFY(!window.isVisible());
    const NewsSettings saved = FeedServerSettings::read();
    QCOMPARE(saved.host, u"ftp.example.com:2121"_s);
    QCOMPARE(saved.user, u"kvr"_s);
    QCOMPARE(saved.password, u"گذر 2"_s);
    // The tick box was left alone, which counts as a question not yet asked and not as an answer.
    QCOMPARE(saved.plainLogin, NewsSettings::PlainLogin::Unasked);
    // No secret service here: the password is in the settings file, which is the user's alone.
    const QString settingsFile = QSettings(u"Norvale"_s, u"KVR"_s).fileName();
    const QFileDevice::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                            QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
    // Keeps only the bits for group and others; none of them may be set.
    QCOMPARE(QFile::permissions(settingsFile) & others, QFileDevice::Permissions());

    // The stored password never comes back into the box; an empty box keeps it.
    SettingsWindow again(shell.context);
    again.show();
    QCOMPARE(control<EntryEdit>(&again, u"edtFeedHost"_s)->text(), u"ftp.example.com:2121"_s);
    QCOMPARE(control<EntryEdit>(&again, u"edtFeedPassword"_s)->text(), QString());
    auto *plainLogin = control<QCheckBox>(&again, u"chbFeedPlainLogin"_s);
    QVERIFY(!plainLogin->isChecked());
    // Only the permission changes in this window. The password box stays empty, and the save must
    // not take that as a wish to erase the password.
    plainLogin->setChecked(true);
    again.actionSave()->trigger();
    QCOMPARE(FeedServerSettings::read().password, u"گذر 2"_s);
    // Asked with capitals although the host was saved in small letters: the permission has to be
    // found whatever the case.
    QCOMPARE(NewsSettings::plainLoginFor(u"FTP.example.com:2121"_s), NewsSettings::PlainLogin::Allowed);

    // Unticking takes the permission back, so that the next fetch asks again.
    SettingsWindow third(shell.context);
    third.show();
    QVERIFY(control<QCheckBox>(&third, u"chbFeedPlainLogin"_s)->isChecked());
    control<QCheckBox>(&third, u"chbFeedPlainLogin"_s)->setChecked(false);
    third.actionSave()->trigger();
    QCOMPARE(NewsSettings::plainLoginFor(u"ftp.example.com:2121"_s), NewsSettings::PlainLogin::Unasked);
}

void tst_SettingsWindow::wrongCurrentPasswordRefused()
{
    TestShell shell;
    UserPrivate::setPassword(shell.db, u"old"_s);
    SettingsWindow window(shell.context);
    QVERIFY(showActive(&window));
    // Differs from the stored password by one capital letter, so the comparison must tell the
    // cases apart.
    control<EntryEdit>(&window, u"edtCurrentPass"_s)->setText(u"Old"_s);
    control<EntryEdit>(&window, u"edtNewPass"_s)->setText(u"new"_s);
    // The new password and its repetition are equal and filled in, so only the current password
    // can be refused.
    control<EntryEdit>(&window, u"edtNewPass2"_s)->setText(u"new"_s);
    MessageDlgRtlSeam::queueAnswer(MsgResult::Ok);
    window.actionSave()->trigger();
    QCOMPARE(
        MessageDlgRtlSeam::shownTexts(),
        QStringList{u"رمز فعلی با مقدار وارد نشده یکسان نمی‌باشد."_s});
    QTRY_COMPARE(QApplication::focusWidget(), control<EntryEdit>(&window, u"edtCurrentPass"_s));
    // The refused save must leave the old password working.
    QVERIFY(PasswordHash::matches(UserPrivate::readState(shell.db).pass, u"old"_s));

    // Right this time: the new password replaces the old one, in the one row.
    control<EntryEdit>(&window, u"edtCurrentPass"_s)->setText(u"old"_s);
    // Only the current password was typed again. The boxes for the new one still hold their text
    // from the refused try, and this save uses it.
    window.actionSave()->trigger();
    QVERIFY(!window.isVisible());
    QVERIFY(PasswordHash::matches(UserPrivate::readState(shell.db).pass, u"new"_s));
    QCOMPARE(selectScalar(shell.db, u"UserPrivate"_s, u"Count(*)"_s), u"1"_s);
}

void tst_SettingsWindow::keepsPasswordWhenBoxesEmpty()
{
    TestShell shell;
    UserPrivate::setPassword(shell.db, u"keep"_s);
    // The stored text itself is kept for comparison: the same password hashed again with another
    // salt would still match, but would not be equal to this.
    const QString before = UserPrivate::readState(shell.db).pass;
    SettingsWindow window(shell.context);
    window.show();
    // The box is ticked and all three password boxes are empty, which means that the password
    // stays as it is and nothing is asked.
    window.actionSave()->trigger();
    QVERIFY(!window.isVisible());
    QCOMPARE(UserPrivate::readState(shell.db).pass, before);
    QVERIFY(MessageDlgRtlSeam::shownTexts().isEmpty());
}

void tst_SettingsWindow::untickingNeedsCurrentPassword()
{
    TestShell shell;
    UserPrivate::setPassword(shell.db, u"pw"_s);
    SettingsWindow window(shell.context);
    window.show();
    auto *check = control<QCheckBox>(&window, u"chbIsPasswordCheck"_s);
    QVERIFY(check->isChecked());

    // Cancelling the question ticks the box again and says why.
    ModalWatchdog watchdog;
    watchdog.whenModal([](QWidget *modal) {
        auto *question = qobject_cast<PasswordEntryDialog *>(modal);
        QVERIFY(question);
        // The message follows once the question has been cancelled, so its answer is queued before
        // that.
        MessageDlgRtlSeam::queueAnswer(MsgResult::Ok);
        question->actionCancel()->trigger();
    });
    // click() acts as the user does and emits clicked(), which setChecked() would not. The
    // question opens and is answered before the call returns.
    check->click();
    QVERIFY(check->isChecked());
    QCOMPARE(MessageDlgRtlSeam::shownTexts(),
             QStringList{u"جهت لغو درخواست رمز عبور باید رمز عبور فعلی وارد شده باشد"_s});
    // The tick is back, so the boxes that belong to it have to be open again.
    QVERIFY(control<EntryEdit>(&window, u"edtNewPass"_s)->isEnabled());

    // The right password lets it go: the boxes close.
    watchdog.whenModal([](QWidget *modal) {
        // The same question, this time answered. The watchdog has been given a new action for the
        // second window.
        auto *box = modal->findChild<QLineEdit *>(u"edtPassword"_s);
        typeText(box, u"pw"_s);
        QTest::keyClick(box, Qt::Key_Return);
    });
    check->click();
    QVERIFY(!check->isChecked());
    QVERIFY(!control<EntryEdit>(&window, u"edtNewPass"_s)->isEnabled());
    QVERIFY(!control<EntryEdit>(&window, u"edtCurrentPass"_s)->isEnabled());
    window.actionCancel()->trigger();
    // Cancel writes nothing: the password stays.
    QVERIFY(UserPrivate::readState(shell.db).asksAtStartUp());
}

void tst_SettingsWindow::untickedSaveDeletesRow()
{
    TestShell shell;
    UserPrivate::setPassword(shell.db, u"pw"_s);
    SettingsWindow window(shell.context);
    window.show();
    ModalWatchdog watchdog;
    watchdog.whenModal([](QWidget *modal) {
        auto *box = modal->findChild<QLineEdit *>(u"edtPassword"_s);
        typeText(box, u"pw"_s);
        QTest::keyClick(box, Qt::Key_Return);
    });
    control<QCheckBox>(&window, u"chbIsPasswordCheck"_s)->click();
    // The row goes with the save and not with the tick: the test above gives the right password
    // too, cancels the window, and still finds its row.
    window.actionSave()->trigger();
    QVERIFY(!window.isVisible());
    QCOMPARE(selectScalar(shell.db, u"UserPrivate"_s, u"Count(*)"_s), u"0"_s);
}

// A database that refuses the password: the message of the security tab, the window stays, and
// neither the password nor its hash reaches the error log or the settings file.
void tst_SettingsWindow::databaseFailureReportedWithoutPassword()
{
    TestShell shell;
    execSql(shell.db, u"Drop Table UserPrivate"_s);
    // The table is replaced by one that takes passwords of fewer than three characters only. Both
    // the text typed below and a hash of it are longer, so storing either must fail in the
    // database itself.
    execSql(shell.db,
            u"Create Table UserPrivate (IsPasswordCheck TEXT, Pass TEXT CHECK (length(Pass) < 3))"_s);
    SettingsWindow window(shell.context);
    window.show();
    control<QCheckBox>(&window, u"chbIsPasswordCheck"_s)->setChecked(true);
    control<EntryEdit>(&window, u"edtNewPass"_s)->setText(u"VerySecret"_s);
    control<EntryEdit>(&window, u"edtNewPass2"_s)->setText(u"VerySecret"_s);
    MessageDlgRtlSeam::queueAnswer(MsgResult::Ok);
    window.actionSave()->trigger();
    const QStringList shown = MessageDlgRtlSeam::shownTexts();
    QCOMPARE(shown.size(), 1);
    QVERIFY(shown.first().startsWith(u"خطا در ذخیره رمز عبور!"_s));
    QVERIFY(window.isVisible());
    // The failed write must not leave its transaction open, or later work on the same connection
    // would fall into it.
    QVERIFY(!shell.db.inTransaction());
    // The log has to exist: without it the searches below would find nothing simply because
    // nothing had been written.
    QVERIFY(QFile::exists(ErrorReporter::logFilePath()));
    const QString written = everyFileText(shell.env.path());
    QVERIFY(!written.isEmpty());
    QVERIFY(!written.contains(u"VerySecret"_s));
    // Part of the hash's opening, so a stored row quoted in the log would be found as well as the
    // password.
    QVERIFY(!written.contains(u"argon2"_s));
    window.actionCancel()->trigger();
}

void tst_SettingsWindow::mainWindowTakesChangesAtOnce()
{
    // The shell starts without an open database, since opening it is part of the main window's own
    // start.
    TestShell shell(OpenDatabase::No);
    // Declared before the main window, so it is destroyed after it.
    InstanceLock lock(dataFolder());
    MainWindow main(shell.context, lock);
    QCOMPARE(main.startUp(), MainWindow::StartResult::Ready);
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    QAction *item = main.mainMenu().item(u"N31"_s);
    QVERIFY(item->isEnabled());
    ModalWatchdog watchdog;
    // Handles the settings window that the menu item opens. It uses findChild() directly on
    // controls from several tabs, which need not be in front to be changed.
    watchdog.whenModal([](QWidget *modal) {
        auto *window = qobject_cast<SettingsWindow *>(modal);
        QVERIFY(window);
        window->findChild<ColorDropButton *>(u"cbtnPayee"_s)->setColor(QColor(0xFF, 0xE0, 0xE0));
        window->findChild<EntryEdit *>(u"edtPayeeMore"_s)->setText(u"5000"_s);
        window->findChild<QRadioButton *>(u"rgDateCondition3"_s)->setChecked(true);
        window->findChild<QCheckBox *>(u"chbAutoBackup"_s)->setChecked(true);
        window->findChild<EntryEdit *>(u"edtReportTitle"_s)->setText(u"تازه"_s);
        window->findChild<QComboBox *>(u"cbTheme"_s)->setCurrentIndex(10);
        window->actionSave()->trigger();
    });
    // Comes back once the settings window has closed, so the checks below see the state after the
    // save.
    item->trigger();
    // A reference to the shell's live preferences and not to the file: the main window must have
    // read the settings again for these values to appear.
    const Preferences &p = shell.context.preferences;
    QCOMPARE(p.payeeColor, QColor(0xFF, 0xE0, 0xE0));
    QCOMPARE(p.payeeMoreValue, 5000.0);
    QCOMPARE(p.dateCondition, 3);
    QVERIFY(p.remindBackup);
    QCOMPARE(p.reportTitle, u"تازه"_s);
    QCOMPARE(p.theme, 10);
    // The dark skin is on the open main window.
    QCOMPARE(main.palette().color(QPalette::Window), SkinCatalogue::look(10).window);
}

// A default account chosen in the window is shown at once; one cleared there is cleared in the
// main window too (reading the settings again must not keep the earlier value), and the ledger
// stays where it is.
void tst_SettingsWindow::mainWindowTakesDefaultAccountAtOnce()
{
    TestShell shell(OpenDatabase::No);
    InstanceLock lock(dataFolder());
    MainWindow main(shell.context, lock);
    QCOMPARE(main.startUp(), MainWindow::StartResult::Ready);
    // Possible only now, as startUp() has opened the database. Both accounts are in place before
    // the window is shown.
    const QString bank = Accounts::insertAccount(shell.db, {u"بانک"_s, {}, 2, 0, false});
    const QString home = Accounts::insertAccount(shell.db, {u"صندوق"_s, {}, 1, 0, false});
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    // No default: the last account in name order.
    QCOMPARE(main.ledger()->currentAccountId(), home);

    QAction *item = main.mainMenu().item(u"N31"_s);
    ModalWatchdog watchdog;
    // Saves the window just as it opened. What the main window takes over then comes from the
    // stored value and not from a change made here.
    const auto save = [](QWidget *modal) {
        auto *window = qobject_cast<SettingsWindow *>(modal);
        QVERIFY(window);
        window->actionSave()->trigger();
    };
    // Chosen: the settings window opens on the stored account and saves it.
    store("DefaultAccount", bank);
    watchdog.whenModal(save);
    item->trigger();
    // Without this check, a settings window that never opened would show up only as a puzzling
    // wrong account further down.
    QVERIFY(watchdog.fired());
    QCOMPARE(shell.context.preferences.defaultAccount, bank);
    QCOMPARE(main.ledger()->currentAccountId(), bank);

    // A watchdog of its own, so that fired() speaks of the second opening alone.
    ModalWatchdog again;
    again.whenModal([](QWidget *modal) {
        auto *window = qobject_cast<SettingsWindow *>(modal);
        QVERIFY(window);
        window->findChild<QToolButton *>(u"SpeedButton3"_s)->click();
        window->actionSave()->trigger();
    });
    item->trigger();
    QVERIFY(again.fired());
    QCOMPARE(stored("DefaultAccount"), QString());
    QCOMPARE(shell.context.preferences.defaultAccount, QString());
    // Clearing the default does not send the ledger back to the account it would start on without
    // one: it stays on the first account.
    QCOMPARE(main.ledger()->currentAccountId(), bank);
}

QTEST_MAIN(tst_SettingsWindow)
#include "tst_settingswindow.moc"
