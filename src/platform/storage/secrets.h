#pragma once

#include <QString>

#include <optional>

namespace varnel::secrets {

/// Encrypts with this device's key, into text fit for a preference.
QString encrypt(const QString& plain);
/// Nothing when the text was changed or made with another key.
std::optional<QString> decrypt(const QString& sealed);

/// A salted one-way hash, different on every call.
QString hash(const QString& secret);
bool matchesHash(const QString& secret, const QString& hash);

} // namespace varnel::secrets
