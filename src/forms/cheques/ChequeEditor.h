#pragma once

#include "core/cheques/Cheques.h"
#include "ui/EditorWindowBase.h"

class EntryEdit;
class QCheckBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QToolButton;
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
    QString bankAccountId() const { return m_accountId; }
    QString bankAccountName() const { return m_accountName; }
    QString chequeId() const { return m_chequeId; }
    void setChequeId(const QString &id) { m_chequeId = id; }

protected:
    void prepareToShow() override;
    ValidationResult validateInput() override;
    void save() override;
    QString saveFailureMessage() const override;

private:
    QWidget *buildPickerRow(QPushButton *button, QToolButton *clearButton);
    QWidget *buildReminderRow();
    void fixWordsSizes();
    void loadCheque();
    Cheques::ChequeInput readInput();

    void chooseAccount();
    void chooseReceiver();
    void chooseGroup();
    void clearAccount();
    void clearReceiver();
    void clearGroup();
    void showAccount(const QString &id, const QString &name);
    void showReceiver(const QString &id, const QString &name);
    void showGroup(const QString &code);
    void onAmountChanged();
    void onDateLeft();

    QString m_chequeId;
    QString m_accountId;
    QString m_accountName;
    QString m_receiverId;
    QString m_receiverName;
    QString m_groupCode;
    QString m_groupPathText;
    // Why the date box could not be read, for the check of the date in its turn.
    QString m_dateError;

    QPushButton *m_accountButton;
    QToolButton *m_clearAccountButton;
    SolarDateEdit *m_dateEdit;
    QLabel *m_dateWordsLabel;
    EntryEdit *m_numberEdit;
    EntryEdit *m_babatEdit;
    EntryEdit *m_darVajhEdit;
    EntryEdit *m_amountEdit;
    QLabel *m_amountWordsLabel;
    QPushButton *m_receiverButton;
    QToolButton *m_clearReceiverButton;
    QPushButton *m_groupButton;
    QToolButton *m_clearGroupButton;
    QCheckBox *m_reminderBox;
    QSpinBox *m_daysBox;
};
