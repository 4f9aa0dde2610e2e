/*
 * Loads the server's TLS certificate and private key from a folder and makes a fresh pair when the
 * stored one cannot be used. Control runs from loadOrMakeIdentity to makeIdentity, which generates
 * the key, has selfSigned build the certificate around it and writes both as PEM. The new pair is
 * then read back through the same path as a stored one. Any failed step ends in the exception
 * thrown by check.
 */
#include "school/certificate.h"

#include "school/files.h"

#include <QDateTime>
#include <QFile>
#include <QRandomGenerator>

#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <memory>
#include <stdexcept>

namespace varnel::school {
namespace {

constexpr int validityDays = 3650;

// Ties an OpenSSL object to its own free function, so that it is released when check throws
// halfway.
template <typename T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

void check(bool succeeded) {
    if (!succeeded)
        throw std::runtime_error("cannot make the school's certificate");
}

// The certificate is passed as both issuer and subject because it signs itself.
void addExtension(X509* certificate, int kind, const char* value) {
    X509V3_CTX context{};
    X509V3_set_ctx(&context, certificate, certificate, nullptr, nullptr, 0);
    const Owned<X509_EXTENSION> extension(X509V3_EXT_conf_nid(nullptr, &context, kind, value),
                                          X509_EXTENSION_free);
    // X509_add_ext stores a copy, so `extension` still frees its own object; -1 appends it after
    // the earlier ones.
    check(extension && X509_add_ext(certificate, extension.get(), -1));
}

/// Not an authority: whoever trusts it trusts this one server, and its key can vouch for no other.
Owned<X509> selfSigned(EVP_PKEY* key) {
    Owned<X509> owned(X509_new(), X509_free);
    X509* certificate = owned.get();
    check(certificate);
    const quint64 serial = QRandomGenerator::system()->generate64();
    // A name of its own lets a client trust several schools at once.
    const QByteArray title = "Varnel local school " + QByteArray::number(serial, 16);
    X509_NAME* name = X509_get_subject_name(certificate);
    // The chain stops at the first call that returns 0. Validity starts a day ago, so a client
    // whose clock is a little slow accepts the certificate at once. The issuer is copied from the
    // subject, so the common name must be added first.
    check(X509_set_version(certificate, X509_VERSION_3) &&
          ASN1_INTEGER_set_uint64(X509_get_serialNumber(certificate), serial) &&
          X509_time_adj_ex(X509_getm_notBefore(certificate), -1, 0, nullptr) &&
          X509_time_adj_ex(X509_getm_notAfter(certificate), validityDays, 0, nullptr) &&
          X509_NAME_add_entry_by_NID(name, NID_commonName, MBSTRING_ASC,
                                     reinterpret_cast<const uchar*>(title.constData()), -1, -1,
                                     0) &&
          X509_set_issuer_name(certificate, name) && X509_set_pubkey(certificate, key));
    addExtension(certificate, NID_basic_constraints, "critical,CA:FALSE");
    addExtension(certificate, NID_ext_key_usage, "serverAuth");
    // Clients compare the host they connect to with this list; under any other name or address the
    // host check fails.
    addExtension(certificate, NID_subject_alt_name, "DNS:localhost,IP:127.0.0.1");
    // The signature covers all the fields and extensions, so it comes last.
    check(X509_sign(certificate, key, EVP_sha256()));
    return owned;
}

QByteArray pemText(auto write) {
    const Owned<BIO> memory(BIO_new(BIO_s_mem()), BIO_free_all);
    check(memory && write(memory.get()));
    char* data = nullptr;
    const long size = BIO_get_mem_data(memory.get(), &data);
    // Copies the bytes, because the buffer belongs to `memory` and is freed on return.
    return {data, size};
}

void makeIdentity(const QString& certificatePath, const QString& keyPath) {
    const Owned<EVP_PKEY> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    check(key != nullptr);
    const Owned<X509> certificate = selfSigned(key.get());
    // No cipher or passphrase is given, and loadOrMakeIdentity passes none when it reads the key.
    const QByteArray keyText = pemText([&](BIO* out) {
        return PEM_write_bio_PrivateKey(out, key.get(), nullptr, nullptr, 0, nullptr, nullptr);
    });
    const QByteArray certificateText =
        pemText([&](BIO* out) { return PEM_write_bio_X509(out, certificate.get()); });
    // A kill between the two writes must not leave a new key beside an old certificate.
    QFile::remove(certificatePath);
    writeFile(keyPath, keyText, Readers::OwnerOnly);
    writeFile(certificatePath, certificateText, Readers::Everyone);
}

// Does not compare the key with the certificate, so it relies on makeIdentity never leaving a
// mismatched pair.
bool isUsable(const Identity& identity) {
    return !identity.key.isNull() && !identity.certificate.isNull() &&
           identity.certificate.expiryDate() > QDateTime::currentDateTimeUtc();
}

} // namespace

Identity loadOrMakeIdentity(const QString& folder) {
    const QString certificatePath = folder + "/certificate.pem";
    const QString keyPath = folder + "/key.pem";
    const auto load = [&] {
        return Identity{QSslCertificate(readFile(certificatePath)),
                        QSslKey(readFile(keyPath), QSsl::Ec)};
    };
    if (const Identity stored = load(); isUsable(stored))
        return stored;
    makeIdentity(certificatePath, keyPath);
    const Identity made = load();
    check(isUsable(made));
    return made;
}

} // namespace varnel::school
