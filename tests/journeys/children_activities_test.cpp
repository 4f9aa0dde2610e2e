/*
 * Plays the children's picture and spelling activities as a child would, finding the right answer
 * from the clip just heard. A test opens a book's map, launches an activity from its marker, plays
 * it with a chosen number of mistakes, and then checks score, tick, reward and album. Results live
 * in preferences whose keys include the book, so progress is checked both on screen and in
 * storage. The last tests open the activity scenes directly, without the map.
 */
#include "support/map_journey.h"

#include "app/language.h"
#include "worlds/map/library.h"

namespace varnel {
namespace {

class ChildrensActivities : public MapJourney {
protected:
    void launch(const QString& marker) {
        app.tap(marker);
        app.tap("playActivity");
        app.frame();
    }

    /// The word that the activity asks for next, known as the child knows it: by its sound.
    QString listen(const QString& game) {
        app.waitUntil([&] { return app.get(game, "isAsking").toBool(); });
        return app.sounds().last().section('/', -1).replace('_', ' ');
    }

    // Taps the first matching node that is not the right answer and stops there, since the tap may
    // change the nodes. Without a match it does nothing.
    void tapOtherThan(const QString& prefix, const QString& right) {
        for (const Driver::Seen& seen : app.nodes())
            if (seen.name.startsWith(prefix) && seen.name != prefix + right)
                return app.tap(seen.name);
    }

    // A wrong tap comes before the right one in the first rounds, and such a round scores nothing.
    // Four mistakes in ten rounds therefore give "6 / 10".
    void playPictures(int mistakes) {
        for (int round = 0; round < 10; ++round) {
            const QString word = listen("PictureGame");
            if (round < mistakes)
                tapOtherThan("picture_", word);
            app.tap("picture_" + word);
        }
        app.waitFor("result");
    }

    void playSpelling(int mistakes) {
        for (int round = 0; round < children::topScore; ++round) {
            const QString word = listen("SpellingGame");
            // The mistake falls on the first letter only. The whole word is still spelled
            // afterwards, so the round ends but earns no point.
            if (round < mistakes)
                tapOtherThan("tile_", word.left(1));
            for (const QChar letter : word)
                app.tap(QString("tile_") + letter);
        }
        app.waitFor("result");
    }

