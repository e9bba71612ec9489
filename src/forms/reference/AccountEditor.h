#pragma once

#include "ui/EditorWindowBase.h"

class QComboBox;
class QPlainTextEdit;
class EntryEdit;

// The editor of one account: its name, kind, description and opening balance. In edit mode
// the caller sets EditPayeeId to the account to edit; after a save of a new account it holds
// the new account's key.
class AccountEditor : public EditorWindowBase
{
    Q_OBJECT

public:
    explicit AccountEditor(AppContext &context, QWidget *parent = nullptr);

    QString EditPayeeId;

    EntryEdit *edtName;
    QComboBox *cbAccType;
    QPlainTextEdit *Memo1;
    EntryEdit *edtRemain;
    QComboBox *cbRemainType;

protected:
    void prepareToShow() override;
    ValidationResult validateInput() override;
    void save() override;
    QString saveFailureMessage() const override;
};
