#include "core/security/UserPrivate.h"

#include "core/security/PasswordHash.h"
#include "db/DataHelpers.h"
#include "db/Database.h"

namespace UserPrivate {

PasswordState readState(Database &db)
{
    return {selectScalar(db, QStringLiteral("UserPrivate"), QStringLiteral("IsPasswordCheck")),
            selectScalar(db, QStringLiteral("UserPrivate"), QStringLiteral("Pass"))};
}

ValidationResult validatePasswordChange(const PasswordState &stored, const QString &currentPassword,
                                        const QString &newPassword, const QString &repeatedPassword)
{
    if (!PasswordHash::matches(stored.pass, currentPassword))
        return ValidationResult::failure(
            CurrentPasswordField,
            QStringLiteral(
                "رمز فعلی با مقدار وارد نشده یکسان نمی‌باشد."));
    if (newPassword.isEmpty())
        return ValidationResult::failure(NewPasswordField, QStringLiteral("رمز عبور جدید را وارد کنید."));
    if (repeatedPassword != newPassword)
        return ValidationResult::failure(RepeatPasswordField,
                                         QStringLiteral("رمز عبور و تکرار آن باید با هم یکسان باشد"));
    return ValidationResult::success();
}

void setPassword(Database &db, const QString &newPassword)
{
    // Hashing takes a moment and much memory: done before the transaction opens.
    const QString stored = PasswordHash::hash(newPassword);
    DbTransaction transaction(db, QStringLiteral("تعیین رمز عبور"));
    // Decided by the row itself, not by whether its Pass is empty, so that a row without a
    // password is updated instead of getting a second row beside it.
    const bool rowExists =
        selectScalar(db, QStringLiteral("UserPrivate"), QStringLiteral("Count(*)")).toInt() > 0;
    if (rowExists)
        execSql(db, QStringLiteral("Update UserPrivate Set IsPasswordCheck = '1', Pass = ?"), {stored});
    else
        execSql(db, QStringLiteral("Insert Into UserPrivate (IsPasswordCheck, Pass) Values ('1', ?)"),
                {stored});
    transaction.commit();
}

void keepPasswordAsked(Database &db)
{
    DbTransaction transaction(db, QStringLiteral("پرسیدن رمز عبور در آغاز برنامه"));
    execSql(db, QStringLiteral("Update UserPrivate Set IsPasswordCheck = '1'"));
    transaction.commit();
}

void removePassword(Database &db)
{
    DbTransaction transaction(db, QStringLiteral("حذف رمز عبور"));
    execSql(db, QStringLiteral("Delete from UserPrivate"));
    transaction.commit();
}

void replacePlainPassword(Database &db, const QString &plainValue)
{
    const QString stored = PasswordHash::hash(plainValue);
    // Out of the journal: its statement to undo this would keep the password as typed in the file,
    // which is what the replacement takes away; the password stays the same either way.
    DbTransaction transaction(db, StepKind::Unrecorded, {});
    execSql(db, QStringLiteral("Update UserPrivate Set Pass = ? Where Pass = ?"), {stored, plainValue});
    transaction.commit();
}

} // namespace UserPrivate
