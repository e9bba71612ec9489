/*
 * Builds the tabbed settings dialog and moves values between its controls and the stores behind
 * them. Each time the program shows it, prepareToShow() reloads all the tabs, so edits from a
 * cancelled showing do not survive. onSave() writes the preferences, the news tab, the skin and
 * the display options first and the password last, as only the password's outcome can keep the
 * window open. m_mayClose carries that outcome to the end of onSave().
 */
#include "forms/settings/SettingsWindow.h"

#include "core/DisplaySettings.h"
#include "core/Settings.h"
#include "core/reference/Accounts.h"
#include "forms/settings/ColorDropButton.h"
#include "forms/settings/SettingsNewsTab.h"
#include "forms/settings/SettingsPasswordTab.h"
#include "ui/AccountChooser.h"
#include "ui/AppContext.h"
#include "ui/AppServices.h"
#include "ui/ColorText.h"
#include "ui/DigitsValidator.h"
#include "ui/DisplayChoice.h"
#include "ui/EntryEdit.h"
#include "ui/MessageDlgRtl.h"
#include "ui/Preferences.h"
#include "ui/WindowActions.h"
#include "ui/skins/SkinCatalogue.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
const QString DefaultReportTitle = QStringLiteral("کنترل و مدیریت پول Kelvaro");
// The large-amount boxes take at most ten digits.
constexpr int LargeAmountDigits = 10;
constexpr QSize PreviewSize(432, 297);

QGroupBox *group(QWidget *parent, const QString &name, const QString &title)
{
    auto *box = new QGroupBox(title, parent);
    box->setObjectName(name);
    return box;
}

// The validator is a child of the box and is deleted with it.
EntryEdit *amountBox(QWidget *parent, const QString &name)
{
    auto *box = new EntryEdit(parent);
    box->setObjectName(name);
    box->setOnlyDigits(true);
    box->setDigitGrouping(true);
    auto *digits = new DigitsValidator(QString(), box);
    digits->setMaxDigits(LargeAmountDigits);
    digits->setTomanPoint(true);
    box->setValidator(digits);
    return box;
}

ColorDropButton *colorButton(QWidget *parent, const QString &name)
{
    auto *button = new ColorDropButton(parent);
    button->setObjectName(name);
    return button;
}

// Fixed notation with no decimals keeps large amounts as plain digits: 1500000 becomes "1500000",
// where the default format of QString::number would give "1.5e+06". A box without a value is
// written as "0".
QString amountText(const EntryEdit *box)
{
    return QString::number(box->numericValue().value_or(0), 'f', 0);
}
} // namespace

SettingsWindow::SettingsWindow(AppContext &context, QWidget *parent)
    : QDialog(parent), m_actionSave(addStandardAction(this, QStringLiteral("ActionSave"))),
      m_actionCancel(addStandardAction(this, QStringLiteral("ActionCancel"))), m_context(context),
      m_pages(new QTabWidget(this))
{
    setObjectName(QStringLiteral("frmSetting"));
    setWindowTitle(QStringLiteral("تنظیمات"));
    m_pages->setObjectName(QStringLiteral("PageControl1"));

    // The object name is set here for the pages of all tabs. The order of the calls below is the
    // order of the tabs, and prepareToShow() relies on the general page being number 0.
    const auto addPage = [this](QWidget *page, const QString &name, const QString &title) {
        page->setObjectName(name);
        m_pages->addTab(page, title);
    };
    addPage(buildGeneralTab(), QStringLiteral("TabSheet1"), QStringLiteral("تنظیمات کلی"));
    addPage(buildColorsTab(), QStringLiteral("TabSheet2"), QStringLiteral("رنگ‌ها"));
    // Kept in a member, like the news tab, because loading and saving are left to the tab itself.
    m_passwordTab = new SettingsPasswordTab(m_context, m_pages);
    addPage(m_passwordTab, QStringLiteral("TabSheet3"), QStringLiteral("امنیتی"));
    addPage(buildSkinTab(), QStringLiteral("TabSheet4"), QStringLiteral("پوسته نرم‌افزار"));
    m_newsTab = new SettingsNewsTab(m_pages);
    addPage(m_newsTab, QStringLiteral("TabSheet5"), QStringLiteral("خبرنامه"));
    addPage(buildDisplayTab(), QStringLiteral("TabSheetDisplay"), QStringLiteral("نمایش"));

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(addActionButton(this, QStringLiteral("BitBtn2"), m_actionSave));
    buttons->addWidget(addActionButton(this, QStringLiteral("BitBtn1"), m_actionCancel));

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_pages);
    layout->addLayout(buttons);
    // The dialog takes the size its contents ask for and cannot be resized by the user.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(m_actionSave, &QAction::triggered, this, &SettingsWindow::onSave);
    connect(m_actionCancel, &QAction::triggered, this, &SettingsWindow::onCancel);
}

