/*
 * Asks for a password and compares it with the stored form given beforehand. The constructor
 * builds the controls and connects the two actions to onApprove and onCancel, which decide how the
 * dialog ends. A match passes through storeHashOfPlainPassword when the stored form is not yet a
 * hash, then sets m_accepted and closes; a mismatch keeps the dialog open. The stored form must be
 * set before exec(), because onApprove reads m_stored at the moment of approval.
 */
#include "ui/PasswordEntryDialog.h"

#include "core/security/PasswordHash.h"
#include "core/security/UserPrivate.h"
#include "ui/AppContext.h"
#include "ui/AppServices.h"
#include "ui/ErrorReporter.h"
#include "ui/MessageDlgRtl.h"
#include "ui/WindowActions.h"

#include <QAction>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

// Members are initialised in the order of their declaration, so both actions exist before the body
// makes the buttons for them.
PasswordEntryDialog::PasswordEntryDialog(AppContext &context, QWidget *parent)
    : QDialog(parent), m_actionApprove(addStandardAction(this, QStringLiteral("ActionApprove"))),
      m_actionCancel(addStandardAction(this, QStringLiteral("ActionCancel"))), m_context(context),
      m_passwordEdit(new QLineEdit(this))
{
    setObjectName(QStringLiteral("frmEnteryForm"));
    setWindowTitle(QStringLiteral("رمز عبور"));
    setLayoutDirection(Qt::RightToLeft);

    auto *picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("Image1"));
    picture->setPixmap(QPixmap(QStringLiteral(":/pictures/icon.png"))
                           .scaled(32, 32, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    picture->setFixedSize(32, 32);

    auto *label = new QLabel(QStringLiteral("کلمه عبور:"), this);
    label->setObjectName(QStringLiteral("Label1"));
    m_passwordEdit->setObjectName(QStringLiteral("edtPassword"));
    m_passwordEdit->setEchoMode(QLineEdit::Password);
    // Every character shows as "*", whatever the style's own mask character is.
    m_passwordEdit->setStyleSheet(QStringLiteral("lineedit-password-character: 42;"));
    m_passwordEdit->setMaxLength(PasswordHash::MaxLength);
    label->setBuddy(m_passwordEdit);

    QPushButton *approve = addActionButton(this, QStringLiteral("BitBtn1"), m_actionApprove);
    // Enter in the password box approves: this dialog has a single box to fill.
    approve->setDefault(true);
    QPushButton *cancel = addActionButton(this, QStringLiteral("BitBtn2"), m_actionCancel);

    auto *body = new QGridLayout;
    body->addWidget(picture, 0, 0, 2, 1, Qt::AlignTop);
    body->addWidget(label, 0, 1);
    body->addWidget(m_passwordEdit, 1, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(approve);
    buttons->addWidget(cancel);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(body);
    layout->addLayout(buttons);
    // The window keeps the size its layout asks for and cannot be resized by the user, so the
    // minimum width set below decides how wide the password box is.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    m_passwordEdit->setMinimumWidth(220);

    connect(m_actionApprove, &QAction::triggered, this, &PasswordEntryDialog::onApprove);
    connect(m_actionCancel, &QAction::triggered, this, &PasswordEntryDialog::onCancel);
}

void PasswordEntryDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // A spontaneous show comes from the window system, for example when a minimised window is
    // restored. Only a show made by the program sets up the actions and moves the focus.
    if (event->spontaneous())
        return;
    m_context.services.setupFormActions(this);
    m_passwordEdit->setFocus();
}

void PasswordEntryDialog::onApprove()
{
    // The text is taken without trimming, so a space before or after the password counts as part
    // of it.
    const QString typed = m_passwordEdit->text();
    if (typed.isEmpty())
        return;
    if (!PasswordHash::matches(m_stored, typed)) {
        m_passwordEdit->setFocus();
        m_accepted = false;
        MessageDlgRtl(QStringLiteral("کلمه عبور صحیح نمی‌باشد."), MsgKind::Error,
                      MsgButton::Ok);
        m_passwordEdit->selectAll();
        return;
    }
    // This has to wait for the match, which proves that the stored plain value is the right
    // password. A failed save that is caught below still lets the user in.
    if (!PasswordHash::isHashed(m_stored))
        storeHashOfPlainPassword();
    m_accepted = true;
    accept();
}

// The password matched a value stored as typed: from now on only its hash is kept. The user
// has given the right password, so a failure here is reported and the program goes on; the
// next start tries again.
void PasswordEntryDialog::storeHashOfPlainPassword()
{
    try {
        // Only exceptions derived from std::exception stop here; another type would leave
        // onApprove before m_accepted is set.
        UserPrivate::replacePlainPassword(m_context.db, m_stored);
    } catch (const std::exception &) {
        m_context.errorReporter.reportException(QStringLiteral("خطا در ذخیره رمز عبور!"), true);
    }
}

void PasswordEntryDialog::onCancel()
{
    m_accepted = false;
    reject();
}
