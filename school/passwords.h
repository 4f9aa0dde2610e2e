#pragma once

#include <QString>

namespace varnel::school {

/// A salted Argon2 hash that carries its own parameters.
QString hashPassword(const QString& password);
bool passwordMatches(const QString& password, const QString& hash);

/// A random password that a child can copy from a mail.
QString newPassword();

} // namespace varnel::school
