// The reference sounds and pictures of the Lab's lessons, and its built-in effects.

#include "lab/lesson/names.h"
#include "media/core/files.h"
#include "media/core/picture.h"
#include "media/core/plain_files.h"
#include "media/core/score.h"
#include "media/core/source.h"
#include "media/core/speech.h"

namespace varnel::media {
namespace {

constexpr int pictureSidePixels = 256;

// A drawing is rendered from its SVG file and anything else is treated as emoji; both end up in
// the same folder with the same side length.
void addPicture(Plan& plan, const QString& picture) {
    const QString path = QString("school/") + lab::pictureFolder + lab::pictureFile(picture);
    if (lab::isDrawing(picture))
        addDrawing(plan, path, "art/lab/pictures/" + picture + ".svg",
                   {pictureSidePixels, pictureSidePixels});
    else
        addEmojiPicture(plan, path, picture, pictureSidePixels);
}

void addLesson(Plan& plan, const Speaker& speaker, const QString& book, const QString& file) {
    // The number comes from the file name: "Lesson12.txt" gives 12. A name without a number after
    // "Lesson" gives 0, because toInt() returns 0 on failure.
    const int number = QFileInfo(file).baseName().section("Lesson", -1).toInt();
    const lab::Lesson lesson = lab::parseLesson(book, number, plan.text(file));
    // Refuses the lesson before any of its sounds or pictures are planned, and names the file with
    // its first fault.
    if (!lesson.faults.isEmpty())
        throw Error(file + ": " + lesson.faults.first());

    const auto sounds = lab::soundsOf(lesson);
    // The key names the file and the value holds the words to be spoken.
    for (const auto& [name, words] : sounds.asKeyValueRange())
        speaker.clip(QString("school/") + lab::soundFolder + name + ".mp3", words);
    for (const QString& picture : lab::picturesOf(lesson))
        addPicture(plan, picture);
}

/// The Lab has names of its own for three of the common effects.
void addEffects(Plan& plan) {
    // addCopy takes the Media that addScore returns, so the score itself is planned too and the
    // effect exists under both names.
    addCopy(plan, "Sons/bipGravarAudio.wav", addScore(plan, "Efeitos/record"));
    addCopy(plan, "chave.wav", addScore(plan, "Efeitos/pop"));
    addCopy(plan, "transicao_lab.wav", addScore(plan, "Efeitos/whoosh"));
}

void addLab(Plan& plan) {
    addEffects(plan);
    const Speaker speaker(plan);
    const QDir books(plan.projectFile("content/lab"));
    // The folder names are the book names handed to the parser. Without NoDotAndDotDot, "." and
    // ".." would be read as books too.
    for (const QString& book : books.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        for (const QString& file : plan.contentFiles("lab/" + book, "*.txt"))
            addLesson(plan, speaker, book, file);
}

const Source source(addLab);

} // namespace
} // namespace varnel::media
