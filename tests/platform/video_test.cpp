/*
 * Plays a four-second film made by ffmpeg and checks the player against what is drawn on screen.
 * The brightness of each film frame encodes its number, so one drawn pixel tells which frame the
 * decoder delivered. Playback on the test's own clock, seeking, real devices, unreadable files and
 * the movie routine are covered in turn. The fixture must point the media folder at its temporary
 * directory before any test opens a film by its bare name.
 */
#include "support/journey.h"

#include "platform/audio/audio_source.h"
#include "platform/settings.h"
#include "platform/video/movie.h"
#include "platform/video/video_player.h"

#include <QDeadlineTimer>
#include <QImage>

namespace varnel {
namespace {

constexpr int frameCount = 100, greyStep = 2;
/// Of real time: the decoder works beside the frames, and a busy machine may keep it that long.
constexpr int longestDecodeMilliseconds = 5'000;

class Video : public SceneTest {
protected:
    /// Four seconds in which each frame is a lighter grey, so the screen tells which one it shows.
    void SetUp() override {
        Settings changed = settings();
        changed.mediaFolder = media.path();
        useSettings(changed);
        // 25 frames a second for 4 seconds give the 100 frames of frameCount, and the brightest is
        // 99 * 2 = 198, so no two frames share a grey.
        const QString greys =
            QString("color=s=64x36:r=25:d=4,format=gray,geq=lum=N*%1").arg(greyStep);
        ASSERT_EQ(
            QProcess::execute("ffmpeg", {"-v", "error", "-f", "lavfi", "-i", greys, "-pix_fmt",
                                         "yuv420p", "-crf", "1", "-g", "25", "-movflags",
                                         "+faststart", media.filePath("greys.mp4")}),
            0);
        player = app.loadText("Scene { Picture { id: picture; anchors.fill: parent }"
                              " VideoPlayer { screen: picture } AudioSource { loop: true } }")
                     .component<VideoPlayer>();
    }

    // Adding one before the division forgives a grey that came out one too dark: frame 27 is drawn
    // as 54, and both 53 and 54 give 27.
    int frameOnScreen() { return (qGray(app.draw().pixel(640, 360)) + 1) / greyStep; }

    /// The frame on screen once the decoder has had time to bring the one expected.
    int frameOnScreenSoon(int expected) {
        // Seeking finishes in real time, so this loop is bounded by a real clock. When time runs
        // out, the wrong frame is still returned and shows up in the caller's failure message.
        for (QDeadlineTimer patience(longestDecodeMilliseconds);
             frameOnScreen() != expected && !patience.hasExpired();)
            app.frame();
        return frameOnScreen();
    }

    void play(const QString& path) {
        player->setUrl(path);
        player->play();
        app.waitUntil([&] { return player->isPlaying() || player->isOver(); });
    }

    QTemporaryDir media;
    VideoPlayer* player = nullptr;
};

TEST_F(Video, ShowsExactlyTheFrameAskedForEvenAfterTheEnd) {
    play("greys.mp4");
    ASSERT_EQ(player->frameCount(), frameCount);
    // 1.1 seconds at 25 frames a second is 27.5 frames, so frame 27 is showing, half a frame away
    // from either neighbour.
    app.wait(1.1);
    EXPECT_EQ(frameOnScreen(), 27);

    player->pause();
    // Steps forward, jumps back and both ends are mixed; 500 is held at 99 and -5 at 0.
    for (const int frame : {28, 29, 24, 99, 97, 0, 60, 500, 98, -5, 31}) {
        player->setFrame(frame);
        const int expected = std::clamp(frame, 0, frameCount - 1);
        EXPECT_EQ(frameOnScreenSoon(expected), expected);
    }
    player->play();
    // From frame 31 there are 69 frames left, or 2.76 seconds, so the film ends within this wait.
    app.wait(3);
    EXPECT_TRUE(player->isOver());
    EXPECT_EQ(frameOnScreen(), frameCount - 1);
    player->play();
    EXPECT_EQ(frameOnScreen(), 0);
}

TEST_F(Video, OnARealDeviceItKeepsItsOwnTime) {
    play("greys.mp4"); // Opened first, so that it does not look for a speaker.
    player->pause();
    Settings real = settings();
    real.usesRealDevices = true;
    useSettings(real);
    const auto runUntil = [&](auto condition) {
        for (QDeadlineTimer patience(20'000); !condition() && !patience.hasExpired();)
            app.frame();
    };
    player->play();
    runUntil([&] { return player->frame() >= 3; });
    player->pause();
    // Real time may have run past frame 3 before the pause, so the picture is compared with the
    // player's own count.
    EXPECT_EQ(frameOnScreen(), player->frame());

    player->setFrame(94);
    player->play();
    runUntil([&] { return player->isOver(); });
    EXPECT_TRUE(player->isPrepared());
    EXPECT_EQ(frameOnScreen(), frameCount - 1);
}

TEST_F(Video, AMissingEmptyOrCorruptFileFailsOnce) {
    QFile(media.filePath("empty.mp4")).open(QFile::WriteOnly);
    if (QFile text(media.filePath("text.mp4")); text.open(QFile::WriteOnly))
        text.write(QByteArray("no video").repeated(500));
    int failures = 0;
    QObject::connect(player, &VideoPlayer::failed, [&] { ++failures; });
    for (const char* path : {"missing.mp4", "empty.mp4", "text.mp4"}) {
        play(path);
        app.wait(0.5);
        // The counter goes back to zero for the next file; the half second before it leaves room
        // for a wrong second signal to be counted.
        EXPECT_EQ(std::exchange(failures, 0), 1) << path;
    }
}

TEST_F(Video, AMovieEndsByItselfOrAtATapAndSilencesTheMusicMeanwhile) {
    const AudioSource& music = *Component::find<AudioSource>();
    RoutineHandle movie = player->start(playMovie("greys.mp4"));
    app.wait(0.5);
    app.tapAt({640, 360});
    // The tap at half a second must not stop the movie: 3.5 of its 4 seconds have passed here, and
    // the next wait takes it past the end. The second movie does stop at a tap, made after 1.5
    // seconds.
    app.wait(3);
    EXPECT_TRUE(movie.isRunning() && music.isMuted());
    app.wait(1);
    EXPECT_FALSE(movie.isRunning() || music.isMuted() || app.sees("Movie"));

    movie = player->start(playMovie("greys.mp4"));
    app.wait(1.5);
    app.tapAt({640, 360});
    app.frame();
    EXPECT_FALSE(movie.isRunning());

    movie = player->start(playMovie("missing.mp4"));
    app.wait(0.1);
    EXPECT_FALSE(movie.isRunning());
}

} // namespace
} // namespace varnel
