#pragma once

#include "app/service/command.h"

namespace varnel::lab {

Command command(const QString& name);

/// What follows the address's last "/". No request of the Lab carries a secret.
QString requestName(const QString& address);

/// The pupil is never told of a failed request; the log is.
void logFailure(const QString& address, const QString& error);

} // namespace varnel::lab
