#include "platform/storage/files.h"

#include "platform/log.h"
#include "platform/settings.h"

#include <QCollator>
#include <QCoreApplication>
#include <QDir>
#include <QResource>
#include <QSaveFile>

namespace varnel {
namespace {

/// Files being written wait here, where no listing looks.
constexpr auto unfinishedFolder = ".unfinished";

std::optional<QByteArray> readFile(const QString& path) {
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

QStringList entriesOf(const QString& folder, QDir::Filter kind) {
    if (folder.isEmpty())
        return {};
    QStringList names = QDir(folder).entryList(kind | QDir::NoDotAndDotDot);
    QCollator natural{QLocale(QLocale::English)};
    natural.setNumericMode(true);
    std::ranges::sort(names, natural);
    return names;
}

bool writeWhole(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) &&
           file.setPermissions(QFile::ReadOwner | QFile::WriteOwner) &&
           file.write(bytes) == bytes.size() && file.commit();
}

} // namespace

bool files::isPlainName(const QString& name) {
    const auto isForbidden = [](QChar c) { return c == '/' || c == '\\' || c < ' '; };
    return !name.isEmpty() && name != "." && name != ".." &&
           std::ranges::none_of(name, isForbidden);
}

QString files::absolutePath(const QString& path) {
    const QStringList segments = path.split('/', Qt::SkipEmptyParts);
    if (std::ranges::all_of(segments, isPlainName))
        return settings().dataFolder + '/' + segments.join('/');
    logWarning("Refused a path outside the data folder: " + path);
    return {};
}

bool files::exists(const QString& path) {
    return QFileInfo::exists(absolutePath(path));
}

std::optional<QByteArray> files::read(const QString& path) {
    return readFile(absolutePath(path));
}

bool files::write(const QString& path, const QByteArray& bytes) {
    const QString target = absolutePath(path);
    const QString unfinished = absolutePath(unfinishedFolder) + "/file";
    const bool isWritten =
        !target.isEmpty() && makeFolder(unfinishedFolder) &&
        QDir().mkpath(QFileInfo(target).path()) && writeWhole(unfinished, bytes) &&
        std::rename(QFile::encodeName(unfinished), QFile::encodeName(target)) == 0;
    if (!isWritten)
        logWarning("Could not write " + path);
    return isWritten;
}

bool files::remove(const QString& path) {
    return exists(path) && QFile::remove(absolutePath(path));
}

bool files::makeFolder(const QString& path) {
    const QString folder = absolutePath(path);
    return !folder.isEmpty() && QDir().mkpath(folder);
}

QStringList files::filesIn(const QString& folder) {
    return entriesOf(absolutePath(folder), QDir::Files);
}

QStringList files::foldersIn(const QString& folder) {
    return entriesOf(absolutePath(folder), QDir::Dirs);
}

void resources::mount() {
    [[maybe_unused]] static const bool isMounted = [] {
        const QString programs = QCoreApplication::applicationDirPath();
        const QString bundle = programs + "/../share/varnel.rcc";
        if (!QResource::registerResource(bundle))
            qFatal("The app's resources are missing: %s", qUtf8Printable(bundle));
        return true;
    }();
}

std::optional<QByteArray> resources::read(const QString& path) {
    mount();
    return readFile(":/" + path);
}

QStringList resources::filesIn(const QString& folder) {
    mount();
    return entriesOf(":/" + folder, QDir::Files);
}

QString resources::mediaFile(const QString& path) {
    return settings().mediaFolder + '/' + path;
}

} // namespace varnel
