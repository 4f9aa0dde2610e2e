#pragma once

#include "media/core/plan.h"

#include <QRegularExpression>

namespace varnel::media {

enum class Voice {
    Narrator, ///< The clearest: for anything a pupil must write down or imitate.
    Partner,  ///< A second man, for dialogues.
    Woman,
};

/// Plans spoken clips, putting right the words that content/respellings.tsv lists.
class Speaker {
public:
    explicit Speaker(Plan& plan);

    /// A clip at `path`, which ends in ".mp3".
    Media clip(const QString& path, const QString& text, Voice voice = Voice::Narrator) const;

    /// A clip that is only an ingredient of a track or a video, and so needs no name.
    Media line(const QString& text, Voice voice = Voice::Narrator) const;

    QString respelled(QString text) const;

private:
    struct Respelling {
        QRegularExpression written;
        QString spoken;
    };

    Plan& plan;
    std::vector<Respelling> respellings;
};

} // namespace varnel::media
