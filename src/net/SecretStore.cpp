// libsecret's headers come first: GLib names a struct member "signals", which Qt defines.
#include <libsecret/secret.h>

#include "net/SecretStore.h"

#include <QByteArray>
#include <QFileInfo>

namespace {

// Lookup, store and remove all find an entry by this schema's name and its "setting" attribute.
// Changing either would leave passwords already stored out of reach. The null entry ends the
// attribute list.
const SecretSchema *schema()
{
    static const SecretSchema kvrSchema = {
        "ir.norvale.KVR.Setting",
        SECRET_SCHEMA_NONE,
        {{"setting", SECRET_SCHEMA_ATTRIBUTE_STRING}, {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING}},
        0,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        nullptr};
    return &kvrSchema;
}

// The reason is of no use to the caller, who falls back either way.
void dropError(GError *error)
{
    if (error)
        g_error_free(error);
}

} // namespace

bool SecretStore::sessionBusExists()
{
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        return true;
    // Without an address the socket is looked for: a runtime folder of /run/user/1000 gives
    // /run/user/1000/bus.
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return !runtime.isEmpty() && QFileInfo::exists(runtime + QStringLiteral("/bus"));
}

std::optional<QString> SecretStore::lookup(const QString &setting)
{
    if (!sessionBusExists())
        return std::nullopt;
    GError *error = nullptr;
    const QByteArray key = setting.toUtf8();
    // Blocks until the service answers. The attribute pairs are variable arguments and must end
    // with nullptr. A failure and a missing entry both give a null secret, and so nullopt.
    gchar *secret =
        secret_password_lookup_sync(schema(), nullptr, &error, "setting", key.constData(), nullptr);
    dropError(error);
    if (!secret)
        return std::nullopt;
    const QString value = QString::fromUtf8(secret);
    // Memory from libsecret goes back through its own function, after the value has been copied.
    secret_password_free(secret);
    return value;
}

bool SecretStore::store(const QString &setting, const QString &label, const QString &secret)
{
    if (!sessionBusExists())
        return false;
    GError *error = nullptr;
    const QByteArray key = setting.toUtf8();
    // An entry already stored for the same setting is replaced. The temporary byte arrays live
    // until the call returns, so their pointers hold throughout.
    const gboolean stored = secret_password_store_sync(
        schema(), SECRET_COLLECTION_DEFAULT, label.toUtf8().constData(), secret.toUtf8().constData(), nullptr,
        &error, "setting", key.constData(), nullptr);
    dropError(error);
    return stored;
}

void SecretStore::remove(const QString &setting)
{
    if (!sessionBusExists())
        return;
    GError *error = nullptr;
    const QByteArray key = setting.toUtf8();
    // Nothing is reported: the caller cannot tell a removal from a failure or from an entry that
    // was not there.
    secret_password_clear_sync(schema(), nullptr, &error, "setting", key.constData(), nullptr);
    dropError(error);
}
