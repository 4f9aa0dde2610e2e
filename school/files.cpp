/*
 * Reads whole files without reporting failure, and replaces whole files through a temporary one
 * that takes the target's name only on commit.
 */
#include "school/files.h"

#include <QDir>
#include <QSaveFile>

#include <stdexcept>

namespace varnel::school {

QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& bytes, Readers readers) {
    QDir().mkpath(QFileInfo(path).path());
    QSaveFile file(path);
    // Permissions are narrowed before the first byte is written, so private content never lies in
    // a file with wider ones.
    const bool ready =
        file.open(QIODevice::WriteOnly) &&
        (readers == Readers::Everyone || file.setPermissions(QFile::ReadOwner | QFile::WriteOwner));
    if (!ready || file.write(bytes) != bytes.size() || !file.commit())
        throw std::runtime_error(
            ("cannot write " + path + ": " + file.errorString()).toStdString());
}

} // namespace varnel::school