QWidget *SettingsWindow::buildGeneralTab()
{
    auto *page = new QWidget(m_pages);

    QGroupBox *dates = group(page, QStringLiteral("rgDateCondition"),
                             QStringLiteral("  محدوده تاریخی پیش‌فرض  "));
    auto *dateRow = new QHBoxLayout(dates);
    m_dateCondition = new QButtonGroup(dates);
    // The position in this list is the number that gets stored: the fourth entry, the current
    // month, has button id 3 and is written as "3". Reordering the list or inserting an entry
    // before the end would change the meaning of values already stored.
    const QStringList ranges = {QStringLiteral("هیچ"), QStringLiteral("امروز"), QStringLiteral("هفته جاری"),
                                QStringLiteral("ماه جاری"), QStringLiteral("سال جاری")};
    for (int i = 0; i < ranges.size(); ++i) {
        auto *item = new QRadioButton(ranges.at(i), dates);
        item->setObjectName(QStringLiteral("rgDateCondition%1").arg(i));
        m_dateCondition->addButton(item, i);
        dateRow->addWidget(item);
    }

    QGroupBox *account = group(page, QStringLiteral("GroupBox1"), QStringLiteral("  حساب پیشفرض  "));
    auto *accountRow = new QHBoxLayout(account);
    m_accountChooser =
        new AccountChooser(m_context, QStringLiteral("btnAccounts"), QStringLiteral("SpeedButton3"), account);
    // A page of settings, not a form filled in order: the focus stays where the user left it.
    m_accountChooser->setMovesFocusOn(false);
    m_accountChooser->clearButton()->setToolTip(QStringLiteral("حذف حساب پیشفرض"));
    accountRow->addWidget(new QLabel(QStringLiteral("حساب پیشفرض:"), account));
    accountRow->addWidget(m_accountChooser, 1);

    QGroupBox *exchange =
        group(page, QStringLiteral("GroupBox2"), QStringLiteral("  تنظیمات ارسال و دریافت  "));
    auto *exchangeRow = new QHBoxLayout(exchange);
    m_delimiterEdit = new EntryEdit(exchange);
    m_delimiterEdit->setObjectName(QStringLiteral("edtCVSDelimeter"));
    // The delimiter is stored as typed: a blank may be the delimiter.
    m_delimiterEdit->setTrimOnExit(false);
    m_delimiterEdit->setFixedWidth(60);
    exchangeRow->addWidget(new QLabel(QStringLiteral("جدا کننده:"), exchange));
    exchangeRow->addWidget(m_delimiterEdit);
    exchangeRow->addStretch();

    QGroupBox *language = group(page, QStringLiteral("GroupBox3"), QStringLiteral("  زبان  "));
    auto *languageRow = new QHBoxLayout(language);
    m_languageBox = new QComboBox(language);
    m_languageBox->setObjectName(QStringLiteral("cbLanguage"));
    // The list has one entry, so 0 is the only language number that loadPreferences() can select.
    m_languageBox->addItem(QStringLiteral("فارسی"));
    languageRow->addWidget(m_languageBox);
    languageRow->addStretch();

    QGroupBox *backup = group(page, QStringLiteral("GroupBox4"), QStringLiteral("  نسخه پشتیبان  "));
    auto *backupRow = new QHBoxLayout(backup);
    m_remindBackUpBox = new QCheckBox(QStringLiteral("در هنگام خروج، به من یادآوری کن."), backup);
    m_remindBackUpBox->setObjectName(QStringLiteral("chbAutoBackup"));
    backupRow->addWidget(m_remindBackUpBox);

    QGroupBox *hafez = group(page, QStringLiteral("GroupBox5"), QStringLiteral("  دیوان حافظ  "));
    auto *hafezRow = new QHBoxLayout(hafez);
    m_hideHafezBox = new QCheckBox(QStringLiteral("دیوان حافظ در صفحه اصلی نمایش داده نشود."), hafez);
    m_hideHafezBox->setObjectName(QStringLiteral("chbHafez"));
    hafezRow->addWidget(m_hideHafezBox);

    QGroupBox *reports = group(page, QStringLiteral("GroupBox6"), QStringLiteral("  گزارشات  "));
    auto *reportsRow = new QHBoxLayout(reports);
    m_reportTitleEdit = new EntryEdit(reports);
    m_reportTitleEdit->setObjectName(QStringLiteral("edtReportTitle"));
    m_reportTitleEdit->setText(DefaultReportTitle);
    reportsRow->addWidget(new QLabel(QStringLiteral("عنوان گزارشات:"), reports));
    reportsRow->addWidget(m_reportTitleEdit, 1);

    auto *layout = new QGridLayout(page);
    layout->addWidget(dates, 0, 0, 1, 2);
    layout->addWidget(account, 1, 0, 1, 2);
    layout->addWidget(exchange, 2, 0);
    layout->addWidget(language, 2, 1);
    layout->addWidget(backup, 3, 0);
    layout->addWidget(hafez, 3, 1);
    layout->addWidget(reports, 4, 0, 1, 2);
    layout->setRowStretch(5, 1);
    return page;
}

