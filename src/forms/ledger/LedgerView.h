#pragma once

#include "core/ledger/LedgerAccounts.h"

#include <QList>
#include <QUrl>
#include <QWidget>

#include <functional>
#include <optional>

class LedgerModel;
class QAction;
class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QMenu;
class SearchableTableView;
class SolarDateEdit;
struct AppContext;

// The body of the main window: the ledger of one account. Above the grid the user picks the
// account and the range (a month of the current Solar Hijri year, whose year the month choice
// names, typed dates or one of four quick ranges); the grid lists the account's transactions of the range
// with their running balance from the balance before it; below it are the commands to add, edit and delete a
// transaction and to send the rows to a spreadsheet.
//
// The main window embeds it, runs loadAccounts from its show routine after
// selectCurrentMonthSilently, and puts actionNew/Edit/Del on its menu. The four actions are
// children of `window`, so setupFormActions(window) gives the standard ones their captions and
// short-cuts. The grid's columns follow the grid's width by themselves (gridResized).
class LedgerView : public QWidget
{
    Q_OBJECT

public:
    LedgerView(AppContext &context, QWidget *window, QWidget *parent = nullptr);
    ~LedgerView() override;

    QAction *actionNew() const { return m_actionNew; }
    QAction *actionEdit() const { return m_actionEdit; }
    QAction *actionDel() const { return m_actionDel; }
    QAction *actionExport() const { return m_actionExport; }
    // Adds a command about the current row to the grid's menu (one that other windows offer).
    void addRowAction(QAction *action);

    // Fills the account choice in name order, selects the default account (else the last one)
    // and loads its ledger. With no accounts the grid is left empty.
    void loadAccounts();
    // Reads the account list again (accounts added, renamed or deleted elsewhere) and stays on
    // the account shown, found by its key; only when that one is gone it opens as loadAccounts.
    void reloadAccounts();
    // Selects the current month in the month choice without loading; when that changes the
    // selection the dates become that month, when the month was already selected they stay as
    // they are.
    void selectCurrentMonthSilently();
    // Shows the month of the date (Solar Hijri date text): in the month choice for a date of the
    // current year, else as a typed range over that month of the date's own year; reloads.
    void showMonthOf(const QString &date);
    // Shows that account (re-reading the account list when it is new) over a typed range, the
    // month choice cleared: where rows saved elsewhere, such as imported messages, fall.
    void showAccountRange(const QString &accountId, const QString &from, const QString &to);
    // Switches the account choice to the account (re-reading the list when it is not there yet);
    // false when there is no such account.
    bool switchToAccount(const QString &accountId);
    // Reads the balance before the range and the rows of the range for the current account.
    // The dates are checked first: while one is not a date nothing is read, and a grid that
    // showed another account is emptied, so that grid and account choice never disagree.
    void reloadLedger();
    // The width rule of the main window's resizing: each of the first seven columns grows or
    // shrinks by a seventh of the change in the grid's width, rounded; a change whose share
    // rounds to 0 is dropped.
    void gridResized(int width);

    // The current account's id; empty when there is none.
    QString currentAccountId() const;
    // The row of the grid's current row, -1 for none.
    int currentRow() const;
    const LedgerModel &model() const { return *m_model; }

    // Writes the rows to the file: a workbook that then opens in the desktop's spreadsheet
    // program, or, for a name ending in ".csv", delimited text. A file that could not be written
    // is reported (and its cause logged) naming its format; a workbook written but with no
    // program to open it is reported as saved, with its path.
    void exportLedger(const QString &filePath);
    // How a written workbook is opened: by default the desktop's program for the file
    // (QDesktopServices); false means none opened it. A test gives its own.
    void setDocumentOpener(std::function<bool(const QUrl &)> opener) { m_openDocument = std::move(opener); }

    // Lets the user pick the account in the account picker and shows its ledger.
    void chooseAccount();
    // The quick ranges: the dates become the range and the ledger is read again.
    void showToday();
    void showThisWeek();
    void showThisMonth();
    void showThisYear();
    // New and edit open the transaction dialog and show the saved transaction; edit first
    // refuses opening balances and automatic transactions.
    void onNew();
    void onEdit();
    void onDelete();
    void onExport();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *buildAccountBox();
    QGroupBox *buildMonthBox();
    QGroupBox *buildRangeBox();
    QWidget *buildCommandRow();
    // Reads the accounts into m_accounts and the account choice, selecting none.
    void fillAccountChoice();
    void onAccountChanged();
    void onMonthChosen();
    void onRowDoubleClicked();
    void setRange(const QString &from, const QString &to);
    // No month marked: the dates show a typed range.
    void clearMonthChoice();
    void selectMonth(int month);
    void selectRow(int row);
    void selectTransaction(qint64 transId);
    // The balance before the range shown, the opening of the rows the grid holds.
    void showBalance();
    void showMonthBoxTitle();
    // The labels' numbers in the display choice just made: the grid repaints by itself.
    void writeNumbersAgain();
    void updateCommands();
    void currentRowChanged();
    void focusGrid();

    AppContext &m_context;
    QWidget *m_window;
    LedgerModel *m_model;
    QList<LedgerAccount> m_accounts;

    QAction *m_actionNew;
    QAction *m_actionEdit;
    QAction *m_actionDel;
    QAction *m_actionExport;
    QMenu *m_rowMenu;

    QComboBox *m_accountBox;
    QButtonGroup *m_monthButtons;
    SolarDateEdit *m_fromDateEdit;
    SolarDateEdit *m_toDateEdit;
    QLabel *m_balanceTitleLabel;
    QLabel *m_balanceLabel;
    SearchableTableView *m_grid;
    // "row of rows" and the current row's title under the grid.
    QLabel *m_positionLabel;
    QLabel *m_titleLabel;
    QGroupBox *m_monthBox;

    // Set while the program itself selects the month, so that the selection fills the dates
    // without loading.
    bool m_monthSetByProgram = false;
    std::function<bool(const QUrl &)> m_openDocument;
    // The account whose rows the grid holds; empty while it holds none.
    QString m_shownAccountId;
    struct ShownOpening
    {
        double balance = 0;
        QString from;
    };
    // What the balance labels show; none while they are empty.
    std::optional<ShownOpening> m_shownOpening;
    // The year the month buttons are of, as stored ("1403").
    QString m_monthBoxYear;
    // The grid width the columns were last fitted to; -1 until the grid is first laid out.
    int m_gridWidth = -1;
};
