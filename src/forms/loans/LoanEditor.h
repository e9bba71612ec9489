#pragma once

#include "core/loans/LoanRows.h"
#include "ui/EditorWindowBase.h"

class AccountChooser;
class EntryEdit;
class QCheckBox;
class QPushButton;
class QSpinBox;
class SolarDateEdit;

// The editor of one loan: its title, amounts, rate, number of instalments, the date the money
// arrived, the receiving account, whether the first instalment falls on that date, and the
// instalment reminders. Saving writes the loan with its receipt and schedule. Editing a loan
// so that its schedule changes warns first, with No for Enter, since the new schedule drops every
// payment; other edits (the reminders among them) keep the instalments. In edit mode the caller sets the
// loan's key (setLoanId); after saving a new loan loanId() is its key.
class LoanEditor : public EditorWindowBase
{
    Q_OBJECT

public:
    explicit LoanEditor(AppContext &context, QWidget *parent = nullptr);

    QString loanId() const { return m_loanId; }
    void setLoanId(const QString &id) { m_loanId = id; }

    static QString rebuildWarning();

protected:
    void prepareToShow() override;
    ValidationResult validateInput() override;
    QString saveConfirmation() const override;
    SaveConfirmationKind saveConfirmationKind() const override;
    void save() override;
    QString saveFailureMessage() const override;

private:
    // Fills the total with interest and the instalment amount from the bank formula.
    void calculateInstalments();
    void fillFromLoan();
    // The boxes as the engine reads them.
    LoanInput readInput() const;

    QString m_loanId;

    EntryEdit *m_titleEdit;
    EntryEdit *m_totalValueEdit;
    EntryEdit *m_interestRateEdit;
    EntryEdit *m_termEdit;
    SolarDateEdit *m_loanDateEdit;
    EntryEdit *m_totalPayBackEdit;
    EntryEdit *m_downPaymentEdit;
    QPushButton *m_calculateButton;
    AccountChooser *m_accountBox;
    QCheckBox *m_firstTermBox;
    QCheckBox *m_reminderBox;
    QSpinBox *m_reminderDayBox;
};
