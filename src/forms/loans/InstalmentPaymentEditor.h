#pragma once

#include "ui/EditorWindowBase.h"

class AccountChooser;
class GroupChooser;
class QLabel;
class SolarDateEdit;

// The payment of one instalment: the date it was paid (the due date to start with) and,
// optionally, the account it was paid from and the expense group. With an account the payment
// is written as an expense of that account, in that group; without one the instalment is only
// marked paid, for instalments paid before they were recorded here. The caller names the
// instalment with setInstalment().
class InstalmentPaymentEditor : public EditorWindowBase
{
    Q_OBJECT

public:
    explicit InstalmentPaymentEditor(AppContext &context, QWidget *parent = nullptr);

    void setInstalment(const QString &loanId, int termNo);

protected:
    void prepareToShow() override;
    ValidationResult validateInput() override;
    void save() override;
    QString saveFailureMessage() const override;

private:
    QString payDate() const;

    QString m_loanId;
    int m_termNo = 0;

    QLabel *m_termNoLabel;
    QLabel *m_dueDateLabel;
    QLabel *m_termValueLabel;
    SolarDateEdit *m_payDateEdit;
    AccountChooser *m_payerBox;
    GroupChooser *m_groupBox;
};
