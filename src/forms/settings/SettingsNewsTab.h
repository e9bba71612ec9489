#pragma once

#include <QWidget>

class EntryEdit;
class QCheckBox;

// The settings window's newsletter tab: the publisher's FTP server, its user and its password,
// and whether the password may go to that server without TLS. The stored password is never put
// into its box: the box starts empty and an empty box on Save keeps the password as it is.
class SettingsNewsTab : public QWidget
{
    Q_OBJECT

public:
    explicit SettingsNewsTab(QWidget *parent = nullptr);

    void loadState();
    // Writes host, user, the password when one was typed, and the plain-login answer for the host.
    void save();

private:
    EntryEdit *m_hostEdit;
    EntryEdit *m_userEdit;
    EntryEdit *m_passwordEdit;
    QCheckBox *m_plainLoginBox;
};
