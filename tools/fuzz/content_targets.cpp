/*
 * Runs each input, read as UTF-8, through both the lesson parser and the video list parser, and
 * counts it as taken when either finds something. Both formats share one pool, so damage can mix
 * pieces of one into the other.
 */
#include "fuzz/fuzz.h"
#include "lab/lesson/lesson.h"
#include "menu/video/lesson_list.h"

#include <QDir>
#include <QFile>

// Lessons that teachers write, and the list of video lessons that the portal sends.

namespace varnel {
namespace {

bool checkLesson(const QByteArray& input) {
    const QString source = QString::fromUtf8(input);
    const lab::Lesson lesson = lab::parseLesson("PL1", 1, source);
    // A line may report one fault at most; the added 1 stands for a last line without a break.
    expect(lesson.faults.size() <= source.count('\n') + 1, "more faults than lines");
    for (const lab::Page& page : lesson.pages) {
        expect(!lab::kindName(page.kind).isEmpty(), "a page of no kind");
        // The size is tested first, so answers[0] is read only when it exists.
        for (const lab::Item& item : page.items)
            expect(page.kind != lab::PageKind::Choose ||
                       (item.answers.size() == 1 && item.options.contains(item.answers[0])),
                   "a choice without its one answer among the options");
    }
    for (const VideoLesson& video : parseLessonList(source))
        expect(!video.videos.contains(""), "a video without a name");
    return !lesson.pages.isEmpty() || !parseLessonList(source).isEmpty();
}

/// The first lessons of the first book, which hold every kind of page between them.
QByteArrayList lessonFiles() {
    QByteArrayList files{"\n1;One;{a_A,b_B|2;No brace;c_C|3;Short||4;Lição 4;{d_D\r\n"};
    const QDir folder(VARNEL_CONTENT_DIR "/lab/PL1");
    // A lesson that cannot be opened is skipped, which leaves at least the list above as a seed.
    for (int number = 1; number <= 4; ++number)
        if (QFile file(folder.filePath(QString("PL1-Lesson%1.txt").arg(number)));
            file.open(QIODevice::ReadOnly))
            files << file.readAll();
    return files;
}

// Headings carry their own line break, so they start a line wherever they are inserted.
const FuzzTarget
    lessons("lessons", "the Lab's lesson files and the list of video lessons", lessonFiles,
            {"\n== choose: ", "\n== gaps: ", "\n== dialogue: ", "\n== words: ", "\ntopic: ", "\n> ",
             "You: ", " | ", "*", "[", "]", "{", "}", ";", ",", "___", "scroll: keep"},
            checkLesson);

} // namespace
} // namespace varnel
