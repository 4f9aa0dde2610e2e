#pragma once

#include <QSqlDatabase>
#include <QStringList>
#include <QVariant>

namespace varnel {

/// The app's preferences file, as another program that opens it sees it.
class PreferencesFile {
public:
    explicit PreferencesFile(const QString& dataFolder);
    ~PreferencesFile();
    PreferencesFile(const PreferencesFile&) = delete;
    PreferencesFile& operator=(const PreferencesFile&) = delete;

    /// Holds the file's write lock: storage that refuses the app's writes, as a full or read-only
    /// disk does, until letGo(). Permissions cannot stand in for it, as tests may run as root.
    void lock();
    void letGo();

    /// What the app reads after a restart; invalid when the key is absent.
    QVariant stored(const QString& key) const;
    QStringList keys() const;

private:
    QSqlDatabase database_;
    bool isLocked_ = false;
};

} // namespace varnel
