// The sentences that the Dictation reads out.

#include "media/sources/dictation.h"

#include "media/core/source.h"

#include <QJsonArray>
#include <QJsonObject>

namespace varnel::media {

// The outer vector keeps the order of the lessons and the inner ones that of the sentences, so
// callers can rely on the positions.
std::vector<std::vector<Media>> addDictationClips(Plan& plan, const books::Book& book) {
    const Speaker speaker(plan);
    const QJsonDocument content = plan.json("dictation/" + book.clipFolder() + ".json");
    const QJsonObject spoken = content["spoken"].toObject();

    std::vector<std::vector<Media>> lessons;
    for (const QJsonValue lesson : content["lessons"].toArray()) {
        std::vector<Media>& clips = lessons.emplace_back();
        for (const QJsonValue spellings : lesson.toArray()) {
            const QString written = spellings[0].toString();
            // The lesson is already in the list but the clip is not yet, hence the single "- 1":
            // the third sentence of the first lesson gets clipPath(0, 2).
            const QString path = book.clipPath(int(lessons.size()) - 1, int(clips.size())) + ".mp3";
            // Falls back to the written sentence when "spoken" has no text for it.
            clips.push_back(speaker.clip(path, spoken[written].toString(written)));
        }
    }
    return lessons;
}

namespace {

void addDictations(Plan& plan) {
    for (const books::Book& book : books::all())
        addDictationClips(plan, book);
}

const Source source(addDictations);

} // namespace
} // namespace varnel::media
