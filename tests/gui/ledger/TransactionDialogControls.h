/*
 * Looks up the transaction dialog's controls by class and object name and keeps them as plain
 * pointers for a test to drive. The constructor does the lookups in one go; a control that was not
 * found is null, so complete() has to be checked before a pointer is used. The dialog owns the
 * controls, so the struct is good only while that dialog lives.
 */
#pragma once

#include "forms/ledger/TransactionDialog.h"
#include "ui/EntryEdit.h"
#include "ui/SolarDateEdit.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

// The transaction dialog's controls as the tests reach them: by their object names, as the user
// sees them, not through the class's members. complete() says whether every one was found.
struct TransactionDialogControls
{
    // The initialisers stand in the order of the members below, which is the order C++ runs them
    // in. A new control needs three things: a member, a lookup here and a term in complete().
    explicit TransactionDialogControls(const TransactionDialog &dialog)
        : typeBox(find<QGroupBox>(dialog, "rgType")),
          typeButtons(find<QButtonGroup>(dialog, "rgTypeButtons")),
          groupButton(find<QPushButton>(dialog, "btnGroups")),
          clearGroupButton(find<QToolButton>(dialog, "SpeedButton1")),
          date(find<SolarDateEdit>(dialog, "edtTransDate")),
          amount(find<EntryEdit>(dialog, "edtTransAmount")),
          calculatorButton(find<QToolButton>(dialog, "SpeedButton2")),
          amountWords(find<QLabel>(dialog, "Label4")), title(find<QPlainTextEdit>(dialog, "edtTransTitle")),
          payerLabel(find<QLabel>(dialog, "lblSender")),
          payerButton(find<QPushButton>(dialog, "btnAccounts")),
          clearPayerButton(find<QToolButton>(dialog, "SpeedButton3")),
          receiverLabel(find<QLabel>(dialog, "lblReceiver")),
          receiverButton(find<QPushButton>(dialog, "btnToAccount")),
          clearReceiverButton(find<QToolButton>(dialog, "SpeedButton4")),
          tagBox(find<QComboBox>(dialog, "cbTag")), familyBox(find<QComboBox>(dialog, "cbFamily")),
          extraButton(find<QToolButton>(dialog, "sbFalse")), rightButton(find<QToolButton>(dialog, "sbTrue")),
          unjudgedButton(find<QToolButton>(dialog, "sbNo")),
          judgementLabel(find<QLabel>(dialog, "lblKharjType"))
    {
    }

    // One missing control makes the whole answer false, without telling which one it was.
    bool complete() const
    {
        return typeBox && typeButtons && groupButton && clearGroupButton && date && amount &&
               calculatorButton && amountWords && title && payerLabel && payerButton && clearPayerButton &&
               receiverLabel && receiverButton && clearReceiverButton && tagBox && familyBox && extraButton &&
               rightButton && unjudgedButton && judgementLabel;
    }

    QGroupBox *typeBox;
    QButtonGroup *typeButtons;
    QPushButton *groupButton;
    QToolButton *clearGroupButton;
    SolarDateEdit *date;
    EntryEdit *amount;
    QToolButton *calculatorButton;
    // The amount in words.
    QLabel *amountWords;
    QPlainTextEdit *title;
    QLabel *payerLabel;
    QPushButton *payerButton;
    QToolButton *clearPayerButton;
    QLabel *receiverLabel;
    QPushButton *receiverButton;
    QToolButton *clearReceiverButton;
    QComboBox *tagBox;
    QComboBox *familyBox;
    // The judgement buttons: an extra expense, a right one, not judged.
    QToolButton *extraButton;
    QToolButton *rightButton;
    QToolButton *unjudgedButton;
    QLabel *judgementLabel;

private:
    // Matches the type T as well as the name, so a control of the right name but another class
    // also gives null. findChild() searches all levels below the dialog and, though const, returns
    // a non-const pointer, so a const dialog still hands out controls that can be changed.
    template <typename T> static T *find(const TransactionDialog &dialog, const char *name)
    {
        return dialog.findChild<T *>(QString::fromLatin1(name));
    }
};
