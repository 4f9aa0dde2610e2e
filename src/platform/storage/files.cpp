/*
 * Reads, writes, lists and deletes files below the data folder, and reads what is bundled with the
 * app. Paths given to the files functions go through absolutePath(), whose empty result means
 * refusal; helpers and callers turn that into a failure or an empty list. A write fills one file
 * in the unfinished folder and then renames it over its target, so both lie under the data folder.
 * The resources functions that read the bundle mount it first and share the same reading and
 * listing helpers.
 */
#include "platform/storage/files.h"

#include "platform/log.h"
#include "platform/settings.h"

#include <QCollator>
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QResource>
#include <QSaveFile>

namespace varnel {
namespace {

/// Files being written wait here, where no listing looks.
constexpr auto unfinishedFolder = ".unfinished";

constexpr QFile::Permissions othersRights = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                            QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;

std::optional<QByteArray> readFile(const QString& path) {
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

QStringList entriesOf(const QString& folder, QDir::Filter kind) {
    // QDir takes an empty path for the current directory, so a refused folder has to stop here.
    if (folder.isEmpty())
        return {};
    // Without QDir::Hidden, names that start with a dot, such as the unfinished folder, stay out.
    QStringList names = QDir(folder).entryList(kind | QDir::NoDotAndDotDot);
    QCollator natural{QLocale(QLocale::English)};
    natural.setNumericMode(true);
    std::ranges::sort(names, natural);
    return names;
}

bool writeWhole(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    // The rights are set before the first byte goes in, and commit() alone puts the file in place;
    // a short write leaves the old one.
    return file.open(QIODevice::WriteOnly) && file.setPermissions(files::privateFile) &&
           file.write(bytes) == bytes.size() && file.commit();
}

/// mkdir() takes away what the umask says, so the rights are set again after it: the owner's alone.
bool makePrivateFolder(const QString& path) {
    if (QFileInfo(path).isDir())
        return true;
    return QDir().mkdir(path, files::privateFolder) &&
           QFile::setPermissions(path, files::privateFolder);
}

void takeOthersRights(const QString& path, QFile::Permissions wanted) {
    // The wanted rights replace the whole set, the owner's too: a file at 0755 ends at 0600, while
    // one at 0400 is not touched.
    if (QFile::permissions(path) & othersRights)
        QFile::setPermissions(path, wanted);
}

/// The folder that holds the path, which may be the data folder itself ("").
QString folderOf(const QString& path) {
    // "stages/a.txt" gives "stages", and "a.txt" gives "".
    return path.section('/', 0, -2, QString::SectionSkipEmpty);
}

} // namespace

bool files::isPlainName(const QString& name) {
    const auto isForbidden = [](QChar c) { return c == '/' || c == '\\' || c < ' '; };
    return !name.isEmpty() && name != "." && name != ".." &&
           std::ranges::none_of(name, isForbidden);
}

QString files::absolutePath(const QString& path) {
    // Empty segments drop out, so "a//b" is "a/b" and "" is the data folder itself; "a/../b" fails
    // on its middle segment.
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
    // The checks run in this order so that a refused path makes no folder; rename() then replaces
    // an existing target in one step.
    const bool isWritten =
        !target.isEmpty() && makeFolder(unfinishedFolder) && makeFolder(folderOf(path)) &&
        writeWhole(unfinished, bytes) &&
        std::rename(QFile::encodeName(unfinished), QFile::encodeName(target)) == 0;
    if (!isWritten)
        logWarning("Could not write " + path);
    return isWritten;
}

bool files::remove(const QString& path) {
    return exists(path) && QFile::remove(absolutePath(path));
}

bool files::makeFolder(const QString& path) {
    if (absolutePath(path).isEmpty())
        return false;
    // What lies above the data folder is the user's own business.
    const QString dataFolder = settings().dataFolder;
    if (!QDir().mkpath(QFileInfo(dataFolder).path()) || !makePrivateFolder(dataFolder))
        return false;
    // One level at a time, so that each new folder gets private rights: "a/b" makes a, then a/b.
    QString folder = dataFolder;
    for (const QString& segment : path.split('/', Qt::SkipEmptyParts))
        if (!makePrivateFolder(folder += '/' + segment))
            return false;
    return true;
}

void files::makePrivate() {
    const QString dataFolder = settings().dataFolder;
    if (!QFileInfo(dataFolder).isDir())
        return;
    // The walk below does not yield the data folder itself.
    takeOthersRights(dataFolder, files::privateFolder);
    constexpr QDir::Filters entries =
        QDir::Dirs | QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot | QDir::NoSymLinks;
    for (QDirIterator found(dataFolder, entries, QDirIterator::Subdirectories); found.hasNext();) {
        const QFileInfo entry = found.nextFileInfo();
        takeOthersRights(entry.filePath(),
                         entry.isDir() ? files::privateFolder : files::privateFile);
    }
}

QStringList files::filesIn(const QString& folder) {
    return entriesOf(absolutePath(folder), QDir::Files);
}

QStringList files::foldersIn(const QString& folder) {
    return entriesOf(absolutePath(folder), QDir::Dirs);
}

void resources::mount() {
    // A static's initialiser runs once, even when several threads arrive together.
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
