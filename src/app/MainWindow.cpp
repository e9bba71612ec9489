#include "app/MainWindow.h"

#include "calendar/Clock.h"
#include "calendar/SolarHijriCalendar.h"
#include "core/BalanceMonthTotals.h"
#include "core/DataFolder.h"
#include "core/DisplayFormat.h"
#include "core/InstanceLock.h"
#include "core/NoticeLog.h"
#include "core/Settings.h"
#include "db/Database.h"
#include "forms/backup/BackupExitQuestion.h"
#include "forms/hafez/HafezStrip.h"
#include "forms/help/AboutDialog.h"
#include "forms/help/HelpWindow.h"
#include "forms/ledger/LedgerView.h"
#include "forms/news/NewsNotice.h"
#include "forms/overview/OverviewPanel.h"
#include "forms/recurring/RecurringDueWatcher.h"
#include "forms/reminders/ReminderWatcher.h"
#include "ui/AppServices.h"
#include "ui/DisplayChoiceNotice.h"
#include "ui/MessageDlgRtl.h"
#include "ui/Preferences.h"
#include "ui/ProductTitle.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QDockWidget>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QTime>
#include <QUrl>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The window's first size, which fits a laptop screen with the whole ledger in view.
constexpr QSize InitialSize{864, 593};
// The status-bar panels of the date and the time of day, wide enough for their texts.
constexpr int DatePanelWidth = 80;
constexpr int TimePanelWidth = 85;
// The clock shows seconds.
constexpr int ClockIntervalMs = 1000;

} // namespace

MainWindow::MainWindow(AppContext &context, InstanceLock &lock, QWidget *parent)
    : QMainWindow(parent), m_context(context), m_lock(lock)
{
    setObjectName(u"frmMain"_s);
    setWindowTitle(productTitle());
    m_menu.build(menuBar(), this);
    buildStatusBar();
    // The verse strip stands over the ledger; the newsletter notice sits in the status bar.
    auto *central = new QWidget(this);
    auto *column = new QVBoxLayout(central);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    m_hafezStrip = new HafezStrip(m_context, central);
    m_ledger = new LedgerView(m_context, this, central);
    column->addWidget(m_hafezStrip);
    column->addWidget(m_ledger, 1);
    setCentralWidget(central);
    m_newsNotice = new NewsNotice(m_context, this);
    statusBar()->addPermanentWidget(m_newsNotice);
    m_reminders = new ReminderWatcher(m_context, this);
    buildOverview();
    // The ledger needs its whole first width: a panel shown beside it widens the window.
    resize(InitialSize + QSize(m_overviewDock->isVisibleTo(this) ? OverviewPanel::FirstWidth : 0, 0));
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    connectMenu();
    connectReferenceMenu();
    connectTransactionMenu();
    connectChequesMenu();
    connectLoansMenu();
    connectBudgetMenu();
    connectReportsMenu();
    connectChartsMenu();
    connectBackupMenu();
    connectSettingsMenu();
    connectNewsMenu();
    connectSmsMenu();
    connectRecurringMenu();
    connectSearchMenu();
    connectUndoMenu();
    connectOverview();
}

MainWindow::~MainWindow() = default;

QString MainWindow::captionText()
{
    return productTitle() + u" - نسخه: "_s + AppServices::versionText();
}

void MainWindow::buildStatusBar()
{
    statusBar()->setObjectName(u"StatusBar1"_s);
    m_dateLabel = new QLabel(this);
    m_dateLabel->setObjectName(u"StatusBar1Date"_s);
    m_dateLabel->setAlignment(Qt::AlignCenter);
    m_dateLabel->setFixedWidth(DatePanelWidth);
    m_timeLabel = new QLabel(this);
    m_timeLabel->setObjectName(u"StatusBar1Time"_s);
    m_timeLabel->setAlignment(Qt::AlignCenter);
    m_timeLabel->setFixedWidth(TimePanelWidth);
    // Added in reading order: panel 0 (the date) sits at the right edge.
    statusBar()->addWidget(m_dateLabel);
    statusBar()->addWidget(m_timeLabel);
    m_clockTimer.setObjectName(u"Timer1"_s);
    m_clockTimer.setInterval(ClockIntervalMs);
    connect(&m_clockTimer, &QTimer::timeout, this, &MainWindow::updateClock);
    updateClock();
    m_clockTimer.start();
    // Not left to the next tick: the date and time change their digits with the grids.
    DisplayChoiceNotice::follow(this, &MainWindow::updateClock);
}

