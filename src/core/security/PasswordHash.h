#pragma once

#include <QString>

// The stored form of the start-up password: an Argon2id hash made by libsodium's
// crypto_pwhash_str with its interactive limits, as one text that carries its own salt and
// parameters and starts with "$argon2id$". Older databases hold the password as it was typed;
// such a value is told apart by the missing prefix and compared as text.
namespace PasswordHash {

// The longest password the program accepts (the limit of its password boxes).
inline constexpr int MaxLength = 30;

// A fresh salted hash of the password. Throws std::runtime_error when libsodium cannot start or
// has too little memory for the hash.
QString hash(const QString &password);

// Whether the stored value is a hash made by hash() rather than a password stored as typed.
bool isHashed(const QString &stored);

// Whether typed is the password of the stored value: a hash is checked with its own salt, a
// plain value must be equal letter for letter (case and all). An empty stored value matches only
// an empty text.
bool matches(const QString &stored, const QString &typed);

} // namespace PasswordHash