    bool isTicked(const QString& marker) { return Node::find(marker).child("Check").isActive(); }
};

TEST_F(ChildrensActivities, APassGivesItsTickAndItsRewardAndTheChildWalksOn) {
    openMap(48);
    launch("CHALLENGE_1");
    EXPECT_THAT(app.scenes(), ElementsAre("menuLogado", "CHALLENGE_48_1"));
    const Vec2 standing = character();
    playPictures(4);
    EXPECT_EQ(app.text("score"), "6 / 10");
    // Six is not enough, so there is no reward, tick or stored bonus. Seven, reached with three
    // mistakes below, is a pass.
    EXPECT_FALSE(app.sees("getReward") || isTicked("CHALLENGE_1") || prefs::has("GG_zq2"));

    app.tap("playAgain");
    playPictures(3);
    app.wait(1);
    EXPECT_TRUE(isTicked("CHALLENGE_1"));
    app.tap("playAgain");
    playPictures(5);
    EXPECT_EQ(prefs::getInt(key("CHALLENGE_Comp1", 48)), 7) << "the best score stays";
    app.tap("backToMap");
    app.wait(1);
    EXPECT_EQ(character(), standing);

    app.tap("openAlbum");
    app.tap("recompensa1");
    // Either of two clips may be played, so the pattern accepts both endings.
    EXPECT_THAT(app.sounds().last().toStdString(),
                testing::MatchesRegex("Audio/Score2/fun_zq2_recompensa_1_[01]"));
    EXPECT_FALSE(prefs::has(key("recompensa1_zq2", 48))) << "not before the clip ends";
    app.wait(4);
    EXPECT_EQ(prefs::getString(key("recompensa1_zq2", 48)), "1");
    EXPECT_LT(app.areaOf("recompensa1").center().x(), 640);
    EXPECT_FALSE(app.sees("recompensa2"));
    app.tap("closeAlbum");
    app.wait(1);

    // The ground is tapped beyond the stream, and the walk has to end near -20.15 instead of at
    // the target.
    tapGround({-16, 1.5});
    app.wait(4);
    EXPECT_NEAR(character().x(), -20.15, 0.2) << "it walks, and the stream stops it again";
}

TEST_F(ChildrensActivities, ADictationLeadsToItsBooksAlbumAndTheBonusToTheFirst) {
    for (const children::AlbumNames& album : children::albums) {
        SCOPED_TRACE(album.book);
        prefs::setInt(key("atual", album.book), 5);
        openMap(album.book);
        launch("DICTATION_12");
        // Two mistakes leave a score of 8, which earns the reward.
        playSpelling(2);
        EXPECT_EQ(prefs::getInt(key("DICTATION_Comp12", album.book)), 8);
        app.tap("getReward");
        EXPECT_THAT(app.scenes(), ElementsAre("menuLogado", album.scene));
        EXPECT_EQ(prefs::getString("CenaChamada"), album.scene);
        app.tap("recompensa12");
        app.wait(5);
        EXPECT_EQ(prefs::getString(key(album.earnedSuffix(12), album.book)), "12");
        // The position is taken while the button exists, because the second tap must land on the
        // same spot after the album has begun to close.
        const QPointF back = app.reach("closeAlbum");
        app.tapAt(back);
        app.wait(0.2);
        app.tapAt(back);
        app.wait(0.5);
        EXPECT_TRUE(app.sees("Adventure")) << "a double tap closes only the album";
        leaveMap();
    }
}

TEST_F(ChildrensActivities, TheAlbumButtonOffersNoRewardThatAnotherChildWon) {
    // The bonus names reward 9, but this child has no score for it. Dictation 3 does have a
    // passing score, so its reward shows, though it cannot be pressed yet.
    prefs::setInt("GG", 9);
    prefs::setInt(key("DICTATION_Comp3"), 7);
    openMap();
    app.tap("openAlbum");
    EXPECT_FALSE(app.sees("recompensa9"));
    EXPECT_TRUE(app.sees("recompensa3")) << "the marker has put it into the first album";
    EXPECT_FALSE(Button(app.node("recompensa3")).isInteractable());
}

TEST_F(ChildrensActivities, AllSeventyTwoOpenWithTheirOwnWordsAndClose) {
    DLgs::SetaIdioma(DLgs::ESPANHOL);
    openMap();
    for (const int book : children::bookIds) {
        for (const children::ActivityId& id : children::activitiesOf(book)) {
            SCOPED_TRACE(id.sceneName().toStdString());
            children::openScene(id.sceneName());
            app.frame();
            // The pointer is used unchecked, so each listed id must lead to an activity of its
            // book.
            const children::Activity& activity = *children::book(book).activity(id.kind, id.number);
            EXPECT_TRUE(app.sees("text:" + activity.title[DLgs::ESPANHOL]));

            // The clip names are reduced exactly as listen() does it, otherwise the two could not
            // be compared.
            QStringList clips;
            for (const children::Word& word : activity.words)
                clips << children::clipOf(word.text).section('/', -1).replace('_', ' ');
            const bool isChallenge = id.kind == children::Kind::challenge;
            EXPECT_THAT(clips, Contains(listen(isChallenge ? "PictureGame" : "SpellingGame")));
            app.tap("closeActivity");
            // Stops the test at once, as a scene left open would spoil the rounds that follow.
            ASSERT_THAT(app.scenes(), ElementsAre("menuLogado"));
        }
    }
}

TEST_F(ChildrensActivities, TheGlueSetsTheBonusAndLeavesTheScenesOfSomeBooksOpen) {
    app.loadText("Item { SetaBonus8 {} TiraEleMesmo {} FecharZQ3 {} }");
    app.frame();
    children::openScene("DICTATION_48_SCORE");
    app.frame();
    EXPECT_TRUE(Button(app.node("recompensa8")).isInteractable());

    // For book 69 the first call leaves both scenes open, and the second call then closes one of
    // them.
    prefs::setInt("livroEscolhido", 69);
    app.call("tiraEleMesmo", "cenaSeFecha");
    EXPECT_THAT(app.scenes(), SizeIs(2));
    app.call("fecharZQ3", "fechar");
    EXPECT_THAT(app.scenes(), SizeIs(1));
}

} // namespace
} // namespace varnel
