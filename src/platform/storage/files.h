#pragma once

#include <QByteArray>
#include <QFileDevice>
#include <QStringList>

#include <optional>

namespace varnel {

/// The app's data folder. Paths are relative to it, and one that would leave it is refused. What
/// the app keeps there is the user's alone: its folders are made 0700 and its files 0600, whatever
/// the umask says.
namespace files {

inline constexpr QFileDevice::Permissions privateFile =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner;
inline constexpr QFileDevice::Permissions privateFolder = privateFile | QFileDevice::ExeOwner;

/// Whether a name from outside is safe as one segment of a path.
bool isPlainName(const QString& name);
/// Empty when the path would leave the data folder.
QString absolutePath(const QString& path);

bool exists(const QString& path);
std::optional<QByteArray> read(const QString& path);
/// Creates the folders on the way. The file appears whole or not at all, for the user's eyes only.
bool write(const QString& path, const QByteArray& bytes);
bool remove(const QString& path);
/// Creates the folders on the way, the data folder among them.
bool makeFolder(const QString& path);
/// Takes the rights of other users away from the data folder and from everything in it, as an older
/// version of the app may have left them. Symbolic links and where they lead are left alone.
void makePrivate();

/// Names in natural order: "Lesson 2" comes before "Lesson 10".
QStringList filesIn(const QString& folder);
QStringList foldersIn(const QString& folder);

} // namespace files

/// What is built into the app.
namespace resources {

/// Makes the scenes, drawings and content available; the first call does the work.
void mount();
/// A file of the source tree's content/ or art/, such as "content/stages/faseA1.txt".
std::optional<QByteArray> read(const QString& path);
/// The file names in such a folder, in natural order.
QStringList filesIn(const QString& folder);
/// Where the media builder put a file, such as "Sons/Efeitos/click.wav".
QString mediaFile(const QString& path);

} // namespace resources
} // namespace varnel
