// The words of the children's activities, the voices of the albums and the map's closing movie.

#include "media/core/score.h"
#include "media/core/source.h"
#include "media/core/speech.h"
#include "media/core/video.h"
#include "worlds/map/rules/children_book.h"

namespace varnel::media {
namespace {

void addBook(Plan& plan, const children::AlbumNames& album) {
    const Speaker speaker(plan);
    const children::Book book =
        children::parseBook(plan.json(QString("children/%1.json").arg(album.book)).object());
    // Clips are named after their text, so a word in two activities asks for the same path with
    // the same words.
    for (const children::Activity& activity : book.challenges + book.dictations)
        for (const children::Word& word : activity.words)
            speaker.clip(children::clipOf(word.text) + ".mp3", word.text);
    // Rewards count from 1 but takes from 0, starting again for each reward: the first line of the
    // third reward is clip(3, 0).
    for (int number = 1; const children::Reward& reward : book.rewards) {
        for (int take = 0; const QString& line : reward.lines)
            speaker.clip(album.clip(number, take++) + ".mp3", line);
        ++number;
    }
}

void addClosingMovie(Plan& plan) {
    const Speaker speaker(plan);
    Video movie{.slides = {}, .music = addScore(plan, "Musica/map"), .confetti = true};
    for (const QStringList& row : plan.table("map/closing_movie.tsv")) {
        // value() gives an empty caption when the row has no second column, whereas row[0] below
        // requires a first one.
        const QString caption = row.value(1);
        // The asterisks are removed from a copy: the slide keeps "She *is* ten." for highlighting
        // while the voice gets "She is ten."
        movie.slides.push_back({{}, row[0], caption, speaker.line(QString(caption).remove('*'))});
    }
    addVideo(plan, children::closingMovie, movie);
}

void addChildren(Plan& plan) {
    const Speaker speaker(plan);
    for (const char* phrase : children::phrases::all)
        speaker.clip(children::clipOf(phrase) + ".mp3", phrase);
    for (const children::AlbumNames& album : children::albums)
        addBook(plan, album);
    addClosingMovie(plan);
}

const Source source(addChildren);

} // namespace
} // namespace varnel::media
