#pragma once

#include "core/ValidationResult.h"

#include <QString>

class Database;

// The start-up password setting, kept in the table UserPrivate (at most one row: IsPasswordCheck
// and Pass, the stored form of PasswordHash). No row means no password. The password always
// travels to the database as a bound value; neither it nor its hash is ever part of a statement
// text, so neither can reach the error log through a failed statement.
namespace UserPrivate {

struct PasswordState
{
    QString isPasswordCheck; // "1" when the program asks for the password at start-up
    QString pass;            // the stored form, empty when none is stored

    bool hasPassword() const { return !pass.isEmpty(); }
    bool asksAtStartUp() const { return isPasswordCheck == QLatin1String("1"); }
};

// The fields validatePasswordChange() names, after the settings window's boxes.
inline const QString CurrentPasswordField = QStringLiteral("edtCurrentPass");
inline const QString NewPasswordField = QStringLiteral("edtNewPass");
inline const QString RepeatPasswordField = QStringLiteral("edtNewPass2");

// The first row's values (empty when there is no row).
PasswordState readState(Database &db);

// The checks of a new password, in order: the current password must match the stored one (an
// empty box matches when none is stored), the new one must not be empty, and its repetition
// must equal it.
ValidationResult validatePasswordChange(const PasswordState &stored, const QString &currentPassword,
                                        const QString &newPassword, const QString &repeatedPassword);

// Stores the hash of the new password with IsPasswordCheck "1", in one transaction: the row is
// updated when there is one, inserted otherwise. Throws DbError (or std::runtime_error when the
// hash cannot be made); nothing is changed then.
void setPassword(Database &db, const QString &newPassword);

// Keeps the stored password and asks for it at start-up again.
void keepPasswordAsked(Database &db);

// "Delete from UserPrivate": the program no longer asks for a password.
void removePassword(Database &db);

// After a password stored as typed (old data) has matched: replaces it by its hash, in one
// transaction and only while the row still holds that plain value.
void replacePlainPassword(Database &db, const QString &plainValue);

} // namespace UserPrivate
