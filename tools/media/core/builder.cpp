/*
 * Makes a plan's files in parallel and keeps each one's hash in a stamp, which later builds
 * compare to skip unchanged work. A run first deletes leftovers, then sorts stale entries and
 * their needs into waves by depth, and only then starts threads, one wave at a time. While they
 * run, the members that change are the tally, the timer and the progress stream, all under one
 * lock.
 */
#include "media/core/builder.h"

#include "media/core/files.h"

#include <QDirIterator>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QThreadPool>

#include <filesystem>
#include <mutex>
#include <ostream>
#include <set>

namespace varnel::media {

namespace {

// Each file's hash is kept in a file of its own, so a build can stop anywhere and media folders
// can be merged by copying.
const QString stampFolder = ".stamps/";
constexpr int progressIntervalMs = 2000;

class Builder {
public:
    Builder(const Plan& plan, const QStringList& prefixes, std::ostream& progress)
        : plan(plan), folder(plan.mediaFolder()), prefixes(prefixes), progress(progress) {}

    Tally run() {
        removeLeftovers();
        for (const auto& [path, entry] : plan.entries())
            if (isAskedFor(path))
                consider(entry);

        sinceReport.start();
        QThreadPool pool;
        for (const auto& [depth, wave] : waves) {
            for (const Plan::Entry* entry : wave)
                pool.start([this, entry] { attempt(*entry); });
            // make() checks the stamps of an entry's needs, so a wave must be finished before the
            // next one starts.
            pool.waitForDone();
        }
        progress << "Media: " << tally.made << " made, " << tally.upToDate << " up to date, "
                 << tally.removed << " removed, " << tally.failed << " failed" << std::endl;
        return tally;
    }

private:
    bool isAskedFor(const QString& path) const {
        // No prefixes means every path. The match is on plain text, so "a/b" covers "a/bc.png" as
        // well as "a/b/c.png".
        return prefixes.isEmpty() ||
               std::ranges::any_of(prefixes, [&](const auto& p) { return path.startsWith(p); });
    }

    QString stampOf(const QString& path) const { return folder.filePath(stampFolder + path); }

    bool isUpToDate(const Plan::Entry& entry) const {
        const QString stamp = stampOf(entry.job.path);
        return folder.exists(entry.job.path) && QFile::exists(stamp) &&
               readFile(stamp) == entry.hash;
    }

    void consider(const Plan::Entry& entry) {
        // Several entries can share a need, which must be counted and queued once.
        if (!considered.insert(&entry).second)
            return;
        if (isUpToDate(entry)) {
            ++tally.upToDate;
            return;
        }
        waves[entry.depth].push_back(&entry);
        ++toMake;
        // Needs are followed whatever the prefixes say, but only from an entry that is itself
        // stale.
        for (const Media& need : entry.job.needs)
            consider(plan.entries().at(need.path));
    }

    /// The school lists its folders to the app, so a renamed track must not linger there.
    void removeLeftovers() {
        // Stamps mirror the media paths: .stamps/a/b.mp3 stands for a/b.mp3. A file without a
        // stamp is left alone.
        const QDir stamps(stampOf({}));
        QDirIterator stamp(stamps.path(), QDir::Files, QDirIterator::Subdirectories);
        while (stamp.hasNext()) {
            const QString path = stamps.relativeFilePath(stamp.next());
            if (!isAskedFor(path) || plan.entries().contains(path))
                continue;
            tally.removed += QFile::remove(folder.filePath(path));
            QFile::remove(stamp.filePath());
            folder.rmpath(QFileInfo(path).path());
        }
    }

    void make(const Plan::Entry& entry) const {
        const Job& job = entry.job;
        // A need that failed in an earlier wave has no matching stamp, so what depends on it fails
        // too instead of using an old file.
        for (const Media& need : job.needs)
            if (!isUpToDate(plan.entries().at(need.path)))
                throw Error("needs " + need.path);

        const QFileInfo target(folder.filePath(job.path));
        const QFileInfo stamp(stampOf(job.path));
        QDir().mkpath(target.path());
        QDir().mkpath(stamp.path());
        // A separate folder for each job keeps equal file names apart, and its place inside the
        // media folder lets the rename below stay on one file system. It is deleted on return or
        // throw.
        const QTemporaryDir scratch(folder.filePath(".scratch"));
        if (!scratch.isValid())
            throw Error("cannot write in " + folder.path());
        // The target's name is kept because a job may choose its format by the suffix, as
        // writePicture() does.
        const QString draft = scratch.filePath(target.fileName());
        job.make(draft);
        // The old stamp goes first and the new one comes last, so a build stopped in between
        // leaves a file without a stamp, which is made again.
        QFile::remove(stamp.filePath());
        std::filesystem::rename(draft.toStdString(), target.filesystemFilePath());
        writeFile(stamp.filePath(), entry.hash);
    }

    void attempt(const Plan::Entry& entry) {
        const std::string path = entry.job.path.toStdString();
        try {
            make(entry);
            // Locked only after make(), so that the slow work itself runs in parallel.
            const std::scoped_lock lock(reporting);
            if (++tally.made == 1 || sinceReport.hasExpired(progressIntervalMs)) {
                progress << '[' << tally.made << '/' << toMake << "] " << path << std::endl;
                sinceReport.restart();
            }
        } catch (const std::exception& error) {
            const std::scoped_lock lock(reporting);
            ++tally.failed;
            progress << "FAILED " << path << ": " << error.what() << std::endl;
        }
    }

    const Plan& plan;
    const QDir folder;
    const QStringList prefixes;
    std::ostream& progress;

    std::set<const Plan::Entry*> considered;
    std::map<int, std::vector<const Plan::Entry*>> waves; ///< By depth: needs come first.
    int toMake = 0;

    std::mutex reporting;
    QElapsedTimer sinceReport;
    Tally tally;
};

} // namespace

Tally build(const Plan& plan, const QStringList& prefixes, std::ostream& progress) {
    return Builder(plan, prefixes, progress).run();
}

} // namespace varnel::media
