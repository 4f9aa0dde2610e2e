/*
 * Resolves links and ".." first and compares with the root afterwards.
 */
#include "school/media_folder.h"

namespace varnel::school {

QFileInfo MediaFolder::find(const QString& path) const {
    const QString realRoot = QFileInfo(root).canonicalFilePath();
    if (realRoot.isEmpty() || path.contains(QChar::Null))
        return {};
    const QString realPath = QFileInfo(realRoot + '/' + path).canonicalFilePath();
    // The added slashes keep a root "/a/media" from matching "/a/media-old", yet let the root
    // itself pass.
    return QString(realPath + '/').startsWith(realRoot + '/') ? QFileInfo(realPath) : QFileInfo();
}

} // namespace varnel::school