// The upper group colours receipts and payments in general; the lower one pairs an amount with a
// colour for each direction, for transactions above that amount.
QWidget *SettingsWindow::buildColorsTab()
{
    auto *page = new QWidget(m_pages);

    QGroupBox *rows =
        group(page, QStringLiteral("GroupBox7"), QStringLiteral("  نمایش تراکنش‌ها  "));
    auto *rowsGrid = new QGridLayout(rows);
    m_receiveColor = colorButton(rows, QStringLiteral("cbtnReceive"));
    m_payeeColor = colorButton(rows, QStringLiteral("cbtnPayee"));
    rowsGrid->addWidget(new QLabel(QStringLiteral("دریافت‌ها:"), rows), 0, 0);
    rowsGrid->addWidget(m_receiveColor, 0, 1);
    rowsGrid->addWidget(new QLabel(QStringLiteral("پرداخت‌ها:"), rows), 1, 0);
    rowsGrid->addWidget(m_payeeColor, 1, 1);
    rowsGrid->setColumnStretch(2, 1);

    QGroupBox *large =
        group(page, QStringLiteral("GroupBox8"), QStringLiteral("  تراکنش‌های خاص  "));
    auto *largeGrid = new QGridLayout(large);
    m_payeeMoreEdit = amountBox(large, QStringLiteral("edtPayeeMore"));
    m_payeeMoreColor = colorButton(large, QStringLiteral("cbtnPayeeMore"));
    m_receiveMoreEdit = amountBox(large, QStringLiteral("edtReceiveMore"));
    m_receiveMoreColor = colorButton(large, QStringLiteral("cbtnReceiveMore"));
    largeGrid->addWidget(new QLabel(QStringLiteral("مبلغ پرداختی بیشتر از"), large), 0, 0);
    largeGrid->addWidget(m_payeeMoreEdit, 0, 1);
    largeGrid->addWidget(new QLabel(QStringLiteral("به رنگ:"), large), 0, 2);
    largeGrid->addWidget(m_payeeMoreColor, 0, 3);
    largeGrid->addWidget(new QLabel(QStringLiteral("مبلغ دریافتی بیشتر از"), large), 1, 0);
    largeGrid->addWidget(m_receiveMoreEdit, 1, 1);
    largeGrid->addWidget(new QLabel(QStringLiteral("به رنگ:"), large), 1, 2);
    largeGrid->addWidget(m_receiveMoreColor, 1, 3);
    largeGrid->setColumnStretch(4, 1);

    auto *reset = new QPushButton(QStringLiteral("بارگشت به حالت پیش‌فرض"), page);
    reset->setObjectName(QStringLiteral("BitBtn3"));
    // Push buttons in a dialog are auto-default, so Enter could otherwise press this one and reset
    // the colours.
    reset->setAutoDefault(false);
    connect(reset, &QPushButton::clicked, this, &SettingsWindow::resetColors);

    auto *layout = new QVBoxLayout(page);
    layout->addWidget(rows);
    layout->addWidget(large);
    auto *resetRow = new QHBoxLayout;
    resetRow->addWidget(reset);
    resetRow->addStretch();
    layout->addLayout(resetRow);
    layout->addStretch();
    return page;
}

