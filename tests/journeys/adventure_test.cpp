/*
 * Plays stages of the Adventure with recorded jumps in place of a pupil's hand, and compares the
 * game's rules with what the screen shows and what reaches the school. A run goes on until a gate,
 * a panel or a game over halts it, so the tests take turns between running and tapping their way
 * on. The activities at the gates are scenes of their own, and leaving one has to lead back to the
 * stage. Requests are taken from `wire` along the way, so a check covers the stretch since they
 * were last taken.
 */
#include "driver/recorded_run.h"
#include "progress/keys.h"
#include "progress/store.h"
#include "shared/sound_switch.h"
#include "support/activity_play.h"
#include "support/menu_journey.h"
#include "worlds/adventure/script_geral_adv.h"

#include <QRegularExpression>

namespace varnel {
namespace {

using progress::Property;
using testing::HasSubstr;
using testing::UnorderedElementsAre;

class Adventure : public MenuJourney {
protected:
    void enter() {
        openModules(10, "novato");
        wire.takeRequests();
        chooseAdventure();
        app.wait(0.5);
    }

    /// Plays on by the recording, as far as `x` or until the run is halted.
    void runOn(double x = 1000) {
        // The recording is looked up by the current stage, so the stage has to be loaded before
        // this is called.
        RecordedRun(app, RecordedRun::ofStage(ScriptGeralAdv::GetNumFaseAtual())).play(x);
    }

    /// Runs on without another jump.
    void runIntoTrouble() {
        RecordedRun(app, "").play();
        // A failed ASSERT leaves this helper alone; the test that called it goes on.
        ASSERT_TRUE(app.sees("telaGameOver"));
    }

    void playAgain() {
        app.tap("btPlayAgain");
        app.wait(0.1);
    }

    void passDictation(const QString& label, int rightOfFive = 5) {
        app.tap("text:" + label);
        app.waitForScene("Dictation");
        pupil::playDictation(app, rightOfFive);
        leaveActivityBy("btFechaMensagem");
    }

    void leaveActivityBy(const QString& button) {
        app.tap(button);
        app.wait(0.5);
        EXPECT_TRUE(app.scenes().last().startsWith("faseA"));
    }

    // A control can be on the screen and still refuse taps, so `sees` would not be enough to tell
    // that the way on is open.
    bool isOn(const QString& control) const { return Control(app.node(control)).isInteractable(); }

    QString atSchool(Property property) {
        return schoolSays("pegaDados&vlr=" + progress::nameOf(property));
    }

