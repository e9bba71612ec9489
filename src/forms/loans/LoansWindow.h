#pragma once

#include "core/loans/LoanRows.h"
#include "core/loans/LoanSummary.h"
#include "ui/ListWindowBase.h"

#include <QHash>

class QLabel;
class QPushButton;

// The loans with their instalments: the list of loans, and below it the instalments of the
// current loan (paid ones struck through) with what has been paid and what remains. New, Edit
// and Delete act on the loans through LoanEditor; the three instalment buttons pay the current
// instalment, edit it while unpaid, and take its payment back.
class LoansWindow : public ListWindowBase
{
    Q_OBJECT

public:
    explicit LoansWindow(AppContext &context, QWidget *parent = nullptr);
    ~LoansWindow() override;

    QPushButton *payButton() const { return m_payButton; }
    QPushButton *editTermButton() const { return m_editTermButton; }
    QPushButton *deletePaymentButton() const { return m_deletePaymentButton; }

protected:
    QList<ListRow> loadRows() override;
    QList<ListRow> loadDetailRows(const ListRow &masterRow) override;
    EditorOutcome runEditor(bool isEdit) override;
    DeletePlan planDelete(const ListRow &row) override;

private:
    void buildInstalmentFooter();
    // Enables the instalment buttons for the current instalment: paying and editing an unpaid
    // one, taking back the payment of a paid one, none without instalments.
    void updateInstalmentButtons();
    void showSummary(const QList<LoanTermRow> &terms);
    void writeSummary();
    int currentTermNo() const;
    // Reloads the instalments and selects the one numbered termNo.
    void reloadInstalmentsAt(int termNo);

    void payInstalment();
    void editInstalment();
    void deletePayment();

    QPushButton *m_payButton = nullptr;
    QPushButton *m_editTermButton = nullptr;
    QPushButton *m_deletePaymentButton = nullptr;
    QLabel *m_paidSumLabel = nullptr;
    QLabel *m_remainingSumLabel = nullptr;
    QLabel *m_paidCountLabel = nullptr;
    QLabel *m_remainingCountLabel = nullptr;
    // What the summary labels show, of the instalments in the lower grid.
    LoanSummary m_summary;
    // Paid or not, by TermNo, for the buttons of the current instalment.
    QHash<QString, bool> m_paidTerms;
};
