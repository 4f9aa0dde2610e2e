/*
 * Reads the books from bundled JSON and keeps scores, rewards and the open scene's name in
 * preferences. closeOpenScene() unloads whichever name openScene() stored last.
 */
#include "worlds/map/library.h"

#include "platform/platform.h"
#include "platform/storage/files.h"
#include "progress/keys.h"

#include <QJsonDocument>

#include <map>

namespace varnel::children {

const Book& book(int id) {
    // Each book is parsed once and kept, and adding others leaves earlier references valid. An
    // unreadable file is kept as the book parsed from an empty object.
    static std::map<int, Book> read;
    if (!read.contains(id)) {
        const auto file = resources::read(QString("content/children/%1.json").arg(id));
        read[id] = parseBook(QJsonDocument::fromJson(file.value_or("")).object());
    }
    return read[id];
}

int chosenBook() {
    return prefs::getInt("livroEscolhido");
}

void openScene(const QString& name) {
    prefs::setString(openSceneKey, name);
    scenes::add(name);
}

void closeOpenScene() {
    scenes::unload(prefs::getString(openSceneKey));
}

int bestScore(const ActivityId& activity) {
    return prefs::getInt(progress::bookAndPupilKey(activity.scoreSuffix()));
}

void recordScore(const ActivityId& activity, int score) {
    if (score > bestScore(activity))
        prefs::setInt(progress::bookAndPupilKey(activity.scoreSuffix()), score);
}

bool isEarned(const AlbumNames& album, int reward) {
    // Any stored text counts as earned; markEarned() writes the reward's number, such as "3".
    return !prefs::getString(progress::bookAndPupilKey(album.earnedSuffix(reward))).isEmpty();
}

void markEarned(const AlbumNames& album, int reward) {
    prefs::setString(progress::bookAndPupilKey(album.earnedSuffix(reward)),
                     QString::number(reward));
}

} // namespace varnel::children
