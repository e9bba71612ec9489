#include "forms/security/StartupPassword.h"

#include "core/security/UserPrivate.h"
#include "db/Database.h"
#include "ui/AppContext.h"
#include "ui/PasswordEntryDialog.h"

bool passStartupPassword(AppContext &context)
{
    if (!context.db.isOpen())
        return true;
    const UserPrivate::PasswordState state = UserPrivate::readState(context.db);
    // A row that asks but holds no password could never be answered (an empty box does
    // nothing): it guards nothing and is not asked.
    if (!state.asksAtStartUp() || !state.hasPassword())
        return true;
    PasswordEntryDialog dialog(context);
    dialog.setStoredPassword(state.pass);
    dialog.exec();
    return dialog.accepted();
}
