#pragma once

#include "ui/TEditorWindowBase.h"

class QComboBox;
class QPlainTextEdit;
class TMyEdit;

// The editor of one account: its name, kind, description and opening balance. In edit mode
// the caller sets EditPayeeId to the account to edit; after a save of a new account it holds
// the new account's key.
class TfrmPayeesAdv : public TEditorWindowBase
{
    Q_OBJECT

public:
    explicit TfrmPayeesAdv(AppContext &context, QWidget *parent = nullptr);

    QString EditPayeeId;

    TMyEdit *edtName;
    QComboBox *cbAccType;
    QPlainTextEdit *Memo1;
    TMyEdit *edtRemain;
    QComboBox *cbRemainType;

protected:
    void FormShow() override;
    ValidationResult validateInput() override;
    void save() override;
    QString saveFailureMessage() const override;
};
