#pragma once

#include "core/news/NewsSettings.h"

// The newsletter server's settings with the password where it is kept: in the desktop's secret
// store when one runs (SecretStore), else in the settings file, which is the user's alone.
// Whoever reads or writes the password goes through here, so that it is kept in one place.
namespace FeedServerSettings {

// NewsSettings::read() with the password from the secret store when it holds one.
NewsSettings read();

// Host and user as given; the password only when `password` is not null, so that a window that
// never shows the stored password can leave it as it is. A password in the secret store is taken
// out of the settings file; an empty one falls back to the default.
void write(const QString &host, const QString &user, const QString &password);

} // namespace FeedServerSettings
