#pragma once

#include "core/reference/PictureListTable.h"
#include "core/transactions/TransactionInput.h"
#include "ui/TEditorWindowBase.h"

#include <QList>

class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QToolButton;
class TMyDatePicker;
class TMyEdit;

// The dialog in which the user writes one payment, receipt or transfer by hand. The ledger sets
// IsEdit (and CurrentTransId to edit), calls exec(), and when Saved reads CurrentTransId (the new
// transaction's id), edtTransDate (its date as saved), TypeIndex() and PayerId / ReceiverId.
// A failed write is reported and the dialog stays open with what the user typed.
class TfrmTransactions : public TEditorWindowBase
{
    Q_OBJECT

public:
    explicit TfrmTransactions(AppContext &context, QWidget *parent = nullptr);

    QString CurrentTransId;
    QString PayerId;
    QString PayerName;
    QString ReceiverId;
    QString ReceiverName;
    QString GroupCode;
    QString GroupPathText;
    // The judgement of an expense: "T" right, "F" extra, empty not judged.
    QString KharjChoice;

    // The type position: 0 payment, 1 receipt, 2 transfer.
    int TypeIndex() const;
    void setTypeIndex(int index);

    QGroupBox *rgType;
    QButtonGroup *rgTypeButtons;
    QPushButton *btnGroups;
    QToolButton *SpeedButton1;
    TMyDatePicker *edtTransDate;
    TMyEdit *edtTransAmount;
    QToolButton *SpeedButton2;
    QLabel *Label4;
    QPlainTextEdit *edtTransTitle;
    QLabel *lblSender;
    QPushButton *btnAccounts;
    QToolButton *SpeedButton3;
    QLabel *lblReceiver;
    QPushButton *btnToAccount;
    QToolButton *SpeedButton4;
    QComboBox *cbTag;
    QComboBox *cbFamily;
    QToolButton *sbFalse;
    QToolButton *sbTrue;
    QToolButton *sbNo;
    QLabel *lblKharjType;

    QAction *ActionDelGroups;
    QAction *ActionDelSender;
    QAction *ActionDelReceiver;

protected:
    void FormShow() override;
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
    void setJudgement(const QString &choice);
    void clearGroup();

    void rgTypeClick();
    void btnGroupsClick();
    void btnAccountsClick();
    void btnToAccountClick();
    void ActionDelGroupsExecute();
    void ActionDelSenderExecute();
    void ActionDelReceiverExecute();
    void edtTransAmountChange();
    void edtTransTitleChange();
    void SpeedButton2Click();

    // The rows behind the picture lists, one per item after the first ("none").
    QList<PictureListRow> m_tags;
    QList<PictureListRow> m_families;
    // The reason the date picker's text could not be read, for the validation in its turn.
    QString m_dateError;
};
