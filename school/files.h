#pragma once

#include <QByteArray>
#include <QString>

namespace varnel::school {

/// The file's bytes; empty when it cannot be read.
QByteArray readFile(const QString& path);

enum class Readers { Everyone, OwnerOnly };

/// Writes the file whole or not at all, making its folder if needed. Throws on failure.
void writeFile(const QString& path, const QByteArray& bytes, Readers readers);

} // namespace varnel::school
