#pragma once

#include <QByteArray>

namespace varnel {

class Driver;

/// Carries out one line of the driver's protocol, a JSON array, and gives the line that answers it.
QByteArray answerLine(Driver& driver, const QByteArray& line);

} // namespace varnel
