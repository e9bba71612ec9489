#pragma once

#include <QGroupBox>

class QPushButton;
struct AppContext;

// The "  حساب بانکی  " box at the top of the cheque-book and cheque lists: a label and a button
// that opens the account picker on bank accounts only and then shows the chosen name. The list
// reads the choice through accountId() and accountName() and reloads on chosen().
class BankAccountBox : public QGroupBox
{
    Q_OBJECT

public:
    BankAccountBox(AppContext &context, QWidget *parent);

    QString accountId() const { return m_accountId; }
    QString accountName() const { return m_accountName; }
    // Takes over an account chosen elsewhere (the cheque editor's) without asking.
    void setAccount(const QString &id, const QString &name);

    QPushButton *button() const { return m_button; }

signals:
    // The user approved an account in the picker.
    void chosen();

private:
    void choose();
    void moveFocusOn();

    AppContext &m_context;
    QPushButton *m_button;
    QString m_accountId;
    QString m_accountName;
};
