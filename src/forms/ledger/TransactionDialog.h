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
class QRadioButton;
class QToolButton;
class SolarDateEdit;
class EntryEdit;

// The dialog in which the user writes one payment, receipt or transfer by hand. The ledger sets
// m_editMode (and CurrentTransId to edit), calls exec(), and when m_saved reads CurrentTransId (the new
// transaction's id), edtTransDate (its date as saved), TypeIndex() and PayerId / ReceiverId.
// A failed write is reported and the dialog stays open with what the user typed.
class TransactionDialog : public EditorWindowBase
{
    Q_OBJECT

public:
    explicit TransactionDialog(AppContext &context, QWidget *parent = nullptr);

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
    SolarDateEdit *edtTransDate;
    EntryEdit *edtTransAmount;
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

    QAction *actionClearGroup;
    QAction *actionClearPayer;
    QAction *actionClearReceiver;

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
    void setJudgement(const QString &choice);
    void clearGroup();

    void rgTypeClick();
    void btnGroupsClick();
    void btnAccountsClick();
    void btnToAccountClick();
    void clearPayer();
    void clearReceiver();
    void edtTransAmountChange();
    void edtTransTitleChange();
    void SpeedButton2Click();

    // The rows behind the picture lists, one per item after the first ("none").
    QList<PictureListRow> m_tags;
    QList<PictureListRow> m_families;
    // The reason the date picker's text could not be read, for the validation in its turn.
    QString m_dateError;
};