void MainWindow::updateClock()
{
    const QDateTime now = Clock::now();
    m_dateLabel->setText(DisplayFormat::digits(dateToSolarHijriText(now.date())));
    m_timeLabel->setText(DisplayFormat::digits(now.time().toString(u"hh:mm:ss"_s)));
}

MainWindow::StartResult MainWindow::startUp()
{
    InstanceLock::Result locked = m_lock.acquire();
    if (locked == InstanceLock::Result::HeldOnAnotherHost &&
        MessageDlgRtl(foreignLockQuestion(m_lock.holderHost(), m_lock.lockedSince()), MsgKind::Confirmation,
                      MsgButton::Yes | MsgButton::No, 0, MsgButton::No) == MsgResult::Yes)
        locked = m_lock.takeOver();
    switch (locked) {
    case InstanceLock::Result::Acquired:
        break;
    case InstanceLock::Result::HeldByOther:
    case InstanceLock::Result::HeldOnAnotherHost:
        m_databaseAvailable = false;
        m_unavailable = Unavailable::HeldByAnotherCopy;
        return StartResult::DatabaseUnavailable;
    case InstanceLock::Result::FolderNotWritable:
        m_databaseAvailable = false;
        m_unavailable = Unavailable::FolderNotWritable;
        return StartResult::DatabaseUnavailable;
    }
    if (QFile::exists(databaseFilePath()) && !QFileInfo(databaseFilePath()).isWritable()) {
        m_databaseAvailable = false;
        m_unavailable = Unavailable::FileNotWritable;
        return StartResult::DatabaseUnavailable;
    }
    m_context.db.open(databaseFilePath(), Database::InterfaceBusyTimeoutMs);
    // Checked (and, for a file of an older version or after a change by one, built) here, while
    // the splash is still up: the first ledger then reads totals that are complete.
    BalanceMonthTotals::ensure(m_context.db);
    m_databaseAvailable = true;
    return StartResult::Ready;
}

QString MainWindow::foreignLockQuestion(const QString &host, const QDateTime &since)
{
    return QStringList{
        u"پوشه اطلاعات برنامه در اختیار نسخه‌ای از برنامه روی رایانه «%1» است که از %2 ساعت %3 آن را گرفته است."_s
            .arg(host, DisplayFormat::digits(dateToSolarHijriText(since.date())),
                 DisplayFormat::digits(since.time().toString(u"hh:mm"_s))),
        u"اگر آن نسخه دیگر باز نیست (نام این رایانه عوض شده یا پوشه از رایانه دیگری رونوشت شده است)، می‌توانید پوشه را در اختیار این نسخه بگیرید."_s,
        u"پوشه اطلاعات در اختیار این نسخه قرار گیرد؟"_s}
        .join(u'\n');
}

void MainWindow::showErrorLogNotice()
{
    if (Settings::stored(Settings::Key::ErrorLogNoticeShown) == u"1"_s)
        return;
    const QString logPath = dataFilePath(u"ErrorLog.log"_s);
    if (!QFile::exists(logPath))
        return;
    const QStringList lines = {
        u"کاربر گرامی!"_s,
        u"در هنگام استفاده شما از نرم‌افزار خطایی رخ داده است که ما اطلاعات مربوط به آن را در آدرس:"_s +
            logPath,
        u"ذخیره کرده ایم. جهت کمک به توسعه این نرم‌افزار، فایل فوق را به آدرس پشتیبانی نرم‌افزار ارسال کنید."_s,
        u"با تشکر."_s,
        Settings::value(Settings::Key::SupportEmail),
    };
    MessageDlgRtl(lines.join(u'\n'), MsgKind::Information, MsgButton::Ok, 0);
    Settings::setValue(Settings::Key::ErrorLogNoticeShown, u"1"_s);
}

