#pragma once

#include "core/reference/Accounts.h"
#include "core/units/Unit.h"
#include "ui/EditorWindowBase.h"

class QComboBox;
class QLabel;
class QPlainTextEdit;
class EntryEdit;
class SolarDateEdit;

// The editor of one account: its name, kind, unit, description and opening balance with its
// date (today for a new balance), the balance in the account's unit. Clearing the amount removes
// the opening balance. The unit (the rial for a new account) can change until a transaction
// other than the opening balance names the account; from then on the choice is shown disabled
// with the reason. In edit mode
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
    // The input as typed; the opening date's text, and why it is no date when it is not one.
    Accounts::AccountInput readInput(QString &openingDate, QString &dateError);
    qint64 chosenUnitId() const;
    void fillUnits(qint64 unitId);
    void onUnitChanged();

    QString m_accountId;

    EntryEdit *m_nameEdit;
    QComboBox *m_kindBox;
    QComboBox *m_unitBox;
    // Why the unit can no longer change; hidden while it can.
    QLabel *m_unitLockedLabel;
    QPlainTextEdit *m_descriptionEdit;
    EntryEdit *m_openingAmountEdit;
    QComboBox *m_openingSideBox;
    SolarDateEdit *m_openingDateEdit;
};
