#pragma once

#include "core/cheques/Cheques.h"
#include "ui/EditorWindowBase.h"

class AccountChooser;
class EntryEdit;
class GroupChooser;
class QCheckBox;
class QLabel;
class QSpinBox;
class SolarDateEdit;

// The editor of one cheque: the bank account it is drawn on, its date (with the date in words),
// number, purpose, payee and amount (with the amount in words), the optional receiver and expense
// group, and the reminder some days before its date. The caller passes its bank account
// (setBankAccount) and, to edit, the cheque (setChequeId); the user may choose another account,
// which bankAccountId() and bankAccountName() give back. After saving a new cheque chequeId() is
// its key.
class ChequeEditor : public EditorWindowBase
{
    Q_OBJECT

public:
    explicit ChequeEditor(AppContext &context, QWidget *parent = nullptr);

    void setBankAccount(const QString &id, const QString &name);
    QString bankAccountId() const;
    QString bankAccountName() const;
    QString chequeId() const { return m_chequeId; }
    void setChequeId(const QString &id) { m_chequeId = id; }

protected:
    void prepareToShow() override;
    ValidationResult validateInput() override;
    void save() override;
    QString saveFailureMessage() const override;

private:
    QWidget *buildReminderRow();
    void fixWordsSizes();
    void loadCheque();
    Cheques::ChequeInput readInput();

    void onAmountChanged();
    void onDateLeft();

    QString m_chequeId;
    // Why the date box could not be read, for the check of the date in its turn.
    QString m_dateError;

    AccountChooser *m_accountChooser;
    SolarDateEdit *m_dateEdit;
    QLabel *m_dateWordsLabel;
    EntryEdit *m_numberEdit;
    EntryEdit *m_babatEdit;
    EntryEdit *m_darVajhEdit;
    EntryEdit *m_amountEdit;
    QLabel *m_amountWordsLabel;
    AccountChooser *m_receiverChooser;
    GroupChooser *m_groupChooser;
    QCheckBox *m_reminderBox;
    QSpinBox *m_daysBox;
};