    static QString upload(Property property, const QString& value) {
        return "gravaDados&vlr=" + progress::nameOf(property) + "&texto_gravar=" + value;
    }
};

TEST_F(Adventure, AFirstPlayFromTheShelfToTheSecondStage) {
    enter();
    EXPECT_THAT(app.scenes(), ElementsAre("menuLogado", "faseA1"));
    EXPECT_EQ(app.text("levelTxt"), "STAGE: 1");
    const QString noDictations = "N|N|N|N|N|N|N|N|N|N|N|N";
    // The order and the number of the uploads are both fixed, repeats included: `dicsCompletos`
    // and `faseAtual` each go out twice.
    EXPECT_THAT(wire.takeRequests("gravaDados"),
                ElementsAre(upload(Property::jaJogouAdventure, "S"),
                            upload(Property::dicsCompletos, noDictations),
                            upload(Property::chasCompletos, "S|S|S|N|S|N|S|S|S|N|S|N"),
                            upload(Property::adventureFaseCompleta, "N|N|N|N|N|N"),
                            upload(Property::bestScore, "0|0|0"),
                            upload(Property::dicsCompletos, noDictations),
                            upload(Property::faseAtual, "1"), upload(Property::faseAtual, "1")));

    // A fall into the stream, before the checkpoint, starts the stage afresh.
    runOn(70);
    runIntoTrouble();
    // A fall gives no reason on the panel; running out of time does, as checked further down.
    EXPECT_EQ(app.text("gameOverInfoTxt"), "");
    playAgain();
    EXPECT_EQ(app.text("numEstrelaTXT"), "0/30");
    EXPECT_EQ(app.text("tempoTxt"), "130");
    EXPECT_THAT(wire.takeRequests("gravaDados"), ElementsAre(upload(Property::faseAtual, "1")));

    // The first gate.
    runOn();
    const QString timeAtCheckpoint = app.text("tempoTxt");
    EXPECT_EQ(app.text("btSelecionaAdv"), "CONTINUE");
    // This gate has two activities, so the third button stays hidden.
    EXPECT_FALSE(app.sees("botaoDicCha2"));
    passDictation("Dictation - Lesson 1");
    passDictation("Dictation - Lesson 2", 3);
    EXPECT_TRUE(app.sees("botaoDicCha0Tick"));
    // Three right out of five is 60 and does not pass: no tick, and the way on stays closed until
    // the second try brings 80.
    EXPECT_FALSE(app.sees("botaoDicCha1Tick") || isOn("btSelecionaAdv"));
    EXPECT_THAT(wire.takeRequests("gravaDados").last().toStdString(),
                HasSubstr("_10_2&texto_gravar=N&pontosRankDic=60"));
    passDictation("Dictation - Lesson 2", 4);
    // The clock stands still during the activities, however long they take.
    EXPECT_EQ(app.text("tempoTxt"), timeAtCheckpoint);
    app.tap("btSelecionaAdv");

    // The spikes, two parts on, and then the clock send the pupil back to the checkpoint.
    runOn(335);
    runIntoTrouble();
    // After the checkpoint the stars in hand when the run ended are kept and the clock returns to
    // its value at the gate. Before it, both started again, at 0 and 130.
    const QString stars = app.text("numEstrelaTXT");
    playAgain();
    EXPECT_EQ(app.text("tempoTxt"), timeAtCheckpoint);
    EXPECT_EQ(app.text("numEstrelaTXT"), stars);
    // The clock is left to run out; the wait allows one second more than it shows.
    app.waitFor("telaGameOver", timeAtCheckpoint.toInt() + 1);
    EXPECT_EQ(app.text("gameOverInfoTxt"), "Time's up");
    EXPECT_TRUE(app.sees("text:Game over") && app.sees("text:Play again"))
        << "The Adventure speaks English, whatever the language of the interface.";
    // If the interface were set to English, the texts above would prove nothing.
    EXPECT_EQ(prefs::getInt("Quintaro_idiomaSel"), 0);
    EXPECT_EQ(app.text("tempoTxt"), "0");
    playAgain();

    // The finish. The pendulum has been swinging all this while, so the pupil watches it.
    runOn(372);
    // The run is stopped here until the pendulum reaches a known point of its swing. Without that,
    // getting past would depend on how long the test has taken so far.
    app.tap("btRunStop");
    const Node ball = Node::findAll([](const Node& node) {
                          return Image(node).source() == "adventure/pieces/pendulum";
                      }).first();
    app.waitUntil([&] { return ball.rotation() > 54.9; });
    app.wait(0.5);
    RecordedRun(app, "").play(385);
    runOn();
    // The score is the seconds left on the clock plus one point for each of the 30 stars.
    const int score = app.text("tempoTxt").toInt() + 30;
    EXPECT_EQ(app.text("TelaRecordEstrelaTxt"), "30");
    EXPECT_EQ(app.text("TelaRecordScoreTxt").toInt(), score);
    EXPECT_EQ(app.text("bestScoreTxt").toInt(), score);
    app.tap("btFechaNewRecord");

    // The second gate.
    app.waitFor("telaDicCha");
    app.frame();
    passDictation("Dictation - Lesson 3");
    passDictation("Dictation - Lesson 4");
    app.tap("text:Challenge - Lessons 1-3");
    app.wait(0.5);
    pupil::playChallenge(app, 14, 20);
    leaveActivityBy("btGravaDados");
    app.tap("text:SELECT ADVENTURE");
    app.frame();
    // The miniatures count from 0: `miniatura1` leads to faseA2, and the two after it are still
    // closed.
    EXPECT_FALSE(isOn("miniatura2") || isOn("miniatura3"));
    app.tap("miniatura1");
    app.wait(0.5);

    EXPECT_THAT(app.scenes(), ElementsAre("menuLogado", "faseA2"));
    EXPECT_EQ(atSchool(Property::faseAtual), "2");
    EXPECT_EQ(atSchool(Property::bestScore), QString("%1|0|0").arg(score));
    EXPECT_EQ(atSchool(Property::dicsCompletos), "S|S|S|S|N|N|N|N|N|N|N|N");
    // Compared with the list uploaded at the start, the challenge won at this gate has turned the
    // fourth entry from N to S.
    EXPECT_EQ(atSchool(Property::chasCompletos), "S|S|S|S|S|N|S|S|S|N|S|N");
    EXPECT_EQ(atSchool(Property::adventureFaseCompleta), "S|N|N|N|N|N");
}

TEST_F(Adventure, WhatWasWonOfflineSurvivesTheFirstPlayAtTheSchool) {
    openModules(10, "novato");
    wire.setOffline(true);
    chooseAdventure();
    runOn();
    // The clock starts at 130, so more than 20 seconds of the stage have been played offline by
    // now.
    EXPECT_LT(app.text("tempoTxt").toInt(), 110);
    passDictation("Dictation - Lesson 2");
    EXPECT_TRUE(app.sees("botaoDicCha1Tick"));

    wire.restore();
    // Opens the first stage again with the school in reach, so the first play is announced now.
    app.call("ScriptGeralAdv", "clickNovoAdventure", {1});
    app.wait(1);
    EXPECT_EQ(atSchool(Property::jaJogouAdventure), "S");
    // A first play uploads a list of N for the dictations, as the test above shows. The second
    // entry must still hold the win that was made offline.
    EXPECT_EQ(atSchool(Property::dicsCompletos), "N|S|N|N|N|N|N|N|N|N|N|N");
    EXPECT_EQ(atSchool(Property::adventureFaseCompleta), "S|N|N|N|N|N");
}

TEST_F(Adventure, AScoreThatOnlyEqualsTheRecordChangesNothing) {
    enter();
    // Runs to the checkpoint, closes its gate without playing and runs to the finish. The same
    // recording gives the same time and stars, so a second round equals the first.
    const auto finish = [&] {
        runOn();
        app.tap("btFechaDicCha");
        runOn();
    };
    finish();
    app.call("ScriptGeralAdv", "clickNovoAdventure", {1});
    app.wait(0.5);
    const int record = app.text("bestScoreTxt").toInt();
    wire.takeRequests();
    finish();
    // Makes sure that the two scores are equal, or the checks below would say nothing about a tie.
    ASSERT_EQ(app.text("tempoTxt").toInt() + ScriptGeralAdv::numEstrelas, record);
    EXPECT_FALSE(app.sees("telaNewRecord"));
    EXPECT_THAT(wire.takeRequests("gravaDados"), IsEmpty());

    // With the last gate closed there is still a way back into it, and one out of the stage.
    app.tap("btFechaDicCha");
    app.tap("btReabreDicCha");
    EXPECT_EQ(app.text("btSelecionaAdv"), "SELECT ADVENTURE");
    app.tap("btMenuLivros");
    EXPECT_THAT(app.scenes(), ElementsAre("Modulos"));

    // A result that arrives after the stage was left has to be ignored: it neither brings a scene
    // back nor marks the dictation.
    ScriptGeralAdv::completouAtv("D", 100);
    app.frame();
    EXPECT_THAT(app.scenes(), ElementsAre("Modulos"));
    EXPECT_FALSE(progress::isDone(progress::value(Property::dicsCompletos), 0));
}

TEST_F(Adventure, AFailedGameThatCouldNotBeSentKeepsTheStagesRulesAfterARestart) {
    openModules(41, "aluno");
    chooseAdventure();
    app.call("ScriptGeralAdv", "clickNovoAdventure", {2});
    app.wait(0.5);
    runOn();
    app.tap("btFechaDicCha");
    runOn();
    app.tap("btFechaNewRecord");
    app.waitFor("telaDicCha");

    wire.setOffline(true);
    app.tap("text:Challenge - Unit 3");
    app.wait(0.5);
    pupil::playChallenge(app, 2, 20);
    leaveActivityBy("btGravaDados");
    // A game of the activity list, queued by an earlier version of the app.
    const QString listQueue = "411001CHALLENGE_Rel";
    // The fields of a queued game are divided by "|": the book, the lessons with their spaces
    // escaped, the score, the date and two times. "4%20-%205" has to reach the school as "4 - 5".
    prefs::setString(listQueue,
                     prefs::getString(listQueue) + "*41|4%20-%205|65|01/03/2026|09:05:00|09:10:30");

    wire.restore();
    wire.takeRequests();
    app.restart();
    app.waitForScene("menuLogado");
    app.wait(2.1);
    const QStringList sent = wire.takeRequests();
    // The two queues may be sent in any order. The stage's failed game, 2 of 20, goes out as N
    // with 10, while the list's game goes out as S with its 65.
    EXPECT_THAT(
        sent.filter("gravaDados&vlr=cha_"),
        UnorderedElementsAre("gravaDados&vlr=cha_1001_41_3&texto_gravar=N&pontosRankCha=10",
                             "gravaDados&vlr=cha_1001_41_4 - 5&texto_gravar=S&pontosRankCha=65"));
    QStringList lines;
    for (const QString& line : sent.filter("trabalho_aluno&"))
        lines.append(line.section("&score=", 1).section('&', 0, 0) + ' ' +
                     line.section("&nivel=", 1));
    EXPECT_THAT(lines, UnorderedElementsAre("10% Unit 3", "65% Lessons 4 - 5"));
    EXPECT_EQ(schoolSays("pegaDados&vlr=cha_1001_41_3"), "N");
    // Both queues have to be empty once they are sent, or the same games would go out again at the
    // next start.
    EXPECT_EQ(prefs::getString(listQueue) + prefs::getString("411001CHALLENGE_RelAdv"), "");
}

TEST_F(Adventure, TheControlsPanelPausesTheGame) {
    enter();
    runOn(20);
    app.tap("btControles");
    const QString time = app.text("tempoTxt");
    const Vec2 place = Node::find("Player").position();
    app.wait(5);
    EXPECT_EQ(app.text("tempoTxt"), time);
    EXPECT_EQ(Node::find("Player").position(), place);

    app.tap("btFechaControles");
    app.wait(1);
    EXPECT_FALSE(app.sees("TelaComandos"));
    // One second after the panel closes the clock has lost one, so the five seconds under the
    // panel are not made up for.
    EXPECT_EQ(app.text("tempoTxt").toInt(), time.toInt() - 1);
}

TEST_F(Adventure, WithTheSoundOffEvenTheSceneryThatComesLaterIsSilent) {
    // The switch is set before the stage loads, so the stage, its scenery and the activity all
    // start with the sound off.
    soundSwitch::set(false);
    enter();
    app.call("ScriptGeralAdv", "clickNovoAdventure", {2});
    runOn();
    app.tap("text:Challenge - Lessons 4-6");
    app.wait(0.5);
    // The index counts from 0, so "Lessons 4-6" is the second challenge.
    EXPECT_EQ(progress::activityIndex(), 1);
    leaveActivityBy("btVoltar");
    app.tap("btFechaDicCha");
    // With the gate closed the run goes on, and these seconds bring in scenery that was not there
    // when the stage was loaded.
    app.wait(4);
    EXPECT_THAT(app.sounds().filter(QRegularExpression("Efeitos|Musica")), IsEmpty());
}

} // namespace
} // namespace varnel
