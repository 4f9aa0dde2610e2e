#pragma once

#include <QSslCertificate>
#include <QSslKey>

namespace varnel::school {

struct Identity {
    QSslCertificate certificate;
    QSslKey key;
};

/// Reads certificate.pem and key.pem from `folder`. When either is missing, damaged or expired, it
/// first makes a new pair, self-signed for localhost and 127.0.0.1.
Identity loadOrMakeIdentity(const QString& folder);

} // namespace varnel::school
