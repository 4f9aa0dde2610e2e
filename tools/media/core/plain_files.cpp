/*
 * Adds jobs that write a given text as UTF-8 or copy another piece of media.
 */
#include "media/core/plain_files.h"

#include "media/core/files.h"

namespace varnel::media {

Media addTextFile(Plan& plan, const QString& path, const QString& text) {
    const auto write = [text](const QString& file) { writeFile(file, text.toUtf8()); };
    return plan.add({path, {"text 1", text}, write});
}

Media addCopy(Plan& plan, const QString& path, const Media& original) {
    const auto copy = [original](const QString& file) { writeFile(file, readFile(original.file)); };
    // Listing the original as a need gets it made before the copy reads it.
    return plan.add({path, {"copy 1"}, copy, {original}});
}

} // namespace varnel::media
