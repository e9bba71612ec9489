#pragma once

struct AppContext;

// The start-up password check, run after the database is open and the skin applied and before
// the main window is shown. Unless UserPrivate asks for a password (IsPasswordCheck "1" and a
// stored password) it returns true at once; otherwise it asks with PasswordEntryDialog and
// returns whether the password was given. false means the program must end without showing any
// window. With the database not open (another copy holds it) there is nothing to guard and it
// returns true: the main window's refusal follows.
bool passStartupPassword(AppContext &context);
