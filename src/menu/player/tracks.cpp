/*
 * Fetches a book's audio folder by folder: one request names the folders, one more per folder
 * names its tracks, and a track is downloaded, checked for sound and written unless the device
 * already holds it. Files lie on the device under the same relative folders as on the server. The
 * preference that marks the book is set only after the last folder is complete, so an interrupted
 * run leaves the book unmarked and the next one picks up where it ended.
 */
#include "menu/player/tracks.h"

#include "app/service/command.h"
#include "platform/audio/sound_check.h"
#include "platform/storage/files.h"
#include "platform/storage/prefs.h"

namespace varnel::tracks {
namespace {

/// The service names its folders by their paths on its own disk.
constexpr auto soundsOnServer = "D:/inetpub/wwwroot/orvovarnel/sounds/";
constexpr double pauseAfterFolderSeconds = 0.1;

QString completeKey(int book) {
    return "baixado" + QString::number(book);
}

// The folder goes through `withEscaped`, so callers pass its name already escaped. "S" asks for
// the folders inside it, "N" for its files.
Task<Answer> askForNames(const QString& escapedFolder, const char* wantsFolders) {
    return Command("pega_pasta")
        .withEscaped("pasta", soundsOnServer + escapedFolder)
        .with("dir", wantsFolders)
        .send();
}

/// The names of a list that can stand as one segment of a path; nothing when there is none, as a
/// book or a folder without a track cannot be what the service meant.
std::optional<QStringList> namesIn(const Answer& list) {
    QStringList names = list.payload.split('*');
    // Names become parts of local paths and of addresses. Unfit ones are dropped quietly, and the
    // list fails only when none is left.
    names.removeIf([](const QString& name) { return !files::isPlainName(name); });
    if (!list || names.isEmpty())
        return std::nullopt;
    return names;
}

/// An empty or damaged file is no track, however it got there.
bool holdsTrack(const QString& path) {
    const std::optional<QByteArray> file = files::read(path);
    return file && holdsSound(*file);
}

Task<Outcome> downloadFolder(int book, QString folder) {
    // The address needs the escaped name and the disk path below needs the raw one, so both forms
    // are kept apart.
    const QString escapedFolder = bookFolder(book) + '/' + http::escape(folder);
    const Answer list = co_await askForNames(escapedFolder, "N");
    const std::optional<QStringList> names = namesIn(list);
    if (!names)
        co_return Outcome::NoList;

    for (const QString& name : *names) {
        const QString path = bookFolder(book) + '/' + folder + '/' + name;
        // This is what makes a second run resume: only missing or damaged tracks are requested
        // again.
        if (holdsTrack(path))
            continue;
        const HttpReply file = co_await http::download(addresses::portal() + "sounds/" +
                                                       escapedFolder + '/' + http::escape(name));
        // A successful reply can still carry something other than audio, so the body is checked
        // before it reaches the disk.
        if (!file.ok() || !holdsSound(file.body))
            co_return Outcome::NoFile;
        if (!files::write(path, file.body))
            co_return Outcome::NoRoom;
    }
    co_return Outcome::Complete;
}

} // namespace

QString bookFolder(int book) {
    return "modulo" + QString::number(book);
}

bool areOnDevice(int book) {
    return prefs::getInt(completeKey(book)) == 1;
}

void forgetDownload(int book) {
    prefs::remove(completeKey(book));
}

Task<Outcome> download(int book, std::function<void(double)> onProgress) {
    const Answer list = co_await askForNames(bookFolder(book), "S");
    const std::optional<QStringList> folders = namesIn(list);
    if (!folders)
        co_return Outcome::NoList;

    // A double, so that `i / last` below is no integer division: five folders report 0, 0.25, 0.5,
    // 0.75 and 1. A single folder would give 0 / 0, hence the fixed 1.
    const double last = folders->size() - 1;
    for (int i = 0; i <= last; ++i) {
        const Outcome outcome = co_await downloadFolder(book, folders->at(i));
        if (outcome != Outcome::Complete)
            co_return outcome;
        co_await seconds(pauseAfterFolderSeconds);
        onProgress(last == 0 ? 1 : i / last);
    }
    prefs::setInt(completeKey(book), 1);
    co_return Outcome::Complete;
}

// The fraction is cut off, so 65.9 gives "01:05". Minutes do not roll over into hours: 3600 gives
// "60:00".
QString timeText(double seconds) {
    const int whole = static_cast<int>(seconds);
    return QString::asprintf("%02d:%02d", whole / 60, whole % 60);
}

// From -1, forward gives 0 and back gives the last position. Going forward divides by `count`,
// which must not be 0.
int neighbour(int position, int count, bool forward) {
    if (forward)
        return (position + 1) % count;
    return position > 0 ? position - 1 : count - 1;
}

} // namespace varnel::tracks