QWidget *SettingsWindow::buildSkinTab()
{
    auto *page = new QWidget(m_pages);
    m_themeBox = new QComboBox(page);
    m_themeBox->setObjectName(QStringLiteral("cbTheme"));
    m_themeBox->addItems(SkinCatalogue::names());
    // Chosen before the signal is connected further down, because the preview label that
    // showSkinPreview() writes to does not exist yet.
    m_themeBox->setCurrentIndex(SkinCatalogue::DefaultIndex);
    m_themePreview = new QLabel(page);
    m_themePreview->setObjectName(QStringLiteral("imgTheme"));
    m_themePreview->setFixedSize(PreviewSize);
    m_themePreview->setAlignment(Qt::AlignCenter);
    m_themePreview->setFrameShape(QFrame::StyledPanel);

    auto *choice = new QHBoxLayout;
    choice->addWidget(new QLabel(QStringLiteral("پوسته:"), page));
    choice->addWidget(m_themeBox, 1);
    auto *layout = new QVBoxLayout(page);
    layout->addLayout(choice);
    layout->addWidget(m_themePreview, 0, Qt::AlignHCenter);
    layout->addStretch();

    connect(m_themeBox, &QComboBox::currentIndexChanged, this, &SettingsWindow::showSkinPreview);
    // No change of index has been signalled up to here, so the first preview is drawn by hand.
    showSkinPreview();
    return page;
}

// These two choices are not part of Preferences: loadPreferences() takes them from
// storedDisplayOptions(), and onSave() stores them with storeDisplayOptions().
QWidget *SettingsWindow::buildDisplayTab()
{
    auto *page = new QWidget(m_pages);
    m_persianDigitsBox = new QCheckBox(QStringLiteral("ارقام فارسی"), page);
    m_persianDigitsBox->setObjectName(QStringLiteral("cbPersianDigits"));
    m_tomansBox = new QCheckBox(QStringLiteral("مبالغ به تومان"), page);
    m_tomansBox->setObjectName(QStringLiteral("cbTomans"));
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(m_persianDigitsBox);
    layout->addWidget(m_tomansBox);
    layout->addStretch();
    return page;
}

void SettingsWindow::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // A spontaneous show comes from the window system, for example when a minimised window is
    // restored. Reloading then would throw away what the user has changed but not saved.
    if (!event->spontaneous())
        prepareToShow();
}

