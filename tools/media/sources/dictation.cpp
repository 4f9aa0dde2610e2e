// The sentences that the Dictation reads out.

#include "media/sources/dictation.h"

#include "media/core/source.h"

#include <QJsonArray>
#include <QJsonObject>

namespace varnel::media {

const std::vector<DictationBook>& dictationBooks() {
    static const std::vector<DictationBook> books{
        {10, "Pallomar1", "PL1"},
        {11, "Pallomar2", "P2"},
        {12, "Pallomar3", "P3"},
        {13, "Pallomar4", "PL4"},
        {14, "SolviPreIntermediate", "SP1"},
        {15, "SolviIntermediate", "SI"},
        {38, "SolviUpperIntermediate", "SUI"},
        {39, "SolviAdvanced", "SAD"},
        {41, "SolviHigher1", "SH1", "Unit"},
        {43, "SolviHigher2", "SH2", "Unit"},
        {44, "SolviElementary1", "SE1"},
        {46, "SolviElementary2", "SE2"},
    };
    return books;
}

std::vector<std::vector<Media>> addDictationClips(Plan& plan, const DictationBook& book) {
    const Speaker speaker(plan);
    const QJsonDocument content = plan.json(QString("dictation/%1.json").arg(book.folder));
    const QJsonObject spoken = content["spoken"].toObject();

    std::vector<std::vector<Media>> lessons;
    for (const QJsonValue lesson : content["lessons"].toArray()) {
        std::vector<Media>& clips = lessons.emplace_back();
        for (const QJsonValue spellings : lesson.toArray()) {
            const QString written = spellings[0].toString();
            const QString path = QString("Sons/Dictation/%1/%2_dictation_%3_%4.mp3")
                                     .arg(book.folder, book.clipPrefix)
                                     .arg(lessons.size())
                                     .arg(clips.size());
            clips.push_back(speaker.clip(path, spoken[written].toString(written)));
        }
    }
    return lessons;
}

namespace {

void addDictations(Plan& plan) {
    for (const DictationBook& book : dictationBooks())
        if (QFile::exists(plan.projectFile(QString("content/dictation/%1.json").arg(book.folder))))
            addDictationClips(plan, book);
}

const Source source(addDictations);

} // namespace
} // namespace varnel::media
