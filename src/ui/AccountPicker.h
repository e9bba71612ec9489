#pragma once

#include "core/reference/Accounts.h"
#include "ui/PickerWindowBase.h"

#include <QHash>

// The account picker through which other windows let the user choose an account. Call
// setBankOnly(true) where only bank accounts make sense, call exec(), and when approved() read
// selectedAccountId() (the key to keep), selectedName() (the caption to show) and
// selectedDescription(). The search narrows the list by name; the bank-only restriction holds
// whatever is typed.
class AccountPicker : public PickerWindowBase
{
    Q_OBJECT

public:
    explicit AccountPicker(AppContext &context, QWidget *parent = nullptr);

    void setBankOnly(bool on) { m_bankOnly = on; }
    QString selectedAccountId() const { return m_selectedAccountId; }
    QString selectedName() const { return m_selectedName; }
    QString selectedDescription() const { return m_selectedDescription; }

protected:
    QList<ListRow> loadRows(const QString &searchText) override;
    void keepChoice(const QString &key) override;
    QString addNew() override;

private:
    bool m_bankOnly = false;
    QString m_selectedAccountId;
    QString m_selectedName;
    QString m_selectedDescription;
    QHash<QString, Accounts::AccountRow> m_accounts;
};
