#pragma once

#include "platform/service.h"

#include <QSqlDatabase>
#include <QVariantHash>

namespace varnel {

/// The preferences, read once from their SQLite file and written through on every change. When the
/// file cannot be used at all they last for this run only.
class PreferenceStore : public Service<PreferenceStore> {
public:
    explicit PreferenceStore(const QString& file);
    ~PreferenceStore();

    /// A QString, an int, or invalid when absent.
    QVariant value(const QString& key) const { return values_.value(key); }
    void set(const QString& key, const QVariant& value);
    void remove(const QString& key);
    void removeAll();

private:
    enum class Opened { Yes, Damaged, Unavailable };

    Opened open();
    void setAside(const QString& file);
    void write(const QString& statement, const QVariantList& values);

    QSqlDatabase database_;
    QVariantHash values_;
};

} // namespace varnel
