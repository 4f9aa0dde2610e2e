#pragma once

#include <QDir>
#include <QJsonDocument>
#include <QStringList>

#include <functional>
#include <map>
#include <vector>

namespace varnel::media {

/// A file of the plan, for use as an ingredient of another. Empty when default-constructed.
struct Media {
    QString path; ///< Below the media folder, with its extension.
    QString file; ///< Where it is on this machine, once made.

    explicit operator bool() const { return !path.isEmpty(); }
};

/// How to make one file.
struct Job {
    QString path; ///< Below the media folder, with its extension.
    /// Everything the result depends on apart from `needs`: the file is made again when this
    /// changes. It starts with the maker's name and version, and never holds an absolute path.
    QStringList recipe;
    /// Writes the given file or throws. Runs on any thread, after the `needs` are made.
    std::function<void(const QString& file)> make;
    std::vector<Media> needs = {};
};

/// All the media there should be, and the content it comes from.
class Plan {
public:
    struct Entry {
        Job job;
        QByteArray hash; ///< Of the recipe and of the hashes of the needs.
        int depth = 0;   ///< Greater than that of every need.
    };

    Plan(const QString& projectFolder, const QString& mediaFolder);

    /// Adds a job, or in its place the recording that content/recordings/ holds for its path.
    /// Adding the same job twice is harmless; two different jobs for one path are an error.
    /// The same recipe under several paths is made once and copied.
    Media add(Job job);

    /// The full name of a file of the project, such as "art/sky.svg".
    QString projectFile(const QString& path) const { return project.filePath(path); }

    /// The files of a folder of content/ that match a pattern, as sorted paths below content/.
    QStringList contentFiles(const QString& folder, const QString& pattern) const;
    QString text(const QString& contentPath) const;
    QJsonDocument json(const QString& contentPath) const;
    /// The rows of a tab-separated file, without blank lines and lines that start with "#".
    QList<QStringList> table(const QString& contentPath) const;

    const QDir& mediaFolder() const { return media; }
    const std::map<QString, Entry>& entries() const { return planned; }

private:
    void preferRecording(Job& job) const;
    void copyIfMadeAlready(Entry& entry);

    QDir project;
    QDir media;
    std::map<QString, Entry> planned;
    std::map<QString, const Entry*> firstWithResult; ///< By hash and extension.
};

/// A short text that changes whenever the bytes do.
QString fingerprint(const QByteArray& bytes);

} // namespace varnel::media
