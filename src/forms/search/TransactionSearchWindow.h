#pragma once

#include "core/reference/PictureListTable.h"
#include "core/search/TransactionSearchCriteria.h"
#include "core/search/TransactionSearchResult.h"

#include <QDialog>
#include <QUrl>

#include <functional>
#include <optional>

class AccountChooser;
class EntryEdit;
class GroupChooser;
class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class RowView;
class SolarDateEdit;
struct AppContext;

// A search through every transaction: each criterion may be left empty, those given must all
// hold (TransactionSearch). The results grid shows date, payer, receiver, title, group and
// amount, with the count and the sums of payments, receipts and net under it. Enter in any
// criterion runs the search; Enter or a double click on a row opens the transaction in its
// dialog, and a save there runs the search again. "نمایش در دفتر" asks the main window for the
// ledger of the row's account at its date (showInLedger); the window itself stays open.
// Opening rows and showing the ledger are the main window's part (setTransactionEditor).
class TransactionSearchWindow : public QDialog
{
    Q_OBJECT

public:
    static inline const QString Caption = QStringLiteral("جستجوی تراکنش‌ها");

    explicit TransactionSearchWindow(AppContext &context, QWidget *parent = nullptr);

    // The criteria as the boxes say, or nothing when a box holds what is no amount or date (the
    // box then has the focus and the user has been told).
    std::optional<TransactionSearchCriteria> readCriteria();
    // Puts saved criteria into the boxes (the accounts and the group with their names).
    void showCriteria(const TransactionSearchCriteria &criteria);

    // Runs the search of the boxes; false when a box stopped it.
    bool runSearch();
    const TransactionSearchResult &result() const { return m_result; }
    RowView *grid() const { return m_grid; }

    // Writes the results: a workbook opened in the desktop's program, or CSV for a ".csv" name.
    void exportResults(const QString &filePath);
    void setDocumentOpener(std::function<bool(const QUrl &)> opener) { m_openDocument = std::move(opener); }

    // How a row is opened for editing: shows the transaction's dialog over the window and says
    // whether it was saved. The transaction dialog belongs to the ledger's windows, so the main
    // window hands it in; until then a row opens nothing.
    using TransactionEditor = std::function<bool(QWidget *parent, const QString &transId)>;
    void setTransactionEditor(TransactionEditor editor) { m_editTransaction = std::move(editor); }
    // Opens the current row in the transaction dialog; after a save the search runs again.
    void editCurrent();
    // Asks for a name and keeps the criteria under it.
    void saveCriteria();

    static QString nameQuestion();

signals:
    // The ledger of that account around that date, asked by "نمایش در دفتر".
    void showInLedger(const QString &accountId, const QString &date);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    QWidget *buildCriteria();
    QWidget *buildTotals();
    void fillLists();
    void fillPictureList(QComboBox *combo, const QList<PictureListRow> &rows);
    void addAccount();
    void removeAccount();
    void clearCriteria();
    // Runs the search and shows its rows, the current row kept where it still is.
    bool search(const TransactionSearchCriteria &criteria);
    // After an undo or a redo: the lists and the shown search read again.
    void readAgain();
    void showResult();
    void showCurrentInLedger();
    void onExport();
    void updateCommands();

    AppContext &m_context;
    TransactionSearchResult m_result;
    // What the rows shown were searched with; none before the first search.
    std::optional<TransactionSearchCriteria> m_shownCriteria;
    std::function<bool(const QUrl &)> m_openDocument;
    TransactionEditor m_editTransaction;
    // The account of each row of the account list.
    QStringList m_accountIds;

    EntryEdit *m_textEdit;
    QCheckBox *m_exactAmountCheck;
    EntryEdit *m_minAmountEdit;
    EntryEdit *m_maxAmountEdit;
    SolarDateEdit *m_fromDateEdit;
    SolarDateEdit *m_toDateEdit;
    QListWidget *m_accountList;
    QPushButton *m_addAccountButton;
    QPushButton *m_removeAccountButton;
    QComboBox *m_groupTypeBox;
    GroupChooser *m_groupChooser;
    QCheckBox *m_withSubGroupsCheck;
    QComboBox *m_tagBox;
    QComboBox *m_familyBox;
    QComboBox *m_typeBox;
    QComboBox *m_judgementBox;
    QPushButton *m_searchButton;
    QPushButton *m_clearButton;
    QPushButton *m_saveButton;
    RowView *m_grid;
    QLabel *m_countLabel;
    QLabel *m_paymentsLabel;
    QLabel *m_receiptsLabel;
    QLabel *m_netLabel;
    QPushButton *m_ledgerButton;
    QPushButton *m_exportButton;
    QPushButton *m_closeButton;
};
