#pragma once

#include <QDialog>

class QAction;
class QLineEdit;
struct AppContext;

// The password question (frmEnteryForm): asked at start-up and before the settings window turns
// the password off. The caller gives it the stored form of the password (setStoredPassword),
// calls exec() and reads accepted(). An empty box does nothing; a wrong password is said so and
// its text selected for the next try, as often as the user likes; cancel or the close box leave
// accepted() false. A password that was stored as typed (old data) is replaced by its hash once
// it has matched.
class PasswordEntryDialog : public QDialog
{
    Q_OBJECT

public:
    explicit PasswordEntryDialog(AppContext &context, QWidget *parent = nullptr);

    void setStoredPassword(const QString &stored) { m_stored = stored; }
    bool accepted() const { return m_accepted; }

    QAction *actionApprove() const { return m_actionApprove; }
    QAction *actionCancel() const { return m_actionCancel; }

private:
    QAction *m_actionApprove = nullptr;
    QAction *m_actionCancel = nullptr;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void onApprove();
    void onCancel();
    void storeHashOfPlainPassword();

    AppContext &m_context;
    QLineEdit *m_passwordEdit;
    QString m_stored;
    bool m_accepted = false;
};
