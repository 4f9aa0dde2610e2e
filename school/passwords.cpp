/*
 * Hashes and checks passwords with libsodium and draws new ones from its random source. Each entry
 * point starts the library itself, so callers need no set-up.
 */
#include "school/passwords.h"

#include <sodium.h>

#include <stdexcept>

namespace varnel::school {
namespace {

// A modest cost: the school has one thread, and every other request waits for a hash.
constexpr unsigned hashPasses = 2;
constexpr size_t hashMemoryBytes = 8 << 20;

// Repeated calls are fine: sodium_init returns 1 when it has already run, and only a negative
// result is a failure.
void startSodium() {
    if (sodium_init() < 0)
        throw std::runtime_error("cannot start libsodium");
}

} // namespace

QString hashPassword(const QString& password) {
    startSodium();
    const QByteArray bytes = password.toUtf8();
    char hash[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(hash, bytes.constData(), bytes.size(), hashPasses, hashMemoryBytes) != 0)
        throw std::runtime_error("cannot hash a password");
    return QString::fromLatin1(static_cast<const char*>(hash));
}

bool passwordMatches(const QString& password, const QString& hash) {
    startSodium();
    const QByteArray bytes = password.toUtf8();
    // The costs are read from the hash, so changing the constants above leaves stored hashes
    // valid.
    return crypto_pwhash_str_verify(qPrintable(hash), bytes.constData(), bytes.size()) == 0;
}

QString newPassword() {
    constexpr int length = 10;
    constexpr QStringView unmistakable = u"abcdefghjkmnpqrstuvwxyz23456789";
    startSodium();
    QString password;
    // Ten draws from 31 characters; randombytes_uniform favours none of them, as a plain remainder
    // would.
    while (password.size() < length)
        password += unmistakable[randombytes_uniform(unmistakable.size())];
    return password;
}

} // namespace varnel::school
