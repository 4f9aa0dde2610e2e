/*
 * Reads the lesson list and builds the addresses of the module's files. `Estaticos::video` is
 * static, so the choice made in a thumbnail reaches the player without being passed along.
 */
#include "menu/video/lesson_list.h"

#include "app/service/addresses.h"
#include "platform/net/http.h"
#include "platform/statics.h"

namespace varnel {
namespace {
const ResetOnExit reset{[] { Estaticos::video.clear(); }};
}

QList<VideoLesson> parseLessonList(const QString& text) {
    QList<VideoLesson> lessons;
    for (const QString& entry : text.trimmed().split('|')) {
        const QStringList fields = entry.split(';');
        // A brace in field 2 proves that `fields[1]` exists. "1;A;{a_First,a_Second" gives the
        // label "A" and two names, while "2;B" is skipped.
        if (const QString videos = fields.value(2); videos.contains('{'))
            lessons.append({fields[1], videos.section('{', 1).split(',', Qt::SkipEmptyParts)});
    }
    return lessons;
}

std::optional<QString> captionOf(const QString& video) {
    if (!video.contains('_'))
        return std::nullopt;
    // "L1V2_Video 2" gives "Video 2", and "a_b_c" gives "b".
    return video.section('_', 1, 1);
}

QString Estaticos::url() {
    return addresses::portal() + "videos";
}

QString Estaticos::addressOf(const QString& file) {
    return url() + '/' + modulo + '/' + http::escape(file);
}

} // namespace varnel
