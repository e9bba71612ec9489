#pragma once

#include "app/MainMenu.h"
#include "ui/AppContext.h"

#include <QDateTime>
#include <QMainWindow>
#include <QTimer>

class HafezStrip;
class LedgerView;
class QMenu;
class TransactionSearchWindow;
class UndoCommands;
class NewsNotice;
class OverviewPanel;
class QDockWidget;
class RecurringDueWatcher;
class ReminderWatcher;
class QLabel;
class InstanceLock;

// The main window: owns the menu, the status-bar clock and the ledger of one account, and
// opens every other window from its menu. The shared pieces come in through the context.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    enum class StartResult
    {
        Ready,
        DatabaseUnavailable
    };

    MainWindow(AppContext &context, InstanceLock &lock, QWidget *parent = nullptr);
    ~MainWindow() override;

    // Opens the database under the instance lock. A lock left by another host is taken over
    // when the user, asked with the host and the time it names, says so.
    // DatabaseUnavailable means another copy holds the data folder or it cannot be written:
    // the first show then refuses with its message and ends the program.
    StartResult startUp();
    // The question before taking over the lock another host left.
    static QString foreignLockQuestion(const QString &host, const QDateTime &since);
    // Once, when an error log exists: tells the user where it is. Run after the start-up
    // password, so that nobody is told about the log before the password is given.
    void showErrorLogNotice();
    // Applies actions and preferences, loads the accounts and the ledger. Run on the first show
    // and again after commands that change the data wholesale.
    void prepareToShow();
    void readPreferences();

    // True once the first show refused the database: the program then ends without running.
    bool mustEnd() const { return m_mustEnd; }

    const MainMenu &mainMenu() const { return m_menu; }
    LedgerView *ledger() const { return m_ledger; }
    OverviewPanel *overview() const { return m_overview; }
    QDockWidget *overviewDock() const { return m_overviewDock; }
    AppContext &context() { return m_context; }
    // Shows the one search window (made on first use) and returns it.
    TransactionSearchWindow *openSearchWindow();
    // Puts the saved searches into their submenu (done each time it opens).
    void fillSavedSearchesMenu(QMenu *menu);

    static QString captionText();

protected:
    void showEvent(QShowEvent *event) override;
    // Offers a backup first when the RemindBackUp preference is on.
    void closeEvent(QCloseEvent *event) override;

private:
    void buildStatusBar();
    // Shows the current Solar Hijri date and the time of day in the status bar.
    void updateClock();
    void refuseUnavailableDatabase();
    void connectMenu();
    void connectTransactionMenu();
    // Implemented next to the windows they open, one file per subject (MainWindow<Subject>Menu.cpp).
    void connectReferenceMenu();
    void connectChequesMenu();
    void connectLoansMenu();
    void connectBudgetMenu();
    void connectReportsMenu();
    void connectChartsMenu();
    void connectBackupMenu();
    void connectSettingsMenu();
    void connectNewsMenu();
    void connectSmsMenu();
    void connectRecurringMenu();
    void connectSearchMenu();
    void connectUndoMenu();
    // The overview panel beside the ledger (MainWindowOverview.cpp).
    void buildOverview();
    void connectOverview();
    void rememberOverview();

    AppContext &m_context;
    InstanceLock &m_lock;
    MainMenu m_menu;
    LedgerView *m_ledger = nullptr;
    HafezStrip *m_hafezStrip = nullptr;
    NewsNotice *m_newsNotice = nullptr;
    ReminderWatcher *m_reminders = nullptr;
    RecurringDueWatcher *m_recurring = nullptr;
    TransactionSearchWindow *m_searchWindow = nullptr;
    UndoCommands *m_undoCommands = nullptr;
    OverviewPanel *m_overview = nullptr;
    QDockWidget *m_overviewDock = nullptr;
    QTimer m_clockTimer;
    QLabel *m_dateLabel = nullptr;
    QLabel *m_timeLabel = nullptr;
    bool m_databaseAvailable = false;
    // Why the database is unavailable: the refusal names only the cause that applies.
    enum class Unavailable
    {
        HeldByAnotherCopy,
        FolderNotWritable,
        FileNotWritable
    };
    Unavailable m_unavailable = Unavailable::FolderNotWritable;
    bool m_firstShowDone = false;
    bool m_mustEnd = false;
};
