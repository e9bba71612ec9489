#pragma once

#include "core/reference/PictureListTable.h"
#include "core/transactions/TransactionInput.h"
#include "ui/EditorWindowBase.h"

#include <QList>

class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QToolButton;
class SolarDateEdit;
class EntryEdit;

// The dialog in which the user writes one payment, receipt or transfer by hand. The ledger sets
// the edit mode (and, to edit, the transaction's id), calls exec(), and once saved reads the id
// (the new transaction's), the date as saved, the type and the payer or receiver.
// A failed write is reported and the dialog stays open with what the user typed.
class TransactionDialog : public EditorWindowBase
{
    Q_OBJECT

public:
    explicit TransactionDialog(AppContext &context, QWidget *parent = nullptr);

    // The transaction to edit; after saving a new one, its id.
    QString currentTransactionId() const { return m_currentTransactionId; }
    void setCurrentTransactionId(const QString &id) { m_currentTransactionId = id; }
    // The accounts chosen for the two sides, empty for none.
    QString payerId() const { return m_payerId; }
    void setPayerId(const QString &id) { m_payerId = id; }
    QString payerName() const { return m_payerName; }
    QString receiverId() const { return m_receiverId; }
    void setReceiverId(const QString &id) { m_receiverId = id; }
    QString receiverName() const { return m_receiverName; }
    QString groupCode() const { return m_groupCode; }
    QString groupPathText() const { return m_groupPathText; }
    Judgement judgement() const { return m_judgement; }
    // The date in the date box as Solar Hijri text; throws when the box holds no date.
    QString transactionDate() const;

    // The type position: 0 payment, 1 receipt, 2 transfer.
    int typeIndex() const;
    void setTypeIndex(int index);

    QAction *actionClearGroup() const { return m_actionClearGroup; }
    QAction *actionClearPayer() const { return m_actionClearPayer; }
    QAction *actionClearReceiver() const { return m_actionClearReceiver; }

private:
    QAction *m_actionClearGroup = nullptr;
    QAction *m_actionClearPayer = nullptr;
    QAction *m_actionClearReceiver = nullptr;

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
    void clearGroup();

    void onTypeChanged();
    void chooseGroup();
    void choosePayer();
    void chooseReceiver();
    void clearPayer();
    void clearReceiver();
    void onAmountChanged();
    void onTitleChanged();
    void openCalculator();

    QString m_currentTransactionId;
    QString m_payerId;
    QString m_payerName;
    QString m_receiverId;
    QString m_receiverName;
    QString m_groupCode;
    QString m_groupPathText;
    Judgement m_judgement = Judgement::Unjudged;

    QGroupBox *m_typeBox;
    QButtonGroup *m_typeButtons;
    QPushButton *m_groupButton;
    QToolButton *m_clearGroupButton;
    SolarDateEdit *m_dateEdit;
    EntryEdit *m_amountEdit;
    // The amount in words under the amount box.
    QLabel *m_amountWordsLabel;
    QPlainTextEdit *m_titleEdit;
    QLabel *m_payerLabel;
    QPushButton *m_payerButton;
    QLabel *m_receiverLabel;
    QPushButton *m_receiverButton;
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
