// The video lessons and the Adventure's closing video.

#include "media/core/files.h"
#include "media/core/plain_files.h"
#include "media/core/score.h"
#include "media/core/source.h"
#include "media/core/speech.h"
#include "media/core/video.h"
#include "shared/books.h"

#include <QJsonArray>
#include <QJsonObject>

namespace varnel::media {
namespace {

const QString lessonFolder = "school/videos/modulo69/";

// Any other name gives the narrator, including the empty string that a slide without "voice"
// yields.
Voice voiceNamed(const QString& name) {
    return name == "woman" ? Voice::Woman : name == "partner" ? Voice::Partner : Voice::Narrator;
}

std::vector<Slide> readSlides(Plan& plan, const QJsonValue& video) {
    const Speaker speaker(plan);
    std::vector<Slide> slides;
    for (const QJsonValue entry : video["slides"].toArray()) {
        // The video's title becomes the heading of each of its slides.
        Slide slide{video["title"].toString(), entry["picture"].toString(),
                    entry["caption"].toString()};
        // "spoken" replaces what the voice says without changing the caption. Without it the voice
        // reads the caption, minus the highlighting asterisks.
        const QString spoken = entry["spoken"].toString(QString(slide.caption).remove('*'));
        slide.narration = speaker.line(spoken, voiceNamed(entry["voice"].toString()));
        // The slide's own default of 0.9 stays when "pause" is absent or not a number.
        slide.pauseSeconds = entry["pause"].toDouble(slide.pauseSeconds);
        slides.push_back(slide);
    }
    return slides;
}

/// Plans a lesson's videos and returns its entry in the list that the app downloads.
QString addLesson(Plan& plan, int number, const QJsonDocument& lesson) {
    // These characters have a meaning in names and in the list: an underscore ends the "L1V2"
    // part, commas join names, semicolons separate fields and bars separate lessons. A slash would
    // turn part of a title into a folder.
    static const QRegularExpression separators("[_,;|/]");
    QStringList names;
    for (const QJsonValue entry : lesson["videos"].toArray()) {
        const QString title = entry["title"].toString();
        if (title.contains(separators))
            throw Error("the video title \"" + title + "\" holds one of _ , ; | /");
        // Videos count from 1 within a lesson: the second one of lesson 3, titled "Hello", becomes
        // "L3V2_Hello". The title is filled in last, so a "%1" in it is left alone.
        const QString name = QString("L%1V%2_%3").arg(number).arg(names.size() + 1).arg(title);
        const Video video{readSlides(plan, entry), QColor(lesson["color"].toString())};
        addVideo(plan, lessonFolder + name + ".mp4", video);
        addThumbnail(plan, lessonFolder + "tumb_" + name + ".png", video);
        names << name;
    }
    return QString("%1;%2;{%3")
        .arg(QString::number(number), lesson["title"].toString(), names.join(','));
}

void addLessons(Plan& plan) {
    QStringList list;
    // A lesson's number is its position among the files, so inserting a file ahead of others
    // renumbers those after it and renames their videos.
    for (const QString& file : plan.contentFiles("videos/lessons", "*.json"))
        list << addLesson(plan, int(list.size()) + 1, plan.json(file));
    addTextFile(plan, lessonFolder + "lista.txt", list.join('|'));
}

void addClosingVideos(Plan& plan) {
    // Slides and music are planned once, and each book then gets the same video under its own
    // path.
    const Video video{.slides = readSlides(plan, plan.json("videos/closing.json").object()),
                      .music = addScore(plan, "Musica/stage1"),
                      .confetti = true};
    for (const books::Book& book : books::all())
        addVideo(plan, QString("school/adventure/modulo%1/FinalCompleto.mp4").arg(book.id), video);
}

const Source lessons(addLessons);
const Source closingVideos(addClosingVideos);

} // namespace
} // namespace varnel::media
