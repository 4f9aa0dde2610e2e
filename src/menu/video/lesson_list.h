#pragma once

#include <QStringList>

#include <optional>

namespace varnel {

struct VideoLesson {
    QString label;
    QStringList videos;

    bool operator==(const VideoLesson&) const = default;
};

/// Reads "1;Label;{a_First,a_Second|2;...". A lesson that lacks a field or the brace is left out.
QList<VideoLesson> parseLessonList(const QString& text);

/// What follows the name's first "_", up to the next; nothing for a name without one.
std::optional<QString> captionOf(const QString& video);

/// Where the video lessons are, and which video was chosen last.
class Estaticos {
public:
    Estaticos() = delete;

    static QString url();
    static inline const QString modulo = "modulo69";
    static inline QString video;

    /// The address of a file in the module's folder.
    static QString addressOf(const QString& file);
};

} // namespace varnel
