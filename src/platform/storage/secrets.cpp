/*
 * Seals short texts with a key that belongs to this device, and hashes others one way. Encryption
 * and decryption get the key from deviceKey(), which looks it up once and then keeps it in memory;
 * the lookup tries the key file, then the system keychain, and at last makes a new key. A sealed
 * text is the Base64 form of a nonce followed by the encrypted box, so it carries what decryption
 * needs besides the key. Hashing uses no device key, so its results don't depend on it.
 */
#include "platform/storage/secrets.h"

#include "platform/log.h"
#include "platform/settings.h"
#include "platform/statics.h"
#include "platform/storage/files.h"

#include <QEventLoop>
#include <QTimer>

#include <qt6keychain/keychain.h>
#include <sodium.h>

namespace varnel {
namespace {

using namespace std::chrono_literals;

constexpr auto keyFile = "device.key";
constexpr auto keychainService = "Varnel";
constexpr auto keychainEntry = "device key";
constexpr auto keychainPatience = 30s; // The user may be asked to unlock it.
constexpr qsizetype keyBytes = crypto_secretbox_KEYBYTES;
constexpr qsizetype nonceBytes = crypto_secretbox_NONCEBYTES;
constexpr qsizetype macBytes = crypto_secretbox_MACBYTES;
constexpr std::size_t hashMemoryBytes = 16 * 1024 * 1024;

QByteArray knownKey;
const ResetOnExit reset{[] { knownKey.clear(); }};

// Takes a non-const array because data() then detaches it: writing through the pointer can't
// change another QByteArray that shares the bytes.
unsigned char* bytesOf(QByteArray& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

// May be called repeatedly: sodium_init() returns 1, not an error, when the library is already
// running.
void startSodium() {
    if (sodium_init() < 0)
        qFatal("libsodium cannot start");
}

QByteArray randomBytes(qsizetype count) {
    QByteArray bytes(count, 0);
    randombytes_buf(bytes.data(), bytes.size());
    return bytes;
}

// Turns an asynchronous keychain job into a blocking call by running a local event loop, with user
// input held back. If the timer ends the loop first, the result is still OtherError, so a timeout
// reads as a failure.
QKeychain::Error finish(QKeychain::Job& job) {
    QEventLoop loop;
    QKeychain::Error result = QKeychain::OtherError;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, [&] {
        result = job.error();
        loop.quit();
    });
    QTimer::singleShot(keychainPatience, &loop, &QEventLoop::quit);
    // The callers keep their jobs on the stack, so a job must not delete itself.
    job.setAutoDelete(false);
    job.setKey(keychainEntry);
    job.start();
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    return result;
}

std::optional<QByteArray> keyFromKeychain() {
    QKeychain::ReadPasswordJob reading(keychainService);
    const QKeychain::Error outcome = finish(reading);
    if (outcome == QKeychain::NoError && reading.binaryData().size() == keyBytes)
        return reading.binaryData();
    // Only a keychain that answers "no such entry" gets a new key. After a refusal, a timeout or
    // an entry of the wrong size an older key may still be there, and writing would replace it.
    if (outcome != QKeychain::EntryNotFound)
        return std::nullopt;

    const QByteArray key = randomBytes(keyBytes);
    QKeychain::WritePasswordJob writing(keychainService);
    writing.setBinaryData(key);
    // A key that the keychain didn't store is dropped, for the next run couldn't find it there.
    return finish(writing) == QKeychain::NoError ? std::optional(key) : std::nullopt;
}

QByteArray findOrMakeKey() {
    // A key file means that an earlier run found no keychain, and its secrets need that key.
    if (const auto stored = files::read(keyFile); stored && stored->size() == keyBytes)
        return *stored;
    if (settings().usesRealDevices)
        if (const auto kept = keyFromKeychain())
            return *kept;
    const QByteArray key = randomBytes(keyBytes);
    files::write(keyFile, key);
    return key;
}

// The pointer leads into knownKey and holds only while that array is unchanged.
const unsigned char* deviceKey() {
    startSodium();
    if (knownKey.isEmpty())
        knownKey = findOrMakeKey();
    return bytesOf(knownKey);
}

} // namespace

QString secrets::encrypt(const QString& plain) {
    // Comes before randomBytes(), since it also starts libsodium.
    const unsigned char* key = deviceKey();
    QByteArray message = plain.toUtf8();
    QByteArray nonce = randomBytes(nonceBytes);
    // The box is longer than the text by the authentication code. With a nonce of 24 bytes and a
    // code of 16, "abc" gives a box of 19 bytes, 43 with the nonce, and 60 characters of Base64.
    QByteArray box(message.size() + macBytes, 0);
    crypto_secretbox_easy(bytesOf(box), bytesOf(message), message.size(), bytesOf(nonce), key);
    return QString::fromLatin1((nonce + box).toBase64());
}

std::optional<QString> secrets::decrypt(const QString& sealed) {
    QByteArray stored = QByteArray::fromBase64(sealed.toLatin1());
    // Anything shorter can't hold a nonce and a code, and would make the sizes below negative.
    // Exactly this length is a sealed empty text.
    if (stored.size() < nonceBytes + macBytes)
        return std::nullopt;
    QByteArray box = stored.sliced(nonceBytes);
    QByteArray message(box.size() - macBytes, 0);
    // The nonce is read from the start of `stored`. The call checks the authentication code before
    // it yields any text, so a changed box or another key ends here.
    if (crypto_secretbox_open_easy(bytesOf(message), bytesOf(box), box.size(), bytesOf(stored),
                                   deviceKey()) != 0)
        return std::nullopt;
    return QString::fromUtf8(message);
}

QString secrets::hash(const QString& secret) {
    startSodium();
    const QByteArray bytes = secret.toUtf8();
    std::array<char, crypto_pwhash_STRBYTES> text{};
    if (crypto_pwhash_str(text.data(), bytes.constData(), bytes.size(),
                          crypto_pwhash_OPSLIMIT_INTERACTIVE, hashMemoryBytes) != 0)
        logWarning("Not enough memory to hash a secret");
    return QString::fromLatin1(text.data());
}

bool secrets::matchesHash(const QString& secret, const QString& hash) {
    startSodium();
    const QByteArray bytes = secret.toUtf8();
    // The verifier expects a buffer of the full fixed size, while hash() returned the text only up
    // to its first zero; the padding restores the rest. Salt and cost are read from the hash
    // itself.
    const QByteArray text = hash.toLatin1().leftJustified(crypto_pwhash_STRBYTES, '\0');
    return crypto_pwhash_str_verify(text.constData(), bytes.constData(), bytes.size()) == 0;
}

} // namespace varnel