// Puts the dialog into a fresh state: first page in front, every tab read again, typed passwords
// dropped.
void SettingsWindow::prepareToShow()
{
    m_context.services.setupFormActions(this);
    m_pages->setCurrentIndex(0);
    loadPreferences();
    m_newsTab->loadState();
    m_passwordTab->loadState();
    m_mayClose = true;
}

void SettingsWindow::setDateCondition(int index)
{
    // The ids run from 0 to 4, so -1 or any other number finds no button and falls through to
    // clearing the choice.
    if (QAbstractButton *item = m_dateCondition->button(index)) {
        item->setChecked(true);
        return;
    }
    // No choice at all: an exclusive group cannot be emptied while it is exclusive.
    m_dateCondition->setExclusive(false);
    for (QAbstractButton *item : m_dateCondition->buttons())
        item->setChecked(false);
    m_dateCondition->setExclusive(true);
}

int SettingsWindow::dateCondition() const
{
    // Gives -1 when no button is checked. setDateCondition() takes -1 as no choice, so an unset
    // range survives saving and loading.
    return m_dateCondition->checkedId();
}

// Each value only when it is stored, so that a first start shows the window's own initial
// state; values that cannot be read are left out the same way.
void SettingsWindow::loadPreferences()
{
    // Starts from the defaults of Preferences, with the date range set to -1 so that no button is
    // checked when none is stored.
    Preferences stored;
    stored.dateCondition = -1;
    readPreferences(stored, Qt::white);
    setDateCondition(stored.dateCondition);
    // An account deleted since it was chosen is no choice any more.
    const QString accountName = stored.defaultAccount.isEmpty()
                                    ? QString()
                                    : Accounts::account(m_context.db, stored.defaultAccount).name;
    // The id is dropped together with the name, so the chooser never holds an id whose account has
    // no name to show.
    m_accountChooser->setAccount(accountName.isEmpty() ? QString() : stored.defaultAccount, accountName);
    m_delimiterEdit->setText(stored.csvDelimiter);
    // An index outside the list would leave the combo box with nothing selected, so such a stored
    // number is ignored and the present choice stays.
    if (stored.language >= 0 && stored.language < m_languageBox->count())
        m_languageBox->setCurrentIndex(stored.language);
    // setColor() ignores an invalid colour, in which case the button keeps the one it has.
    m_payeeColor->setColor(stored.payeeColor);
    m_receiveColor->setColor(stored.receiveColor);
    m_payeeMoreEdit->setAmount(stored.payeeMoreValue);
    m_payeeMoreColor->setColor(stored.payeeMoreColor);
    m_receiveMoreEdit->setAmount(stored.receiveMoreValue);
    m_receiveMoreColor->setColor(stored.receiveMoreColor);
    // When the index differs from the present one, this also redraws the preview through the
    // connected signal.
    m_themeBox->setCurrentIndex(SkinCatalogue::storedIndex());
    m_remindBackUpBox->setChecked(stored.remindBackup);
    m_hideHafezBox->setChecked(stored.hideHafez);
    m_reportTitleEdit->setText(stored.reportTitle);
    const DisplayFormat::Options display = storedDisplayOptions();
    m_persianDigitsBox->setChecked(display.persianDigits);
    m_tomansBox->setChecked(display.tomans);
}

