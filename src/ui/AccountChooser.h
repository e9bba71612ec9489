#pragma once

#include "ui/ChooserBase.h"

// An account chosen through the account picker: the button shows the account's name. With
// setBankOnly(true) the picker offers bank accounts only.
class AccountChooser : public ChooserBase
{
    Q_OBJECT

public:
    // chooseName and clearName are the design names of the two buttons ("btnAccounts", ...); an
    // empty clearName makes a choice that cannot be cleared.
    AccountChooser(AppContext &context, const QString &chooseName, const QString &clearName,
                   QWidget *parent = nullptr);

    void setBankOnly(bool on) { m_bankOnly = on; }

    QString accountId() const { return m_accountId; }
    QString accountName() const { return m_accountName; }
    // Shows an account chosen elsewhere, without choiceChanged(); an empty id clears the choice.
    void setAccount(const QString &accountId, const QString &accountName);

    static QString noneCaption();

protected:
    bool pick() override;
    void forget() override;

private:
    bool m_bankOnly = false;
    QString m_accountId;
    QString m_accountName;
};
