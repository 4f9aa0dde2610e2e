// The audio player's tracks: one folder per lesson of every book.

#include "media/core/source.h"
#include "media/core/track.h"
#include "media/sources/dictation.h"

#include <QJsonArray>

#include <span>

namespace varnel::media {
namespace {

constexpr double sentencePauseSeconds = 0.9, wordPauseSeconds = 1.0, letterPauseSeconds = 0.05;

// Takes the title by value because it edits it: book 69, "Lesson 1", number 2 and "Time: now?"
// give "school/sounds/modulo69/Lesson 1/2 - Time - now.mp3". Passing all four strings to one arg()
// call keeps a "%1" inside a title from being replaced.
QString trackPath(int book, const QString& lesson, int number, QString title) {
    title.remove('?').replace(':', " -"); // Not every device allows these in a file name.
    return QString("school/sounds/modulo%1/%2/%3 - %4.mp3")
        .arg(QString::number(book), lesson, QString::number(number), title);
}

void addSentenceTracks(Plan& plan, const books::Book& book) {
    const Speaker speaker(plan);
    // The Dictation's own source plans these clips too; calling the same function here gives the
    // same paths and words, and returns the Media that the tracks are built from.
    for (int index = 0; const std::vector<Media>& clips : addDictationClips(plan, book)) {
        const QString lesson = books::lessonLabel(book.id, index++);
        int number = 0;
        // Each call takes the next number, so the order of the three calls below decides the
        // numbering 1, 2, 3 in the file names.
        const auto add = [&](const QString& title, std::span<const Media> sentences, bool repeat) {
            // The track opens with a woman's voice announcing it, for instance the lesson's label
            // followed by "Listen."
            std::vector<TrackPart> parts{{speaker.line(lesson + ". " + title + '.', Voice::Woman)}};
            for (const Media& sentence : sentences)
                parts.push_back({sentence, sentencePauseSeconds, repeat});
            addTrack(plan, trackPath(book.id, lesson, ++number, title), parts);
        };
        const std::span all(clips);
        add("Listen", all, false);
        // The two halves meet without overlap, and an odd sentence falls to the second: of 7
        // sentences, 3 go here and 4 to the next track. A lesson with one sentence leaves just the
        // announcement here.
        add("Listen and repeat", all.first(all.size() / 2), true);
        add("Repeat some more", all.subspan(all.size() / 2), true);
    }
}

std::vector<TrackPart> wordsToRepeat(const Speaker& speaker, const QJsonValue& activity) {
    std::vector<TrackPart> parts{{speaker.line("Listen and repeat.", Voice::Woman)}};
    for (const QJsonValue entry : activity["words"].toArray())
        parts.push_back({speaker.line(entry["word"].toString()), wordPauseSeconds, true});
    return parts;
}

// For "cat" the parts are "cat", "C.", "A.", "T." and "cat" again. The letters follow each other
// almost without a pause, and the last word has the repeat flag set.
std::vector<TrackPart> wordsSpelledOut(const Speaker& speaker, const QJsonValue& activity) {
    std::vector<TrackPart> parts{{speaker.line("Listen and spell.", Voice::Woman)}};
    for (const QJsonValue entry : activity["words"].toArray()) {
        const QString word = entry["word"].toString();
        parts.push_back({speaker.line(word)});
        for (const QChar letter : word.toUpper())
            parts.push_back({speaker.line(letter + QString('.')), letterPauseSeconds});
        parts.push_back({speaker.line(word), wordPauseSeconds, true});
    }
    return parts;
}

void addWordTracks(Plan& plan, const QJsonDocument& book) {
    const Speaker speaker(plan);
    // Challenges and dictations are paired by position, and the challenges set the count, so both
    // arrays need the same length and order.
    for (int i = 0; i < book["challenges"].toArray().size(); ++i) {
        // The index starts at 0 and the label at 1, so the first pair goes to the folder "Lesson
        // 1".
        const auto path = [&](int number, const QString& title) {
            return trackPath(book["book"].toInt(), QString("Lesson %1").arg(i + 1), number, title);
        };
        const QJsonValue pictures = book["challenges"][i], spelling = book["dictations"][i];
        addTrack(plan, path(1, pictures["title"]["en"].toString()),
                 wordsToRepeat(speaker, pictures));
        addTrack(plan, path(2, spelling["title"]["en"].toString()),
                 wordsToRepeat(speaker, spelling));
        addTrack(plan, path(3, "Listen and spell"), wordsSpelledOut(speaker, spelling));
    }
}

void addTracks(Plan& plan) {
    for (const books::Book& book : books::all())
        addSentenceTracks(plan, book);
    for (const QString& file : plan.contentFiles("children", "*.json"))
        addWordTracks(plan, plan.json(file));
}

const Source source(addTracks);

} // namespace
} // namespace varnel::media