// Every value, in the fixed order of the settings store.
void SettingsWindow::writePreferences()
{
    // Check boxes are stored as the texts "1" and "0".
    const auto flag = [](const QCheckBox *box) {
        return box->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    };
    Settings::setValue(Settings::Key::DateCondition, QString::number(dateCondition()));
    Settings::setValue(Settings::Key::DefaultAccount, m_accountChooser->accountId());
    // Written without trimming, in keeping with the box itself, so that a single blank or a tab is
    // kept as the delimiter.
    Settings::setValue(Settings::Key::CsvDelimiter, m_delimiterEdit->text());
    Settings::setValue(Settings::Key::Language, QString::number(m_languageBox->currentIndex()));
    Settings::setValue(Settings::Key::PayeeColor, ColorToHexText(m_payeeColor->color()));
    Settings::setValue(Settings::Key::ReceiveColor, ColorToHexText(m_receiveColor->color()));
    Settings::setValue(Settings::Key::PayeeMoreValue, amountText(m_payeeMoreEdit));
    Settings::setValue(Settings::Key::PayeeMoreColor, ColorToHexText(m_payeeMoreColor->color()));
    Settings::setValue(Settings::Key::ReceiveMoreValue, amountText(m_receiveMoreEdit));
    Settings::setValue(Settings::Key::ReceiveMoreColor, ColorToHexText(m_receiveMoreColor->color()));
    Settings::setValue(Settings::Key::Theme, QString::number(m_themeBox->currentIndex()));
    Settings::setValue(Settings::Key::RemindBackup, flag(m_remindBackUpBox));
    Settings::setValue(Settings::Key::HideHafez, flag(m_hideHafezBox));
    Settings::setValue(Settings::Key::ReportTitle, m_reportTitleEdit->text());
}

void SettingsWindow::onSave()
{
    writePreferences();
    m_newsTab->save();
    // Set before the password is tried: the preferences are already written at this point, so it
    // stays true even if the password step fails and the user then cancels.
    m_saved = true;
    // Comes after writePreferences(), which has already stored the same index.
    SkinCatalogue::apply(m_themeBox->currentIndex());
    // The values fill the members of Options by position, so the order of the two boxes matters
    // here.
    const DisplayFormat::Options display{m_persianDigitsBox->isChecked(), m_tomansBox->isChecked()};
    storeDisplayOptions(display);
    applyDisplayChoice(display);
    // The steps above are not undone when this one fails. Pressing Save again runs them all once
    // more with the values then in the controls.
    switch (m_passwordTab->save()) {
    case SettingsPasswordTab::SaveOutcome::Saved:
        break;
    case SettingsPasswordTab::SaveOutcome::Invalid: {
        const ValidationResult failure = m_passwordTab->validationFailure();
        // The page has to be in front before its box can take the focus.
        m_pages->setCurrentWidget(m_passwordTab);
        // A failure may name no box of the tab; then only the message is shown.
        if (QWidget *box = m_passwordTab->field(failure.field))
            box->setFocus();
        // Shown after the focus is set, so that the user is back in the box in question once the
        // message is closed.
        MessageDlgRtl(failure.message, MsgKind::Error, MsgButton::Ok);
        m_mayClose = false;
        break;
    }
    case SettingsPasswordTab::SaveOutcome::Failed:
        // The password was not stored: the window stays open so that the user can try again.
        m_mayClose = false;
        break;
    }
    // After a password failure the flag is false, so accept() is skipped and the dialog stays
    // open. It is then set to true again; without that, a corrected second Save would succeed but
    // still not close the window.
    if (m_mayClose)
        accept();
    m_mayClose = true;
}

// Nothing needs restoring here, since controls changed without Save were never written and are
// reloaded at the next showing.
void SettingsWindow::onCancel()
{
    reject();
}

// Nothing is written until Save.
void SettingsWindow::resetColors()
{
    // Only buttons that are not white yet emit colorChanged, as setColor() skips an unchanged
    // colour.
    for (ColorDropButton *button : {m_receiveColor, m_payeeColor, m_payeeMoreColor, m_receiveMoreColor})
        button->setColor(Qt::white);
    // The emptied amounts are written as "0" by amountText() if the user then saves.
    m_payeeMoreEdit->clear();
    m_receiveMoreEdit->clear();
}

// Scales the picture to fit inside the label's frame without distorting it. If the frame leaves
// 430 by 295, a picture of 800 by 600 becomes 393 by 295. A picture that cannot be loaded leaves
// the label empty.
void SettingsWindow::showSkinPreview()
{
    const QPixmap preview(SkinCatalogue::previewPath(m_themeBox->currentIndex()));
    m_themePreview->setPixmap(
        preview.scaled(m_themePreview->contentsRect().size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}
