#pragma once

#include "ui/EditorWindowBase.h"

class QComboBox;
class QPlainTextEdit;
class EntryEdit;

// The editor of one account: its name, kind, description and opening balance. In edit mode
// the caller sets the key of the account to edit (setAccountId); after a save of a new account
// accountId() is the new account's key.
class AccountEditor : public EditorWindowBase
{
    Q_OBJECT

public:
    explicit AccountEditor(AppContext &context, QWidget *parent = nullptr);

    QString accountId() const { return m_accountId; }
    void setAccountId(const QString &id) { m_accountId = id; }

protected:
    void prepareToShow() override;
    ValidationResult validateInput() override;
    void save() override;
    QString saveFailureMessage() const override;

private:
    QString m_accountId;

    EntryEdit *m_nameEdit;
    QComboBox *m_kindBox;
    QPlainTextEdit *m_descriptionEdit;
    EntryEdit *m_openingAmountEdit;
    QComboBox *m_openingSideBox;
};
