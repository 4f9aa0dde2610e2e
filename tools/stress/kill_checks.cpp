#include "stress/kill_run.h"

#include "platform/audio/wav.h"
#include "platform/storage/files.h"
#include "progress/activity.h"
#include "progress/property.h"
#include "progress/report_record.h"
#include "stress/school_records.h"

#include <QDir>
#include <QDirIterator>
#include <QJsonValue>
#include <QRegularExpression>

namespace varnel {
namespace {

constexpr double startingSeconds = 20; ///< Of the app's time, up to its first screen.
constexpr int mostListedLessons = 64;

const QStringList damageWarnings{"damaged", "cannot be stored"};
const QRegularExpression wellFormedList("^[SN](\\|[SN])*$");

QMap<QString, QByteArray> contentsOf(const QString& folder) {
    QMap<QString, QByteArray> contents;
    for (QDirIterator found(folder, QDir::Files, QDirIterator::Subdirectories); found.hasNext();)
        if (QFile file(found.next()); file.open(QFile::ReadOnly))
            contents[QDir(folder).relativeFilePath(file.fileName())] = file.readAll();
    return contents;
}

} // namespace

QString KillRun::tracksAtSchool(int book) {
    return resources::mediaFile("school/sounds/" + bookFolder(book));
}

/// What can be seen without the app: the recordings and the tracks on the device.
void KillRun::checkFiles() {
    if (!QDir(data_.path()).entryList({"*.damaged*"}, QDir::Files | QDir::Hidden).isEmpty())
        fail("The preferences were set aside as damaged");
    checkTakes();
    for (int book : playerBooks)
        checkTracks(book);
}

/// A take is whole on the device, or else the school has it.
void KillRun::checkTakes() {
    for (const QString& name : QDir(data_.path()).entryList({"*.wav"}, QDir::Files)) {
        const std::optional<QByteArray> file = readFile(data_.filePath(name));
        if (!file || !readWav(*file))
            fail("The recording " + name + " is damaged");
        stored_.takes[name] = *file; // The device's copy is the newest.
        ++takesOnTheDevice_;
    }
    for (const auto& [name, take] : stored_.takes.asKeyValueRange()) {
        if (QFile::exists(data_.filePath(name)))
            continue;
        if (school_records::recording(school_, name.chopped(4)) != take)
            fail("The recording " + name + " is neither on the device nor at the school");
        ++takesAtTheSchool_;
    }
}

void KillRun::checkTracks(int book) {
    const QMap<QString, QByteArray> atSchool = contentsOf(tracksAtSchool(book));
    const QString folder = data_.filePath(bookFolder(book));
    for (const auto& [path, track] : contentsOf(folder).asKeyValueRange())
        if (atSchool.value(path) != track)
            fail("The track " + path + " differs from the school's");
}

/// Whatever was killed before, it starts again with all that it had stored.
void KillRun::checkAfterKill(AppProcess& app) {
    const auto showsFirstScreen = [&] {
        return app.sees("BtnEntrar") || (app.newestScene() == "menuLogado" && app.sees("Livro10"));
    };
    app.waitUntil(showsFirstScreen, "the sign-in or the book menu", startingSeconds);
    for (const QString& line : app.log())
        for (const QString& warning : damageWarnings)
            if (line.contains(warning))
                fail(line);
    checkPreferences(app);
    for (int book : playerBooks)
        if (app.pref("baixado" + QString::number(book)) == 1)
            checkDownloaded(book);
    ++checks_;
}

void KillRun::checkPreferences(AppProcess& app) {
    for (const auto& [key, least] : stored_.bestScores.asKeyValueRange())
        if (const QJsonValue best = app.pref(key); !best.isDouble() || best.toInt() < least)
            fail(QString("%1 holds %2 instead of %3 or more").arg(key, best.toString()).arg(least));
    for (const auto& [key, list] : stored_.completionLists.asKeyValueRange()) {
        const QString now = app.pref(key).toString();
        if (!wellFormedList.match(now).hasMatch())
            fail(key + " is damaged: " + now);
        const std::optional<int> kept = keptPass(app.pref(keptHandOffOf(key)).toString());
        // A pass whose score was stored may still wait to be handed off.
        QList<int> lost = lostMarks(list, now);
        lost.removeAll(kept.value_or(-1));
        if (!lost.isEmpty())
            fail(key + " lost a mark: " + now + " after " + list);
    }
    for (const auto& [key, entries] : stored_.reports.asKeyValueRange())
        checkReports(key, entries, app.pref(key).toString());
}

/// The lessons, from 0, marked in `before` but not in `now`.
QList<int> KillRun::lostMarks(const QString& before, const QString& now) {
    QList<int> lost;
    for (int lesson = 0; lesson < mostListedLessons; ++lesson)
        if (progress::isDone(before, lesson) && !progress::isDone(now, lesson))
            lost.append(lesson);
    return lost;
}

/// Where the app keeps a game's result for the list until the pupil leaves its score.
QString KillRun::keptHandOffOf(const QString& listKey) {
    return "pendingHandOff:" + QString(listKey).remove(completionList);
}

/// The lesson, from 0, that a kept result passes in the activity list, if it does.
std::optional<int> KillRun::keptPass(const QString& kept) {
    const QStringList fields = kept.split('|');
    if (fields.size() != 4 || fields[3] != "N" ||
        !progress::passedActivity(fields[0], fields[1].toInt()))
        return std::nullopt;
    return fields[2].toInt();
}

/// Each finished game waits in its queue or has reached the school.
void KillRun::checkReports(const QString& key, const QStringList& finished, const QString& queue) {
    const QStringList waiting = queue.split('*', Qt::SkipEmptyParts);
    for (const QString& entry : waiting)
        if (!progress::ReportRecord::parse(entry))
            fail(key + " holds a damaged entry: " + entry);
    for (const QString& entry : finished)
        if (!waiting.contains(entry) &&
            !school_records::hasReport(school_, pupilId, *progress::ReportRecord::parse(entry)))
            fail("A finished game was lost: " + entry);
}

void KillRun::checkDownloaded(int book) {
    const QString folder = data_.filePath(bookFolder(book));
    if (contentsOf(folder) != contentsOf(tracksAtSchool(book)))
        fail(bookFolder(book) + " is marked as downloaded but lacks tracks");
}

} // namespace varnel
