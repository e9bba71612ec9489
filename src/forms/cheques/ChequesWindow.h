#pragma once

#include "calendar/PeriodRanges.h"
#include "core/cheques/ChequeMoves.h"
#include "core/cheques/Cheques.h"
#include "ui/ListWindowBase.h"

#include <optional>

class AccountChooser;
class QButtonGroup;
class QLabel;
class QGroupBox;
class QPushButton;
class SolarDateEdit;

// The cheques of one bank account over a date range ("ماه جاری" when the window opens), each
// row in the colour of its status, with a legend, a status filter over the loaded rows that stays
// across reloads, and the four status buttons. New, Edit and Delete go through ChequeEditor;
// only a cheque in progress may be edited or deleted.
class ChequesWindow : public ListWindowBase
{
    Q_OBJECT

public:
    explicit ChequesWindow(AppContext &context, QWidget *parent = nullptr);
    ~ChequesWindow() override;

    AccountChooser *accountBox() const { return m_accountBox; }

    // The filter items in their order: all, then status 1, 2, 3 and 0.
    enum class Filter
    {
        All,
        InProgress,
        Passed,
        Returned,
        Void,
    };
    Filter filter() const;

protected:
    void prepareToShow() override;
    QList<ListRow> loadRows() override;
    EditorOutcome runEditor(bool isEdit) override;
    DeletePlan planDelete(const ListRow &row) override;

private:
    QGroupBox *buildRangeBox();
    QGroupBox *buildFilterBox();
    QWidget *buildLegend();
    QWidget *buildStatusButtons();

    // Puts the range into the date boxes and reloads.
    void showRange(const DateTextRange &range);
    void restoreAccount();
    void rememberAccount();
    void showDate(const std::optional<Cheques::ChequeRow> &cheque);
    void onDateLeft();
    // Reloads the cheques of the account and range from the database, keeping the filter.
    void reload(const QString &locateKey = {});
    // Shows the loaded rows again through the filter, without reading the database.
    void applyFilter();
    void updateStatusButtons();
    void runMove(ChequeMoves::Move move);
    const Cheques::ChequeRow *currentCheque() const;

    AccountChooser *m_accountBox;
    SolarDateEdit *m_dateFromEdit;
    SolarDateEdit *m_dateToEdit;
    // Says why a reversed range shows no cheque.
    QLabel *m_rangeNotice;
    QButtonGroup *m_filterButtons;
    QPushButton *m_passButton;
    QPushButton *m_returnButton;
    QPushButton *m_voidButton;
    QPushButton *m_backButton;

    // The rows of the last load; the filter chooses among them.
    QList<Cheques::ChequeRow> m_loaded;
    bool m_filterOnly = false;
    // The range of the last load, so that leaving a date box unchanged reloads nothing.
    QString m_loadedFrom;
    QString m_loadedTo;
};
