/*
 * Plays the video lessons against scripted replies: the list of rows with its folding panels, the
 * player's controls, its error screen and the closing video of the adventure. A test loads the
 * scene directly or reaches it through the modules, opens a row, taps a caption and then reads the
 * player's state and frame number. Replies for the list must be set before the scene is loaded,
 * and those for a video before its caption is tapped.
 */
#include "support/menu_journey.h"

#include "platform/video/video_player.h"
#include "progress/store.h"

#include <QImage>

namespace varnel {
namespace {

const QString folder = "/orvovarnelnew/videos/modulo69/";

class VideoLessons : public MenuJourney {
protected:
    void open() {
        app.load("VideoPlayer");
        app.wait(0.1);
    }

    // Taps the row only when the caption is not in sight, because a tap on an open row closes its
    // panel.
    void play(const QString& row, const QString& caption) {
        if (!app.sees("text:" + caption))
            app.tap(row);
        app.wait(0.1);
        app.tap("text:" + caption);
        app.wait(0.5);
    }

    // Looks the player up at each call, so no reference outlives a change of scene. It is
    // dereferenced unchecked: a scene with a player must be loaded.
    static VideoPlayer& video() { return *Component::find<VideoPlayer>(); }
    QImage picture() { return app.draw().copy(300, 100, 680, 460); }
    // Measures downwards from the L0 node; y grows upwards, so a lower node gives a larger drop.
    double dropOf(const QString& name) {
        return Node::find("L0").position().y() - Node::find(name).position().y();
    }
};

TEST_F(VideoLessons, OnePanelOpensUnderItsRow) {
    open();
    app.tap("Lesson1");
    EXPECT_EQ(dropOf("GOP"), 55);
    // Rows stand 58 apart, and the open panel pushes those below it down by another 300, which
    // puts the second row at 358.
    EXPECT_EQ(dropOf("Lesson2"), 58 + 300);

    app.tap("Lesson6");
    app.wait(0.1);
    EXPECT_EQ(dropOf("GOP"), 70 * 5);
    // Lesson 6 stands at 5 * 58 = 290 without the extra 300, which shows that the panel of the
    // first row has closed.
    EXPECT_EQ(dropOf("Lesson6"), 58 * 5);
    EXPECT_FALSE(app.sees("text:Greetings"));
    EXPECT_TRUE(app.sees("text:Asking for directions"));

    app.tap("Lesson6");
    EXPECT_FALSE(Node::find("GOP"));
}

TEST_F(VideoLessons, PlaysPausesStepsAndSeeks) {
    openModules(10);
    app.tap("btVideos");
    app.waitFor("Lesson5");
    play("Lesson5", "What time is it?");
    ASSERT_TRUE(video().isPlaying());
    EXPECT_FALSE(app.sees("Load"));
    EXPECT_EQ(app.text("PlayPausaTxt"), "||");
    const QImage early = picture();
    app.wait(4);
    EXPECT_NE(picture(), early);

    app.tap("btPlayPausa");
    const int paused = video().frame();
    app.wait(1);
    EXPECT_EQ(video().frame(), paused);
    EXPECT_EQ(app.text("PlayPausaTxt"), "Play");

    // While a button is held, the video moves 5 frames for each frame of the app, so ten frames
    // make 50 either way. Letting go starts playback, although the video was paused before.
    for (const auto& [button, step] : {std::pair{"btAvanca", 5}, {"btRecua", -5}}) {
        app.pressAt(app.reach(button));
        const int before = video().frame();
        app.wait(10 * frameSeconds);
        EXPECT_EQ(video().frame(), before + 10 * step);
        app.release();
        EXPECT_TRUE(video().isPlaying());
    }

    // Paused again so that playback does not carry the frame away from the point sought. The tap
    // lands in the middle of the bar, hence half of the frame count.
    app.tap("btPlayPausa");
    app.tap("seekArea");
    EXPECT_NEAR(video().frame(), video().frameCount() / 2.0, 1);
    EXPECT_NEAR(Node::find("barra").scale().x(), 0.5, 0.01);

    app.tap("btFechaVideo");
    app.tap("btVoltar");
    EXPECT_THAT(app.scenes(), ElementsAre("menuLogado", "Modulos"));
}

TEST_F(VideoLessons, AMissingOrCorruptVideoShowsTheErrorAndTheNextOnePlays) {
    open();
    // The second reply arrives with a good status but cannot be played, so the status alone must
    // not decide whether the error is shown.
    for (const HttpReply& bad : {HttpReply::withStatus(404), HttpReply::withStatus(200, "junk")}) {
        wire.reply(folder + "L1V1_Greetings.mp4", bad);
        play("Lesson1", "Greetings");
        EXPECT_TRUE(app.sees("TelaErro"));
        EXPECT_FALSE(app.sees("Load") || app.sees("VideoP"));
        app.tap("btFechaErro");
    }
    play("Lesson1", "Nice to meet you");
    EXPECT_TRUE(video().isPlaying());
}

TEST_F(VideoLessons, AVideoThatNeverStartsIsGivenUpAfterTwentySeconds) {
    open();
    app.tap("Lesson1");
    app.tap("L1V1_Greetings");
    app.waitUntil([] { return video().isPlaying(); });
    // Pausing the player as soon as it reports playing keeps the loading cover up. The checks at
    // 19.5 and 20.5 seconds enclose the limit of twenty.
    video().pause();
    app.wait(19.5);
    EXPECT_TRUE(app.sees("Load"));
    app.wait(1);
    EXPECT_TRUE(app.sees("TelaErro"));
    EXPECT_FALSE(app.sees("Load") || app.sees("VideoP"));
}

TEST_F(VideoLessons, OnlyTheFirstThirtySixLessonsAreLaidOut) {
    QStringList lessons;
    for (int number = 1; number <= 37; ++number)
        lessons << QString("%1;Lesson %1;{L%1V1_Video").arg(number);
    wire.reply(folder + "lista.txt", HttpReply::withStatus(200, lessons.join('|').toUtf8()));
    open();
    EXPECT_EQ(dropOf("Lesson36"), 58 * 35);
    ASSERT_TRUE(Node::find("Lesson37"));
    // The 36th row stands at 58 * 35 = 2030. The 37th exists but is not placed at the 2088 that
    // would come next.
    EXPECT_NE(dropOf("Lesson37"), 58 * 36);
}

TEST_F(VideoLessons, WithoutTheListThereIsTheErrorAndNoRow) {
    // The body is shaped like a valid list entry, so a reader that ignored the status would make a
    // row from it.
    wire.reply(folder + "lista.txt", HttpReply::withStatus(404, "1;Not found;{a_b"));
    open();
    EXPECT_TRUE(app.sees("TelaErro"));
    EXPECT_FALSE(Node::find("Lesson1"));
}

TEST_F(VideoLessons, TheStageChoiceLeadsToTheClosingVideoAfterTheThirdStage) {
    openModules(10, "novato");
    chooseAdventure();
    app.wait(0.5);
    progress::setDone(progress::Property::adventureFaseCompleta, 2);
    // The progress was changed after the choice had opened, so it is opened again to take up the
    // new value.
    app.call("ScriptGeralAdv", "abreTelaSelecionaAdv");
    app.wait(0.5);
    app.tap("miniatura3");
    app.wait(1);
    EXPECT_THAT(app.scenes(), ElementsAre("VideoFinal"));
    EXPECT_TRUE(video().isPlaying());
}

TEST_F(VideoLessons, TheClosingVideoOffersOkAfterFifteenSecondsEvenWhenItIsMissing) {
    for (const auto& [book, isThere] : {std::pair{44, true}, {99, false}}) {
        // The book is set before the scene loads because its number is part of the video's
        // address.
        prefs::setInt("livroEscolhido", book);
        app.load("VideoFinal");
        app.wait(14.8);
        EXPECT_THAT(
            wire.takeRequests(),
            Contains(QString("/orvovarnelnew/adventure/modulo%1/FinalCompleto.mp4").arg(book)));
        EXPECT_EQ(video().isPlaying(), isThere);
        EXPECT_FALSE(app.sees("btOK"));
        // 14.8 and 0.4 seconds lie on both sides of the fifteen after which the button appears,
        // whether or not the video plays.
        app.wait(0.4);
        app.tap("btOK");
        EXPECT_THAT(app.scenes(), ElementsAre("Modulos"));
    }
}

} // namespace
} // namespace varnel
