#pragma once

#include <QString>

#include <optional>

// The desktop's secret store (the freedesktop Secret Service, through libsecret), for the
// passwords the program must send and so cannot keep as a hash. It is optional: with no session
// bus, or no secret service on it, every call says so by its result and the caller keeps the
// secret elsewhere. Secrets are keyed by the name of the setting they stand for.
class SecretStore
{
public:
    // The stored secret; nullopt when none is stored or no secret service answers.
    static std::optional<QString> lookup(const QString &setting);
    // False when no secret service took it.
    static bool store(const QString &setting, const QString &label, const QString &secret);
    static void remove(const QString &setting);

private:
    // Asking for the session bus without one would start a bus of its own (dbus-launch under X):
    // without an address or the user's bus socket there is no secret service to ask.
    static bool sessionBusExists();
};
