/*
 * Plays the audio player through its visible nodes, against a wire that stands in for the school's
 * server. Opening the player downloads the book's folders and tracks when needed, and records
 * success under "baixado47"; the tests then compare the stored files, the requests sent and the
 * sounds played. The preferences, the wire's replies and the file store are shared state, so a
 * test sets them before it calls open(). Going back until the scene closes lets the same test open
 * the player again.
 */
#include "support/menu_journey.h"

#include "menu/player/player.h"
#include "platform/audio/sound_check.h"
#include "platform/storage/files.h"

#include <QDirIterator>

namespace varnel {
namespace {

const QString pets = "1 - Pets.mp3", words = "2 - Words with A.mp3";
const QString spelling = "3 - Listen and spell.mp3";
const QString noInternet = "Para executar pela primeira vez é necessário que haja internet.";
const QString failedFile = "Falha ao baixar conteúdo, verifique sua internet e tente novamente.";

// Reads a genuine track to serve as a valid reply and as the expected content. It yields empty
// bytes if the file cannot be opened.
QByteArray aTrack() {
    QFile file(resources::mediaFile("school/sounds/modulo47/Lesson 1/" + pets));
    return file.open(QFile::ReadOnly) ? file.readAll() : QByteArray();
}

class AudioPlayer : public MenuJourney {
protected:
    // The player takes its book from this preference, so it must be set before open(). Paths under
    // modulo47 in the tests depend on it.
    void SetUp() override { prefs::setInt("livroEscolhido", 47); }

    // Returns once either the button of the download screen or the folder panel shows. After a
    // fresh download the caller still has to tap "OK"; with the files already there the folders
    // come up directly.
    void open() {
        app.add("player");
        app.waitUntil([&] { return app.sees("Botao") || app.sees("PainelPastas"); });
    }

    /// Every file below the folder, by its relative path.
    static QMap<QString, QByteArray> contentsOf(const QString& folder) {
        // The map sorts by path, so two folders compare equal whatever order the iterator visits
        // their files in. A file that cannot be opened is left out.
        QMap<QString, QByteArray> contents;
        for (QDirIterator files(folder, QDir::Files, QDirIterator::Subdirectories);
             files.hasNext();)
            if (QFile file(files.next()); file.open(QFile::ReadOnly))
                contents[QDir(folder).relativeFilePath(file.fileName())] = file.readAll();
        return contents;
    }

    // Drags from the middle of the slider to a share of its width, 0 being the left edge and 1 the
    // right, at constant height.
    void slideTo(double share) {
        const QRectF slider = app.areaOf("SliderTempo");
        app.dragBetween(slider.center(),
                        {slider.left() + slider.width() * share, slider.center().y()});
    }

    double position() { return Slider(app.node("SliderTempo")).value(); }

