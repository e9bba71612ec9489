#pragma once

#include "core/reference/PictureListTable.h"
#include "core/transactions/TransactionInput.h"
#include "core/units/Unit.h"
#include "ui/EditorWindowBase.h"

#include <QList>

class AccountChooser;
class GroupChooser;
class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QToolButton;
class SolarDateEdit;
class EntryEdit;

// The dialog in which the user writes one payment, receipt or transfer by hand. The ledger sets
// the edit mode (and, to edit, the transaction's id), calls exec(), and once saved reads the id
// (the new transaction's), the date as saved, the type and the payer or receiver.
// A failed write is reported and the dialog stays open with what the user typed.
// The amount is what left the payer, in the payer's unit. When the two sides count in different
// units (rials to dollars, dollars to gold) a second box takes what reached the receiver, in its
// unit; the rate between the two amounts is shown beside them, and a button fills the second
// amount from the prices of the dialog's date.
class TransactionDialog : public EditorWindowBase
{
    Q_OBJECT

public:
    explicit TransactionDialog(AppContext &context, QWidget *parent = nullptr);

    // The transaction to edit; after saving a new one, its id.
    QString currentTransactionId() const { return m_currentTransactionId; }
    void setCurrentTransactionId(const QString &id) { m_currentTransactionId = id; }
    // The accounts chosen for the two sides, empty for none.
    QString payerId() const;
    void setPayerId(const QString &id);
    QString payerName() const;
    QString receiverId() const;
    void setReceiverId(const QString &id);
    QString receiverName() const;
    QString groupCode() const;
    Judgement judgement() const { return m_judgement; }
    // The date in the date box as Solar Hijri text; throws when the box holds no date.
    QString transactionDate() const;

    // The type position: 0 payment, 1 receipt, 2 transfer.
    int typeIndex() const;
    void setTypeIndex(int index);

protected:
    void prepareToShow() override;
    ValidationResult validateInput() override;
    void save() override;
    QString saveFailureMessage() const override;

private:
    QGroupBox *buildTypeBox();
    QGroupBox *buildGroupBox();
    QGroupBox *buildOperationBox();
    QGroupBox *buildAccountsBox();
    QGroupBox *buildJudgementBox();

    void fillPictureList(QComboBox *combo, const QList<PictureListRow> &rows, QIcon (*picture)(int));
    void loadTransaction();
    TransactionInput readInput();
    void setJudgementEnabled(bool enabled);
    void setJudgement(Judgement judgement);
    // The account named by id on a side, or none when id is empty.
    void showAccount(AccountChooser *side, const QString &id);

    // Follows the units of the two sides: the amount box's unit, and the second amount with its
    // rate shown only while the units differ.
    void onSidesChanged();
    bool sidesDiffer() const;
    void showRate();
    void fillReceivedFromPrices();
    void onTypeChanged();
    void onGroupChanged();
    void onAmountChanged();
    void onTitleChanged();
    void openCalculator();

    QString m_currentTransactionId;
    Judgement m_judgement = Judgement::Unjudged;

    QGroupBox *m_typeBox;
    QButtonGroup *m_typeButtons;
    GroupChooser *m_groupBox;
    SolarDateEdit *m_dateEdit;
    EntryEdit *m_amountEdit;
    // The amount in words under the amount box.
    QLabel *m_amountWordsLabel;
    QLabel *m_receivedLabel;
    EntryEdit *m_receivedEdit;
    QToolButton *m_ratePriceButton;
    QLabel *m_rateLabel;
    Unit m_payerUnit;
    Unit m_receiverUnit;
    QPlainTextEdit *m_titleEdit;
    QLabel *m_payerLabel;
    AccountChooser *m_payerBox;
    QLabel *m_receiverLabel;
    AccountChooser *m_receiverBox;
    QComboBox *m_tagBox;
    QComboBox *m_familyBox;
    QToolButton *m_extraButton;
    QToolButton *m_rightButton;
    QToolButton *m_unjudgedButton;
    QLabel *m_judgementLabel;

    // The rows behind the picture lists, one per item after the first ("none").
    QList<PictureListRow> m_tags;
    QList<PictureListRow> m_families;
    // The reason the date picker's text could not be read, for the validation in its turn.
    QString m_dateError;
};
