/*
 * Collects jobs in a map keyed by output path and hashes each recipe together with the hashes of
 * its needs, so a changed ingredient also changes whatever is built on it. An ingredient therefore
 * has to be added before the job that uses it. Adding only plans: the function stored in each
 * entry does the work later. The readers at the end give planners their content as text, JSON or
 * rows.
 */
#include "media/core/plan.h"

#include "media/core/files.h"

#include <QCryptographicHash>

namespace varnel::media {

namespace {

const QStringList soundExtensions{"mp3", "wav", "ogg", "flac", "m4a"};

void convertSound(const QString& from, const QString& to) {
    QStringList arguments{"-v", "error", "-y", "-i", from, "-vn", "-ac", "1", "-ar", "44100"};
    if (to.endsWith(".mp3"))
        arguments << "-b:a"
                  << "96k";
    runTool("ffmpeg", arguments << to);
}

} // namespace

QString fingerprint(const QByteArray& bytes) {
    constexpr int digits = 24;
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex().left(digits);
}

Plan::Plan(const QString& projectFolder, const QString& mediaFolder)
    : project(projectFolder), media(mediaFolder) {}

Media Plan::add(Job job) {
    const QString path = job.path;
    if (QDir::isAbsolutePath(path) || path.split('/').contains(".."))
        throw Error(path + " lies outside the media folder");
    // Has to precede the hashing, because a recording replaces the recipe and the needs that the
    // hash covers.
    preferRecording(job);

    // The null separator keeps the recipes {"ab", "c"} and {"a", "bc"} from hashing alike.
    QByteArray inputs = job.recipe.join(QChar::Null).toUtf8();
    int depth = 0;
    for (const Media& need : job.needs) {
        // Throws if the need has not been planned yet.
        const Entry& needed = planned.at(need.path);
        inputs += needed.hash;
        depth = std::max(depth, needed.depth + 1);
    }
    const QByteArray hash = fingerprint(inputs).toLatin1();
    // The job is given up here even when the path is already taken, so the code below relies on
    // the path and hash copied earlier.
    const auto [place, isNew] = planned.try_emplace(path, Entry{std::move(job), hash, depth});
    if (isNew)
        copyIfMadeAlready(place->second);
    else if (place->second.hash != hash)
        throw Error("two different things are to be made as " + path);
    return {path, media.filePath(path)};
}

void Plan::copyIfMadeAlready(Entry& entry) {
    // The suffix belongs to the key because one recipe gives different bytes as .wav and as .mp3.
    const QString result = entry.hash + QFileInfo(entry.job.path).suffix();
    // The stored pointer stays valid because a std::map does not move its entries as it grows.
    const auto [first, isFirst] = firstWithResult.try_emplace(result, &entry);
    if (isFirst)
        return;
    const Entry& twin = *first->second;
    const Media original{twin.job.path, media.filePath(twin.job.path)};
    // The copy now needs its twin, so it must lie deeper. Its hash stays that of the recipe.
    entry.depth = twin.depth + 1;
    entry.job.needs = {original};
    entry.job.make = [original](const QString& file) { writeFile(file, readFile(original.file)); };
}

void Plan::preferRecording(Job& job) const {
    const QString extension = QFileInfo(job.path).suffix();
    // Only the suffix is cut, not the dot: "Sons/a.wav" leaves "Sons/a.", ready for each candidate
    // extension.
    const QString stem = projectFile("content/recordings/" + job.path.chopped(extension.size()));
    const bool isSound = soundExtensions.contains(extension);
    for (const QString& candidate : isSound ? soundExtensions : QStringList{extension}) {
        const QString recording = stem + candidate;
        if (!QFile::exists(recording))
            continue;
        // Hashing the recording's bytes gives the job a new hash when the recording is edited.
        job.recipe = {"recording 1", fingerprint(readFile(recording))};
        job.needs.clear();
        job.make = [=](const QString& file) {
            isSound ? convertSound(recording, file) : writeFile(file, readFile(recording));
        };
        return;
    }
}

QStringList Plan::contentFiles(const QString& folder, const QString& pattern) const {
    QStringList paths;
    const QDir directory(projectFile("content/" + folder));
    for (const QString& name : directory.entryList({pattern}, QDir::Files, QDir::Name))
        paths << folder + '/' + name;
    return paths;
}

QString Plan::text(const QString& contentPath) const {
    return QString::fromUtf8(readFile(projectFile("content/" + contentPath)));
}

QJsonDocument Plan::json(const QString& contentPath) const {
    QJsonParseError problem;
    const QJsonDocument document = QJsonDocument::fromJson(text(contentPath).toUtf8(), &problem);
    if (problem.error != QJsonParseError::NoError)
        throw Error(QString("content/%1: %2 at byte %3")
                        .arg(contentPath, problem.errorString())
                        .arg(problem.offset));
    return document;
}

QList<QStringList> Plan::table(const QString& contentPath) const {
    QList<QStringList> rows;
    for (const QString& line : text(contentPath).remove('\r').split('\n'))
        if (!line.trimmed().isEmpty() && !line.startsWith('#'))
            rows << line.split('\t');
    return rows;
}

} // namespace varnel::media