void MainWindow::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (m_firstShowDone)
        return;
    m_firstShowDone = true;
    prepareToShow();
    // Reminders that fell due while the program was closed come up at the first check.
    if (m_databaseAvailable) {
        m_reminders->start();
        m_recurring->start();
    }
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    if (m_databaseAvailable && !askBackupBeforeExit(m_context, this)) {
        event->ignore();
        return;
    }
    rememberOverview();
    QMainWindow::closeEvent(event);
}

void MainWindow::prepareToShow()
{
    m_context.services.setupFormActions(this);
    if (m_databaseAvailable) {
        readPreferences();
        m_ledger->selectCurrentMonthSilently();
        m_ledger->loadAccounts();
        m_overview->refresh();
        m_newsNotice->refresh();
    }
    setWindowTitle(captionText());
    if (!m_databaseAvailable)
        refuseUnavailableDatabase();
}

void MainWindow::refuseUnavailableDatabase()
{
    // Only the cause that applies, in this system's words: another copy holds the data folder,
    // or this user may not write the data folder, or the database file in it.
    QString cause;
    switch (m_unavailable) {
    case Unavailable::HeldByAnotherCopy:
        cause = u"[*] نسخه دیگری از نرم‌افزار در حال اجرا می‌باشد"_s;
        break;
    case Unavailable::FolderNotWritable:
        cause = u"[*] کاربر شما اجازه نوشتن در پوشه اطلاعات برنامه را ندارد: "_s + dataFolder();
        break;
    case Unavailable::FileNotWritable:
        cause = u"[*] کاربر شما اجازه نوشتن در پرونده بانک اطلاعات را ندارد: "_s + databaseFilePath();
        break;
    }
    const QStringList lines = {u"دسترسی به بانک اطلاعات به صورت کامل امکان پذیر نیست!"_s, cause};
    MessageDlgRtl(lines.join(u'\n'), MsgKind::Error, MsgButton::Ok, 0);
    m_mustEnd = true;
    hide();
}

void MainWindow::readPreferences()
{
    // A hand-edited value that is not a number or a colour keeps its default; the notice log says
    // which. It is no fault of the program, so it must not bring up the error-log notice.
    const QStringList unreadable = ::readPreferences(m_context.preferences, palette().color(QPalette::Base));
    NoticeLog::append(unreadable, windowTitle());
    m_hafezStrip->applyPreferences();
}

void MainWindow::connectTransactionMenu()
{
    // The menu items stand for the ledger's own actions: same caption, state and command. The
    // short-cut stays on the ledger's action (two actions with one short-cut would cancel each
    // other) and is only shown in the menu.
    const auto mirror = [](QAction *item, QAction *source) {
        const auto follow = [item, source] {
            // Text after a tab is drawn in the menu's short-cut column without registering a
            // short-cut. A source with Ctrl+N gives its caption, a tab and "Ctrl+N".
            item->setText(source->text() + u'\t' + source->shortcut().toString(QKeySequence::NativeText));
            item->setEnabled(source->isEnabled());
            item->setVisible(source->isVisible());
        };
        // changed() reports later changes only, so the present state is copied once here.
        follow();
        QObject::connect(source, &QAction::changed, item, follow);
        QObject::connect(item, &QAction::triggered, source, &QAction::trigger);
    };
    mirror(m_menu.item(u"N12"_s), m_ledger->actionNew());
    mirror(m_menu.item(u"N13"_s), m_ledger->actionEdit());
    mirror(m_menu.item(u"N14"_s), m_ledger->actionDel());
}

void MainWindow::connectMenu()
{
    QAction *exitItem = m_menu.item(u"N3"_s);
    exitItem->setEnabled(true);
    connect(exitItem, &QAction::triggered, this, &QWidget::close);

    QAction *help = m_menu.item(u"N43"_s);
    help->setEnabled(true);
    connect(help, &QAction::triggered, this, [this] {
        HelpWindow window(this);
        window.exec();
    });

    QAction *about = m_menu.item(u"N44"_s);
    about->setEnabled(true);
    connect(about, &QAction::triggered, this, [this] {
        AboutDialog window(this);
        window.exec();
    });

    QAction *site = m_menu.item(u"N46"_s);
    site->setEnabled(true);
    connect(site, &QAction::triggered, this,
            [] { QDesktopServices::openUrl(QUrl(Settings::value(Settings::Key::WebAddress))); });
}
