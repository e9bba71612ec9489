#pragma once

#include "forms/loans/ChoiceBox.h"

#include <QString>

// An optional account, chosen through the account picker: a button that shows the chosen
// account's name ("از ليست انتخاب كنيد..." while there is none) and a small button beside it
// that clears the choice. Choosing moves the focus on, as the windows' entry boxes do.
class AccountChoiceBox : public ChoiceBox
{
    Q_OBJECT

public:
    // buttonName is the design name of the choosing button ("btnAccounts").
    AccountChoiceBox(AppContext &context, const QString &buttonName, QWidget *parent = nullptr);

    QString accountId() const { return m_accountId; }
    QString accountName() const { return m_accountName; }
    // Shows an account chosen earlier; an empty id clears the choice.
    void setAccount(const QString &accountId, const QString &accountName);
    void clear() override;

    static QString noneCaption();

private:
    void choose() override;

    QString m_accountId;
    QString m_accountName;
};
