#pragma once

#include "platform/service.h"

#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QVariantHash>

#include <optional>

namespace varnel {

/// The preferences, read once from their SQLite file and written through on every change. Memory
/// holds them all: a change that storage refuses, because the disk is full or read-only, waits
/// there, reads as made, and is written with the next change or the next retry. A damaged file is
/// set aside, and what can still be read of it goes into a new one.
class PreferenceStore : public Service<PreferenceStore> {
public:
    /// `name` is the file's within the data folder.
    explicit PreferenceStore(const QString& name);
    ~PreferenceStore();

    /// A QString, an int, or invalid when absent.
    QVariant value(const QString& key) const { return values_.value(key); }
    void set(const QString& key, const QVariant& value);
    void remove(const QString& key);
    void removeAll();

    /// Some change is in memory only, for storage refused it.
    bool hasUnsavedChanges() const { return isCleared_ || !unsaved_.isEmpty(); }
    /// Tries the unsaved changes again once they have waited long enough. The engine calls it on
    /// every frame, with its clock's time in seconds.
    void retryWhenDue(double now);

private:
    enum class Outcome { Done, Refused, Damaged };

    Outcome open();
    Outcome readAll();
    Outcome save();
    std::optional<QSqlError> writeUnsaved();
    /// Writes the unsaved changes, opening the file first if it is closed.
    void store();
    void recoverFromDamage();
    /// Reads the file without writing to it, where storage refuses writes from the start.
    void readWhatStands();
    /// A row read from the file, unless memory holds a change of it that the file has not.
    void take(const QString& key, const QVariant& stored);
    /// Says once, until storage takes the changes again, why they wait in memory.
    void refused(const QString& why);

    QString name_;
    QString file_;
    QSqlDatabase database_;
    QVariantHash values_;
    /// Keys whose value in memory the file lacks. An absent one is to be deleted there.
    QSet<QString> unsaved_;
    /// Every row of the file is to be deleted before the unsaved keys are written.
    bool isCleared_ = false;
    std::optional<double> nextRetry_;
    bool isRefusalLogged_ = false;
    bool hasReadFile_ = false;
};

} // namespace varnel
