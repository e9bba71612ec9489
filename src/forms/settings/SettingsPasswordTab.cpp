/*
 * Turns the start-up password on and off and changes it. loadState() reads the stored state into
 * m_state, which then decides which boxes are enabled, whether unticking asks for the password,
 * and what save() checks and writes. loadState() must therefore run before the tab is used, and
 * save() runs it again after a successful write.
 */
#include "forms/settings/SettingsPasswordTab.h"

#include "core/security/PasswordHash.h"
#include "ui/AppContext.h"
#include "ui/EntryEdit.h"
#include "ui/ErrorReporter.h"
#include "ui/MessageDlgRtl.h"
#include "ui/PasswordEntryDialog.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {
EntryEdit *passwordBox(QWidget *parent, const QString &name)
{
    auto *box = new EntryEdit(parent);
    box->setObjectName(name);
    box->setEchoMode(QLineEdit::Password);
    box->setStyleSheet(QStringLiteral("lineedit-password-character: 42;"));
    box->setMaxLength(PasswordHash::MaxLength);
    // A password is taken exactly as typed, blanks and all.
    box->setTrimOnExit(false);
    return box;
}
} // namespace

SettingsPasswordTab::SettingsPasswordTab(AppContext &context, QWidget *parent)
    : QWidget(parent), m_context(context),
      m_checkBox(new QCheckBox(
          QStringLiteral("درخواست رمز عبور هنگام ورود به نرم‌افزار"),
          this)),
      m_currentLabel(new QLabel(QStringLiteral("رمز عبور فعلی:"), this)),
      m_newLabel(new QLabel(QStringLiteral("رمز عبور جدید:"), this)),
      m_repeatLabel(new QLabel(QStringLiteral("تکرار رمز جدید:"), this)),
      m_currentEdit(passwordBox(this, UserPrivate::CurrentPasswordField)),
      m_newEdit(passwordBox(this, UserPrivate::NewPasswordField)),
      m_repeatEdit(passwordBox(this, UserPrivate::RepeatPasswordField))
{
    m_checkBox->setObjectName(QStringLiteral("chbIsPasswordCheck"));
    m_currentLabel->setBuddy(m_currentEdit);
    m_newLabel->setBuddy(m_newEdit);
    m_repeatLabel->setBuddy(m_repeatEdit);

    auto *group = new QGroupBox(QStringLiteral("  رمز عبور  "), this);
    group->setObjectName(QStringLiteral("GroupBox9"));
    auto *grid = new QGridLayout(group);
    grid->addWidget(m_checkBox, 0, 0, 1, 2);
    grid->addWidget(m_currentLabel, 1, 0);
    grid->addWidget(m_currentEdit, 1, 1);
    grid->addWidget(m_newLabel, 2, 0);
    grid->addWidget(m_newEdit, 2, 1);
    grid->addWidget(m_repeatLabel, 3, 0);
    grid->addWidget(m_repeatEdit, 3, 1);
    grid->setColumnStretch(1, 1);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addStretch();

    connect(m_checkBox, &QCheckBox::toggled, this, &SettingsPasswordTab::onCheckToggled);
}

void SettingsPasswordTab::loadState()
{
    // Runs before the check box is set, since both onCheckToggled() and enableBoxes() judge by
    // m_state.
    m_state = UserPrivate::readState(m_context.db);
    m_currentEdit->clear();
    m_newEdit->clear();
    m_repeatEdit->clear();
    // setChecked() emits toggled at once. Without this flag, loading an unticked state over a
    // ticked box while a password is stored would open the password question.
    m_loading = true;
    m_checkBox->setChecked(m_state.asksAtStartUp());
    m_loading = false;
    // Needed even after setChecked(), which emits nothing when the box already had that value,
    // while hasPassword() may have changed.
    enableBoxes();
}

// Turning the password off needs the current password: without it the box is ticked again.
void SettingsPasswordTab::onCheckToggled(bool checked)
{
    if (!checked && !m_loading && m_state.hasPassword()) {
        PasswordEntryDialog question(m_context, window());
        question.setStoredPassword(m_state.pass);
        question.exec();
        if (!question.accepted()) {
            // Ticking the box again would otherwise call this method a second time. The boxes need
            // no update here, as they were not yet disabled.
            const QSignalBlocker quiet(m_checkBox);
            m_checkBox->setChecked(true);
            MessageDlgRtl(QStringLiteral("جهت لغو درخواست رمز عبور باید رمز عبور فعلی وارد شده باشد"),
                          MsgKind::Error, MsgButton::Ok);
            return;
        }
        // The question may have replaced a password stored as typed by its hash.
        m_state = UserPrivate::readState(m_context.db);
    }
    enableBoxes();
}

void SettingsPasswordTab::enableBoxes()
{
    // The new password and its repeat follow the tick alone; the current password also needs a
    // stored one to be compared with.
    const bool on = m_checkBox->isChecked();
    for (QWidget *control : {static_cast<QWidget *>(m_newLabel), static_cast<QWidget *>(m_newEdit),
                             static_cast<QWidget *>(m_repeatLabel), static_cast<QWidget *>(m_repeatEdit)})
        control->setEnabled(on);
    m_currentLabel->setEnabled(on && m_state.hasPassword());
    m_currentEdit->setEnabled(on && m_state.hasPassword());
}

bool SettingsPasswordTab::boxesEmpty() const
{
    return m_currentEdit->text().isEmpty() && m_newEdit->text().isEmpty() && m_repeatEdit->text().isEmpty();
}

QWidget *SettingsPasswordTab::field(const QString &name) const
{
    // Finds the box by its object name. The three password boxes get theirs from the UserPrivate
    // field constants, so a name from a failed check can be looked up here; an unknown name gives
    // null.
    return findChild<QWidget *>(name);
}

SettingsPasswordTab::SaveOutcome SettingsPasswordTab::save()
{
    m_failure = ValidationResult::success();
    // Ticked with a stored password and three empty boxes means keeping that password, so nothing
    // is checked. With no stored password the same empty boxes do go to validation, because a
    // first password is required.
    const bool changing = m_checkBox->isChecked() && !(m_state.hasPassword() && boxesEmpty());
    if (changing) {
        m_failure = UserPrivate::validatePasswordChange(m_state, m_currentEdit->text(), m_newEdit->text(),
                                                        m_repeatEdit->text());
        if (!m_failure.ok())
            return SaveOutcome::Invalid;
    }
    try {
        write();
    } catch (const std::exception &) {
        m_context.errorReporter.reportException(QStringLiteral("خطا در ذخیره رمز عبور!"), true);
        return SaveOutcome::Failed;
    }
    // Brings m_state in line with what was just written and empties the boxes. After Invalid or
    // Failed this is skipped, so the typed text stays for another try.
    loadState();
    return SaveOutcome::Saved;
}

// Relies on save() having validated the boxes. Unticked removes the password; ticked with a stored
// password and empty boxes at most turns the asking back on; any other case stores the new
// password.
void SettingsPasswordTab::write()
{
    if (!m_checkBox->isChecked())
        UserPrivate::removePassword(m_context.db);
    else if (m_state.hasPassword() && boxesEmpty()) {
        if (!m_state.asksAtStartUp())
            UserPrivate::keepPasswordAsked(m_context.db);
    } else
        UserPrivate::setPassword(m_context.db, m_newEdit->text());
}
