#pragma once

#include <QFileInfo>
#include <QString>

namespace varnel::school {

/// The sounds, pictures and videos that the school serves. The folder need not exist.
class MediaFolder {
public:
    explicit MediaFolder(QString root) : root(std::move(root)) {}

    /// What lies at `path`. Anything missing or outside the folder, be it through ".." or a link,
    /// is neither a file nor a folder.
    QFileInfo find(const QString& path) const;

private:
    QString root;
};

} // namespace varnel::school