    // Expects the folder list on screen and leaves with the player closed. It runs once after a
    // download and once offline, so it must not rely on the network.
    void listenToTheFirstLesson() {
        // Folders are ordered by number: plain text order would put "Lesson 10" before "Lesson 9".
        EXPECT_LT(app.areaOf("text:Lesson 9").y(), app.areaOf("text:Lesson 10").y());
        app.tap("text:Lesson 1");
        app.tap("text:" + pets);
        // Half a second past the expected "00:02" keeps the check away from the moment at which
        // the display changes.
        app.wait(2.5);
        EXPECT_EQ(app.text("TextoLivro"), "Tamble 1");
        EXPECT_EQ(app.text("textoTempo0"), "00:02");
        EXPECT_THAT(app.sounds(),
                    Contains(testing::Truly([](auto& s) { return s.endsWith(pets); })));

        app.tap("btPlay");
        const double pausedAt = position();
        app.wait(1);
        EXPECT_EQ(position(), pausedAt);
        EXPECT_FALSE(app.sees("Animador"));
        // Moving the slider also ends the pause: one second later the position is three quarters
        // of the length plus one. A track of 20 seconds would stand at about 16.
        slideTo(0.75);
        const double length = app.node("SliderTempo").get("to").toDouble();
        app.wait(1);
        EXPECT_NEAR(position(), length * 0.75 + 1, 0.5);

        // Both ends wrap round: back from the first track gives the third, and forward from there
        // gives the first again.
        for (const auto& [button, track] :
             {std::pair{"btAnterior", spelling}, {"btProxima", pets}}) {
            app.tap(button);
            app.frame();
            EXPECT_EQ(app.text("TextoAudio"), track);
        }
        // The first track is playing from its start, so waiting for its whole length carries the
        // player on to the second.
        app.wait(length);
        EXPECT_EQ(app.text("TextoAudio"), words);

        // With repeat on, reaching the end starts the same track over, which the clock at "00:01"
        // shows.
        app.tap("btRep");
        slideTo(1);
        app.wait(1.5);
        EXPECT_EQ(app.text("TextoAudio"), words);
        EXPECT_EQ(app.text("textoTempo0"), "00:01");

        // Going back climbs one level at a time, from the track to its folder's list and then to
        // the folders. One more step closes the scene.
        for (const char* shown : {"text:1 - Pets.mp3", "text:Lesson 2"}) {
            app.tap("btVoltar");
            EXPECT_TRUE(app.sees(shown));
        }
        app.tap("btVoltar");
        EXPECT_THAT(app.scenes(), Not(Contains("player")));
    }
};

TEST_F(AudioPlayer, DownloadsOnceAndThenPlaysOffline) {
    open();
    EXPECT_EQ(Image(app.node("imgBarra")).fillAmount(), 1);
    app.tap("text:OK");
    listenToTheFirstLesson();

    app.restart();
    wire.setOffline(true);
    // Drops what the download has sent, so that the last check covers the offline session alone.
    wire.takeRequests();
    open();
    listenToTheFirstLesson();
    EXPECT_THAT(wire.takeRequests(), IsEmpty());
}

TEST_F(AudioPlayer, OpensOverTheModuleChoiceAndReturnsToIt) {
    openModules(41);
    app.tap("btAudio");
    app.waitFor("Botao");
    app.tap("text:OK");
    app.tap("text:Unit 6");
    app.tap("text:2 - Listen and repeat.mp3");
    app.wait(0.1);
    EXPECT_TRUE(app.sees("Animador"));
    // Book 41 leaves this label empty, whereas book 47 fills it.
    EXPECT_EQ(app.text("TextoLivro"), "");
    for (int i = 0; i < 3; ++i)
        app.tap("btVoltar");
    EXPECT_THAT(app.scenes(), ElementsAre("menuLogado", "Modulos"));
}

TEST_F(AudioPlayer, NamesItselfInTheInterfacesLanguageAndAFolderByItsName) {
    for (const auto& [language, name] : {std::pair{0, "Áudios"}, {1, "Audio"}, {2, "Audios"}}) {
        prefs::setInt("Quintaro_idiomaSel", language);
        open();
        // Only the first round downloads. Later rounds find the files and skip the button.
        if (app.sees("Botao"))
            app.tap("text:OK");
        EXPECT_TRUE(app.sees(QString("text:") + name)) << name;
        app.tap("text:Lesson 1");
        EXPECT_TRUE(app.sees("text:" + pets));
        EXPECT_FALSE(app.sees(QString("text:") + name)) << "The title names the folder";
        app.tap("btVoltar");
        app.tap("btVoltar");
    }
}

TEST_F(AudioPlayer, ATrackThatIsStillLoadingGivesWayToTheNextOrToTheList) {
    open();
    app.tap("text:OK");
    app.tap("text:Lesson 1");
    player& controller = *Component::find<player>();
    app.sounds();

    // No frame runs between these two calls, so the first track is still loading when the second
    // is asked for. Only the second may be heard.
    controller.CarregaAudios(pets);
    controller.Proxima(true);
    app.wait(0.1);
    EXPECT_THAT(app.sounds(),
                ElementsAre(testing::Truly([](auto& s) { return s.endsWith(words); })));
    EXPECT_FALSE(app.sees("loadingSign"));

    // Leaving in the middle of a load must drop the track, or it would start playing over the
    // list.
    controller.Proxima(true);
    controller.Volta();
    app.wait(0.1);
    EXPECT_THAT(app.sounds(), IsEmpty());
}

TEST_F(AudioPlayer, ABrokenDownloadResumesWithTheMissingFilesOnly) {
    const auto atSchool = contentsOf(resources::mediaFile("school/sounds/modulo47"));
    wire.fail("/orvovarnelnew/sounds/modulo47/Lesson 7/" + spelling);
    open();
    EXPECT_EQ(app.text("TxtErro"),
              "Falha ao baixar conteúdo, verifique sua internet e tente novamente.");
    EXPECT_FALSE(prefs::has("baixado47"));
    // Some files but not all must have arrived; otherwise the count of resumed requests below
    // would prove nothing.
    const auto kept = contentsOf(files::absolutePath("modulo47")).size();
    EXPECT_TRUE(kept > 0 && kept < atSchool.size()) << kept;
    app.tap("btVoltar");

    wire.restore();
    wire.takeRequests();
    open();
    // Requests for folder lists are filtered out. With 30 tracks and 12 kept, 18 may be asked for.
    EXPECT_THAT(wire.takeRequests().filter(".mp3"), SizeIs(atSchool.size() - kept));
    EXPECT_TRUE(contentsOf(files::absolutePath("modulo47")) == atSchool);
    EXPECT_EQ(prefs::getInt("baixado47"), 1);
}

TEST_F(AudioPlayer, NamesFromTheSchoolStayOneSegmentOfThePathAndOfTheAddress) {
    const QString odd = "a&b #1?%";
    // Split at "*", the entries that climb, contain a separator or are empty are dropped, and only
    // the odd name remains. The same reply serves as folder list and as track list, hence a file
    // named like its folder.
    wire.answer("pega_pasta", "../x*..*.**..\\y*" + odd);
    // The wire tells requests apart by what comes before the first "&".
    wire.reply("/orvovarnelnew/sounds/modulo47/a", HttpReply::withStatus(200, aTrack()));
    open();
    EXPECT_EQ(app.text("Botao"), "OK");
    EXPECT_THAT(files::foldersIn({}), ElementsAre("modulo47"));
    EXPECT_THAT(contentsOf(files::absolutePath("modulo47")).keys(), ElementsAre(odd + '/' + odd));
    ASSERT_THAT(wire.sent(), SizeIs(3));
    // Unescaped, "&" would start another parameter and "#" would cut the address short.
    EXPECT_TRUE(wire.sent()[1].address.endsWith("/modulo47/a%26b%20%231%3F%25&dir=N"));
    EXPECT_TRUE(wire.sent()[2].address.endsWith("/a%26b%20%231%3F%25/a%26b%20%231%3F%25"));

    app.tap("Botao");
    app.tap("text:" + odd);
    app.tap("ListaScroll");
    app.wait(0.5);
    EXPECT_EQ(app.text("TextoAudio"), odd);
}

TEST_F(AudioPlayer, ASingleFolderEndsWithTheBarFull) {
    wire.answer("pega_pasta", "Only");
    wire.reply("/orvovarnelnew/sounds/modulo47/Only/Only", HttpReply::withStatus(200, aTrack()));
    open();
    EXPECT_EQ(app.text("Botao"), "OK");
    EXPECT_EQ(Image(app.node("imgBarra")).fillAmount(), 1);
}

TEST_F(AudioPlayer, AListThatNamesNoTrackIsAFailedDownload) {
    // None of these lists holds a usable name, so each must end in the error rather than in an
    // empty player.
    for (const QString folders : {"", "*", "..*.", "a/b*..\\c*"}) {
        wire.answer("pega_pasta", folders);
        open();
        EXPECT_EQ(app.text("TxtErro"), noInternet) << folders.toStdString();
        app.tap("btVoltar");
    }
    wire.restore();
    // Holding the replies allows the folder list to be genuine while the first track list comes
    // back without a name.
    wire.hold("pega_pasta");
    app.add("player");
    app.wait(0.2);
    wire.letGo(); // The book's folders, from the school
    app.wait(0.1);
    wire.answerHeld(0, "*");
    app.wait(0.1);
    EXPECT_EQ(app.text("TxtErro"), noInternet) << "A folder without tracks";
    EXPECT_FALSE(prefs::has("baixado47"));
    EXPECT_THAT(files::foldersIn({}), IsEmpty());
}

TEST_F(AudioPlayer, AFileThatIsNoSoundIsNeitherKeptNorCounted) {
    const QString first = "modulo47/Lesson 1/" + pets;
    // The length is given because the last byte is zero, and a plain C string would stop before
    // it.
    const QByteArray bare("\xFF\xFB\x90\x00", 4);
    for (const QByteArray& bad : {QByteArray(), QByteArray("x"),
                                  QByteArray("<html><body>Server busy</body></html>"), bare}) {
        wire.reply("/orvovarnelnew/sounds/" + first, HttpReply::withStatus(200, bad));
        open();
        EXPECT_EQ(app.text("TxtErro"), failedFile) << bad.toStdString();
        EXPECT_FALSE(files::exists(first));
        app.tap("btVoltar");
    }
    EXPECT_FALSE(prefs::has("baixado47"));

    // What an earlier download left damaged is fetched again.
    const QString third = "modulo47/Lesson 1/" + spelling;
    files::write(first, {});
    // Long enough to pass for a track by size, so only a look at the content can reject it.
    files::write(third, bare + QByteArray(4000, 'x'));
    wire.restore();
    open();
    EXPECT_EQ(app.text("Botao"), "OK");
    EXPECT_TRUE(files::read(first) == aTrack());
    EXPECT_TRUE(holdsSound(files::read(third).value_or(QByteArray())));
    EXPECT_EQ(prefs::getInt("baixado47"), 1);
}

TEST_F(AudioPlayer, ATrackDamagedAfterTheDownloadIsFetchedAtTheNextOpening) {
    open();
    app.tap("text:OK");
    const QString first = "modulo47/Lesson 1/" + pets;
    files::write(first, "damaged");
    app.tap("text:Lesson 1");
    app.tap("text:" + pets);
    // Failing to play the damaged file withdraws the download mark, which makes the next opening
    // check the files again and fetch just this one.
    app.wait(1);
    EXPECT_FALSE(prefs::has("baixado47"));
    for (int screen = 0; screen < 3; ++screen)
        app.tap("btVoltar");

    wire.takeRequests();
    open();
    EXPECT_EQ(app.text("Botao"), "OK");
    EXPECT_THAT(wire.takeRequests().filter(".mp3"), SizeIs(1));
    EXPECT_TRUE(files::read(first) == aTrack());
    EXPECT_EQ(prefs::getInt("baixado47"), 1);
}

TEST_F(AudioPlayer, SaysWhyItCannotDownload) {
    // A plain file holding the folder's name stops the folder from being created.
    files::write("modulo47", "A file where the folder belongs.");
    open();
    EXPECT_EQ(app.text("TxtErro"),
              "Falha ao baixar conteúdo, verifique se seu dospositivo tem espaço disponível.");
    app.tap("btVoltar");

    // The blocking file is still in place, so the missing connection has to be reported ahead of
    // the storage problem.
    wire.setOffline(true);
    open();
    EXPECT_EQ(app.text("TxtErro"),
              "Para executar pela primeira vez é necessário que haja internet.");
    app.tap("text:Voltar");
    EXPECT_THAT(app.scenes(), ElementsAre("menuLogado"));
}

} // namespace
} // namespace varnel
