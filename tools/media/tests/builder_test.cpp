/*
 * Builds small plans in a temporary project and checks the tally and the files that result. The
 * fixture's run() makes a fresh Plan over the same folder each time, so consecutive calls within a
 * test behave like separate builds of a project that has changed in between. The voice tests
 * follow a clip into the track that uses it, and the score tests call synthesize() directly,
 * without a project.
 */
#include "media/core/builder.h"
#include "media/core/files.h"
#include "media/core/plain_files.h"
#include "media/core/score.h"
#include "media/core/speech.h"
#include "media/core/track.h"

#include <QTemporaryDir>

#include <gmock/gmock.h>

#include <sstream>

namespace varnel::media {
namespace {

class MediaBuilder : public testing::Test {
protected:
    using Planner = std::function<void(Plan&)>;

    MediaBuilder() { put("content/respellings.tsv", "we're\tweer\nMs.\tMiz\n"); }

    void put(const QString& path, const QByteArray& bytes) {
        QDir().mkpath(QFileInfo(project.filePath(path)).path());
        writeFile(project.filePath(path), bytes);
    }

    QString made(const QString& path) const { return project.filePath(mediaFolder + '/' + path); }

    // No prefixes means that everything planned is built. The progress text is collected and
    // dropped.
    Tally run(const Planner& planner, const QStringList& prefixes = {}) {
        Plan plan(project.path(), project.filePath(mediaFolder));
        planner(plan);
        std::ostringstream progress;
        return build(plan, prefixes, progress);
    }

    // Plans three files: a text, a copy that needs it and one that depends on neither. The text is
    // captured by value because the planner outlives this call.
    static Planner textAndItsCopy(const QString& text) {
        return [text](Plan& plan) {
            addCopy(plan, "b/copy.txt", addTextFile(plan, "a/text.txt", text));
            addTextFile(plan, "c/other.txt", "other");
        };
    }

    QTemporaryDir project;
    QString mediaFolder = "media";
};

TEST_F(MediaBuilder, MakesOnlyWhatChangedEvenAfterTheFolderMoves) {
    EXPECT_EQ(run(textAndItsCopy("one")).made, 3);
    ASSERT_TRUE(QDir(project.path()).rename("media", "moved"));
    mediaFolder = "moved";
    // Nothing is made again, so the record of what is up to date must not depend on the folder's
    // name.
    EXPECT_EQ(run(textAndItsCopy("one")).made, 0);

    // The new text changes a/text.txt and thereby its copy, while c/other.txt stays: 2.
    EXPECT_EQ(run(textAndItsCopy("two")).made, 2);
    EXPECT_EQ(readFile(made("b/copy.txt")), "two");
    // A missing file is made again although its recipe is unchanged.
    QFile::remove(made("c/other.txt"));
    EXPECT_EQ(run(textAndItsCopy("two")).made, 1);
}

TEST_F(MediaBuilder, APrefixMakesItsFilesAndWhatTheyNeed) {
    // The prefix matches b/copy.txt alone, and a/text.txt is made because the copy needs it.
    EXPECT_EQ(run(textAndItsCopy("one"), {"b/"}).made, 2);
    EXPECT_FALSE(QFile::exists(made("c/other.txt")));
}

TEST_F(MediaBuilder, RemovesOnlyWhatItMadeAndNoLongerPlans) {
    run(textAndItsCopy("one"));
    put("media/a/by hand.txt", "kept");
    // The two are a/text.txt and b/copy.txt. Folder b is then empty and must go as well, while a
    // stays because of the file put there by hand.
    EXPECT_EQ(run([](Plan& plan) { addTextFile(plan, "c/other.txt", "other"); }).removed, 2);
    EXPECT_FALSE(QFile::exists(made("b")));
    EXPECT_TRUE(QFile::exists(made("a/by hand.txt")));
}

TEST_F(MediaBuilder, AFailedJobLeavesNoHalfFileAndStopsWhatNeedsIt) {
    const Tally tally = run([](Plan& plan) {
        const auto breakOff = [](const QString& file) {
            writeFile(file, "half");
            // The command "false" exits with a failure, so the job breaks off after it has already
            // written to its file.
            runTool("false", {});
        };
        addCopy(plan, "copy.txt", plan.add({"broken.txt", {"broken"}, breakOff}));
    });
    // The copy counts as failed too, although its own job is not at fault.
    EXPECT_EQ(tally.failed, 2);
    EXPECT_THAT(QDir(made("")).entryList(QDir::Files), testing::IsEmpty());
}

TEST_F(MediaBuilder, ARecordingReplacesTheVoiceInTheClipAndInItsTrack) {
    const auto clipAndTrack = [](Plan& plan) {
        addTrack(plan, "track.mp3", {{Speaker(plan).clip("Sons/hi.mp3", "Hi."), 1, true}});
    };
    ASSERT_EQ(run(clipAndTrack).made, 2);
    // Keeps the spoken clip clearly shorter than the 4-second recording below, so that the last
    // check can tell them apart.
    EXPECT_LT(readSound(made("Sons/hi.mp3")).seconds(), 2);

    QDir(project.path()).mkpath("content/recordings/Sons");
    writeSound(synthesize("tempo 60\npart flute 1\nA4:4"),
               project.filePath("content/recordings/Sons/hi.wav"));
    ASSERT_EQ(run(clipAndTrack).made, 2);
    // Four beats at tempo 60 last 4 seconds; the repeat adds the same length again and the pause 1
    // second, 9 in all.
    EXPECT_NEAR(readSound(made("track.mp3")).seconds(), 4 + 4 + 1, 0.5);
}

TEST_F(MediaBuilder, RespellsWholeWordsOnly) {
    Plan plan(project.path(), made(""));
    // "We're" is matched despite its capital, whereas the "ms." that ends "teams." is left alone
    // because it is not a whole word.
    EXPECT_EQ(Speaker(plan).respelled("We're in teams. Ms. Lee").toStdString(),
              "weer in teams. Miz Lee");
}

TEST(Score, NotesAreInTuneAndALoopHasItsExactLength) {
    const Sound sound = synthesize("tempo 60\nloop\npart blip 1\nA4:1");
    int cycles = 0;
    // Counts upward zero crossings in the middle half second, away from the note's start and end.
    // A4 is 440 Hz, so 220 are due, give or take one at the edges.
    for (int i = sound.rate / 4; i < sound.rate * 3 / 4; ++i)
        cycles += sound.samples[i - 1] < 0 && sound.samples[i] >= 0;
    EXPECT_NEAR(cycles, 220, 1);
    EXPECT_EQ(sound.seconds(), 1);
}

TEST(Score, MistakesAreRefused) {
    // In order: no score at all, a note outside a part, an unknown instrument, an unknown note, a
    // length of zero, a bar that is too short, and looped parts of unequal length.
    for (const char* score : {"", "C4", "part kazoo 1\nC4", "part bell 1\nH4", "part bell 1\nC4:0",
                              "part bell 1\nC4:3 |", "loop\npart bell 1\nC4:4\npart bass 1\nC3:3"})
        EXPECT_THROW(synthesize(score), Error) << score;
}

} // namespace
} // namespace varnel::media
