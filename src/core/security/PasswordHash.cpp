/*
 * Hashes the start-up password with libsodium and checks typed text against the stored form.
 * matches() uses isHashed() to choose between verifying a hash and comparing plain text.
 */
#include "core/security/PasswordHash.h"

#include <sodium.h>

#include <stdexcept>

namespace {
const QString HashPrefix = QStringLiteral("$argon2id$");

void startSodium()
{
    // sodium_init() may be called any number of times; only a negative result is a failure.
    if (sodium_init() < 0)
        throw std::runtime_error("libsodium could not be initialised");
}
} // namespace

namespace PasswordHash {

QString hash(const QString &password)
{
    startSodium();
    // matches() must encode the typed text the same way: a hash covers bytes, so another encoding
    // would make Persian letters fail.
    const QByteArray bytes = password.toUtf8();
    char stored[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str_alg(stored, bytes.constData(), static_cast<unsigned long long>(bytes.size()),
                              crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE,
                              crypto_pwhash_ALG_ARGON2ID13) != 0)
        throw std::runtime_error("not enough memory to hash the password");
    return QString::fromLatin1(stored);
}

bool isHashed(const QString &stored)
{
    return stored.startsWith(HashPrefix);
}

bool matches(const QString &stored, const QString &typed)
{
    if (!isHashed(stored))
        return stored == typed;
    startSodium();
    const QByteArray hashText = stored.toLatin1();
    const QByteArray bytes = typed.toUtf8();
    // The salt and limits are read from hashText, so a change of the limits in hash() leaves
    // existing hashes verifiable.
    return crypto_pwhash_str_verify(hashText.constData(), bytes.constData(),
                                    static_cast<unsigned long long>(bytes.size())) == 0;
}

} // namespace PasswordHash
