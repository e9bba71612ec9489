/*
 * Edits the newsletter server's address, user, password and plain-login permission. loadState()
 * fills the boxes from NewsSettings, and save() writes the server data through FeedServerSettings
 * and the permission through NewsSettings. The permission is kept per host, so save() looks it up
 * under the host now in the box, which may differ from the one loaded.
 */
#include "forms/settings/SettingsNewsTab.h"

#include "core/news/NewsSettings.h"
#include "net/FeedServerSettings.h"
#include "ui/EntryEdit.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

namespace {
EntryEdit *box(QWidget *parent, const QString &name)
{
    auto *edit = new EntryEdit(parent);
    edit->setObjectName(name);
    // Server names and accounts are Latin text typed left to right.
    edit->setLayoutDirection(Qt::LeftToRight);
    return edit;
}
} // namespace

SettingsNewsTab::SettingsNewsTab(QWidget *parent)
    : QWidget(parent), m_hostEdit(box(this, QStringLiteral("edtFeedHost"))),
      m_userEdit(box(this, QStringLiteral("edtFeedUser"))),
      m_passwordEdit(box(this, QStringLiteral("edtFeedPassword"))),
      m_plainLoginBox(new QCheckBox(QStringLiteral("ورود بدون رمزگذاری به این سرور مجاز است"), this))
{
    m_hostEdit->setPlaceholderText(QStringLiteral("ftp.example.com:21"));
    m_passwordEdit->setEchoMode(QLineEdit::Password);
    m_passwordEdit->setStyleSheet(QStringLiteral("lineedit-password-character: 42;"));
    // Blanks at either end may belong to the password, so leaving the box must not cut them off;
    // save() does not trim it either, unlike the host and the user.
    m_passwordEdit->setTrimOnExit(false);
    m_passwordEdit->setPlaceholderText(QStringLiteral("بدون تغییر"));
    m_plainLoginBox->setObjectName(QStringLiteral("chbFeedPlainLogin"));

    auto *group = new QGroupBox(QStringLiteral("  سرور خبرنامه  "), this);
    group->setObjectName(QStringLiteral("GroupBox10"));
    auto *grid = new QGridLayout(group);
    const auto addRow = [&](int row, const QString &caption, QWidget *field) {
        auto *label = new QLabel(caption, group);
        label->setBuddy(field);
        grid->addWidget(label, row, 0);
        grid->addWidget(field, row, 1);
    };
    addRow(0, QStringLiteral("نشانی سرور:"), m_hostEdit);
    addRow(1, QStringLiteral("نام کاربری:"), m_userEdit);
    addRow(2, QStringLiteral("رمز عبور:"), m_passwordEdit);
    grid->addWidget(m_plainLoginBox, 3, 0, 1, 2);
    grid->setColumnStretch(1, 1);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addStretch();
}

void SettingsNewsTab::loadState()
{
    const NewsSettings stored = NewsSettings::read();
    m_hostEdit->setText(stored.host);
    m_userEdit->setText(stored.user);
    // Text left from an earlier showing would be taken by save() as a new password.
    m_passwordEdit->clear();
    m_plainLoginBox->setChecked(stored.plainLogin == NewsSettings::PlainLogin::Allowed);
}

void SettingsNewsTab::save()
{
    const QString host = m_hostEdit->text().trimmed();
    const QString typed = m_passwordEdit->text();
    // An empty box is passed on as a null string, which stands for keeping the stored password.
    FeedServerSettings::write(host, m_userEdit->text().trimmed(), typed.isEmpty() ? QString() : typed);
    // Without a host there is nothing to file the permission under.
    if (host.isEmpty())
        return;
    // Unticking takes the permission back: the next fetch asks again.
    const NewsSettings::PlainLogin before = NewsSettings::plainLoginFor(host);
    // A tick stores Allowed. No tick turns Allowed into Unasked, and any other earlier answer
    // stays as it was, so saving an untouched box does not wipe it.
    if (m_plainLoginBox->isChecked())
        NewsSettings::rememberPlainLogin(host, NewsSettings::PlainLogin::Allowed);
    else if (before == NewsSettings::PlainLogin::Allowed)
        NewsSettings::rememberPlainLogin(host, NewsSettings::PlainLogin::Unasked);
}
