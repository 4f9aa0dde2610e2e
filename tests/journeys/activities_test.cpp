/*
 * Plays dictations and challenges as a pupil does, from the activity list or from a gate of the
 * Adventure, and checks what they leave behind: ticks in the list, best scores in the prefs and
 * report lines to the school. Requests and sounds are taken from their recorders, so a check sees
 * what came since they were last taken, and some calls serve just to start afresh. Most tests
 * leave an activity by a button; those of `ClosedOverTheScore` restart the app with the score
 * still up.
 */
#include "progress/keys.h"
#include "support/activity_play.h"
#include "support/menu_journey.h"

namespace varnel {
namespace {

using testing::HasSubstr;

constexpr auto activityList = "SelecionaDidaticos";

class Activities : public MenuJourney {
protected:
    void openList(const QString& user, int book) {
        openActivityList(book, user);
        app.wait(0.1);
        // Drops what the menus sent on the way here, so that later checks see the requests of the
        // games alone.
        wire.takeRequests();
    }

    void open(const QString& lesson) {
        app.tap("text:" + lesson);
        app.wait(0.5);
    }

    /// The first Dictation of the first stage's checkpoint.
    void openAtTheFirstGate() {
        openModules(10, "novato");
        chooseAdventure();
        app.wait(1);
        // Opens the gate's panel by calling the script, without playing the stage up to it.
        app.call("ScriptGeralAdv", "abreTela_DIC_CHA");
        app.tap("botaoDicCha0");
        app.waitForScene("Dictation");
    }

    // Also serves for a tap that must lead nowhere: when an activity cannot open, the list has to
    // be the last scene again.
    void leaveBy(const QString& button) {
        app.tap(button);
        app.wait(0.5);
        EXPECT_EQ(app.scenes().last(), activityList);
    }

    int best(const QString& suffix) const {
        return prefs::getInt(progress::bookAndPupilKey(suffix));
    }

    /// The one report line that was sent since the last call.
    std::string reportLine() {
        const QStringList lines = wire.takeRequests("trabalho_aluno");
        // This fails without ending the test, so `value(0)` below has to cope with an empty list;
        // it gives an empty string.
        EXPECT_THAT(lines, SizeIs(1));
        return lines.value(0).toStdString();
    }
};

TEST_F(Activities, WinsAreMarkedInTheListAndReachTheSchool) {
    openList("novato", 10);
    open("Lesson 2");
    EXPECT_EQ(app.text("txtTitulo"), "Pallomar 1 - Lesson 2");
    pupil::playDictation(app, 4);
    QStringList clips = app.sounds().filter("Sons/Dictation/Pallomar1/PL1_dictation_2_");
    // A clip may be heard more than once in its round, so the repeats are removed before the five
    // sentences are counted.
    clips.removeDuplicates();
    EXPECT_THAT(clips, SizeIs(5));
    EXPECT_EQ(app.text("goMensagem"),
              "Congratulations, you have completed this phase with 80 points!");
    EXPECT_EQ(best("DICTATION_Comp2"), 80);
    EXPECT_EQ(best("PL1_jogoSelecionado"), 1);
    leaveBy("btFechaMensagem");
    EXPECT_THAT(reportLine(), HasSubstr("Orvo Dictation&livro=Pallomar 1&score=80%"));

    open("Lessons 4-6");
    EXPECT_EQ(app.text("textoTitulo"), "Pallomar 1 - Lesson 4-6");
    pupil::playChallenge(app, 14, 20);
    EXPECT_TRUE(app.sees("congrat") && !app.sees("tryagain"));
    // Three texts in one string: "70%", 14 right and 6 wrong.
    EXPECT_EQ(app.text("pcent") + app.text("acertouX") + app.text("errouX"), "70%146");
    EXPECT_EQ(app.text("textoRodada"), "20 / 20");
    EXPECT_EQ(best("CHALLENGE_Comp2"), 70);
    leaveBy("btGravaDados");
    // The title on the screen reads "Lessons 4-6" without spaces, but the school gets "Lessons 4 -
    // 6".
    EXPECT_THAT(reportLine(), testing::EndsWith("nivel=Lessons 4 - 6"));

    EXPECT_TRUE(app.sees("checkDic2") && app.sees("checkCha2"));
    const QString held = schoolSays("trabalhos_aluno&usuario=" + prefs::getString("CodAluno") +
                                    "&data1=01/01/2000&data2=01/01/2100");
    EXPECT_THAT(held.toStdString(), testing::AllOf(HasSubstr("80%"), HasSubstr("70%")));

    app.tap("btVoltar");
    app.waitForScene("Modulos");
    app.tap("btVoltar");
    app.waitForScene("menuLogado");
    app.wait(3);
    // The 80 points of the dictation and the 70 of the challenge make 150.
    EXPECT_EQ(app.text("ValorXP"), "150/500");
}

TEST_F(Activities, AGameOpenedAtAGateGoesBackToTheAdventure) {
    openAtTheFirstGate();
    pupil::playDictation(app, 5);
    app.tap("btFechaMensagem");
    app.wait(0.5);
    EXPECT_EQ(app.scenes().last(), "faseA1");
    EXPECT_TRUE(app.sees("botaoDicCha0Tick"));
    EXPECT_THAT(reportLine(), HasSubstr("score=100%"));
}

/// The app is closed, or killed, while the score is up; the pupil comes back to the same book.
class ClosedOverTheScore : public Activities {
protected:
    void closeAndComeBack(bool withAdventure) {
        // What was sent before the restart is dropped, so `sent` shows what the app still had to
        // make good when the pupil came back.
        wire.takeRequests();
        app.restart();
        app.waitForScene("menuLogado");
        app.wait(1);
        chooseBook(10);
        withAdventure ? chooseAdventure() : chooseActivities();
        app.wait(1);
        sent = wire.takeRequests();
    }

    /// The requests sent since coming back that start so.
    QStringList sentAs(const QString& start) const {
        // `filter` finds a match anywhere in a request, so the pattern is tied to its start;
        // escaping makes the characters of `start` stand for themselves.
        return sent.filter(QRegularExpression('^' + QRegularExpression::escape(start)));
    }

    QString atSchool(const QString& name) {
        return schoolSays("pegaDados&vlr=" + name + "novato_10_1002");
    }

    QStringList sent;
};

TEST_F(ClosedOverTheScore, AWonDictationOrChallengeIsStillMarked) {
    struct Case {
        const char* lesson;
        const char* list;
        const char* tick;
        const char* marked;
    };
    openList("novato", 10);
    for (const Case& game : {
             // A win sets one entry of the list to S. For the dictation of Lesson 1 it is the
             // first entry; for the challenge "Lessons 4-6" it is the sixth, while the fourth,
             // tenth and twelfth are still N.
             Case{"Lesson 1", "dicsCompletosSemAdv", "checkDic1", "S|N|N|N|N|N|N|N|N|N|N|N"},
             Case{"Lessons 4-6", "chasCompletosSemAdv", "checkCha2", "S|S|S|N|S|S|S|S|S|N|S|N"},
         }) {
        SCOPED_TRACE(game.lesson);
        open(game.lesson);
        // The first letter of the list's name tells which game to play: "dics" or "chas".
        game.list[0] == 'd' ? pupil::playDictation(app, 5) : pupil::playChallenge(app, 20, 20);
        closeAndComeBack(false);
        EXPECT_TRUE(app.sees(game.tick));
        EXPECT_EQ(atSchool(game.list), game.marked);
        EXPECT_THAT(sentAs(QString("gravaDados&vlr=") + game.list), SizeIs(1));
        EXPECT_THAT(sentAs("trabalho_aluno"), SizeIs(1));

        // Nothing is left over to be marked a second time.
        app.tap("btVoltar");
        chooseActivities();
        app.wait(1);
        EXPECT_THAT(wire.takeRequests("gravaDados"), IsEmpty());
    }
}

TEST_F(ClosedOverTheScore, AWonDictationAtAGateStillCompletesTheStage) {
    openAtTheFirstGate();
    pupil::playDictation(app, 5);
    closeAndComeBack(true);
    EXPECT_EQ(app.scenes().last(), "faseA1");
    // The dictation won at this gate has the third entry. The stage counts as complete with it,
    // although the other dictations are still N.
    EXPECT_EQ(atSchool("dicsCompletos"), "N|N|S|N|N|N|N|N|N|N|N|N");
    EXPECT_EQ(atSchool("adventureFaseCompleta"), "S|N|N|N|N|N");
    EXPECT_THAT(sentAs("trabalho_aluno"), SizeIs(1));
}

TEST_F(Activities, ALostDictationIsReportedButKeepsTheBestScore) {
    openList("novato", 10);
    // The better score is put in place first, so that the 60 of three right sentences out of five
    // has something it must not replace. It does not bring a tick either: that takes a win.
    prefs::setInt(progress::bookAndPupilKey("DICTATION_Comp1"), 80);
    open("Lesson 1");
    pupil::playDictation(app, 3);
    EXPECT_EQ(app.text("goMensagem"), "Try again.");
    leaveBy("btFechaMensagem");
    EXPECT_THAT(reportLine(), HasSubstr("score=60%"));
    EXPECT_EQ(best("DICTATION_Comp1"), 80);
    EXPECT_FALSE(app.sees("checkDic1"));
}

TEST_F(Activities, ARoundAllowsThreeReplaysAndThreeAttempts) {
    openList("aluno", 41);
    app.tap("btDic3");
    app.wait(0.5);
    EXPECT_EQ(app.text("txtTitulo"), "Solvi Higher 1 - Unit 3");
    pupil::waitToType(app);
    // Checking an empty field brings a message and uses up no attempt: `errosRodada` is 1 after
    // the next check.
    app.tap("btCheck");
    EXPECT_EQ(app.text("goMensagem"), "You must type the text.");
    app.tap("btFechaMensagem");

    // Takes the sounds heard so far, so that the replays are counted from zero. Of the four
    // presses below three play the clip and the fourth brings the message.
    app.sounds();
    for (int press = 0; press < 4; ++press) {
        pupil::waitToType(app);
        app.tap("btPlay");
    }
    EXPECT_THAT(app.sounds().filter("Dictation"), SizeIs(3));
    EXPECT_EQ(app.text("goMensagem"), "You're not allowed to listen to the audio again.");
    app.tap("btFechaMensagem");

    app.paste("input", " <b>Zap</b>  , zip");
    EXPECT_EQ(app.text("input"), "bZapb zip");
    // Typed text goes through the same filter as pasted text: the first dot, the second space and
    // the "!" after a space are dropped. That leaves "Zap zipp", and the delete key makes it "Zap
    // zip".
    app.type("input", ".Zap  !zipp");
    app.tap("keyDelete");
    for (int press = 0; press < 3; ++press)
        app.key("Return"); // Only the first one counts, although no panel can block a key.
    pupil::waitToType(app);
    EXPECT_EQ(app.get("Dictation", "errosRodada"), 1);
    EXPECT_EQ(app.get("Dictation", "textoMarcado"),
              "<color=red>Zap</color> <color=red>zip</color>");
    pupil::check(app);
    EXPECT_FALSE(app.sees("goRespostaCerta"));
    // The third miss ends the attempts, and the right sentence appears; after the second it was
    // still hidden.
    pupil::check(app);
    EXPECT_EQ(app.text("goRespostaCerta"), pupil::sentence(app) + '\n');

    app.key("Return");
    pupil::waitToType(app);
    EXPECT_EQ(app.text("input") + app.text("txtResposta"), "");
    // The next round has replays of its own. If the old count went on, this press would bring the
    // message again.
    app.tap("btPlay");
    EXPECT_FALSE(app.sees("goMensagem"));
}

TEST_F(Activities, AQuestionTimesOutAfterTwentySecondsAndCountsAsWrong) {
    openList("aluno", 41);
    app.tap("btCha2");
    app.wait(19.9);
    EXPECT_EQ(app.text("textoTitulo"), "Solvi Higher 1 - Unit 3");
    EXPECT_EQ(app.text("contagem"), "1");
    app.sounds();
    app.wait(2);
    EXPECT_EQ(app.text("contagem"), "0");
    // Once the time is up the answers cannot be tapped. The call below goes past the screen to the
    // script, which has to ignore the late answer as well: no sound now, and a single error later.
    EXPECT_THROW(app.tap("a1"), DriverError);
    app.call("challenge", "testaAcerto", {1});
    EXPECT_THAT(app.sounds(), IsEmpty());
    app.wait(2.5);
    EXPECT_THAT(app.sounds(), ElementsAre("Sons/Efeitos/wrong"));
    EXPECT_EQ(app.get("challenge", "erros"), 1);
    // Both texts in one check: the second question is up and its clock is back at 20.
    EXPECT_EQ(app.text("textoRodada") + " in " + app.text("contagem"), "2 / 20 in 20");
}

TEST_F(Activities, AWrongAnswerOrATimeOutShowsWhichAnswerWasRight) {
    openList("aluno", 41);
    app.tap("btCha2");
    app.wait(1);
    const auto marks = [&] {
        QStringList shown;
        for (const char* mark : {"a1Mark", "a2Mark", "a3Mark"})
            if (app.sees(mark))
                shown.append(mark);
        return shown;
    };
    EXPECT_THAT(marks(), IsEmpty());
    app.tap("a2");
    EXPECT_THAT(marks(), ElementsAre("a1Mark", "a2Mark"))
        << "The right answer and the wrong choice.";
    app.wait(2.1);
    EXPECT_THAT(marks(), IsEmpty()) << "The next question starts unmarked.";

    app.wait(20);
    EXPECT_THAT(marks(), ElementsAre("a1Mark")) << "A time-out shows the right answer alone.";
    app.wait(4.1); // The time-out's verdict, then its sound's.
    app.tap("a1");
    EXPECT_THAT(marks(), ElementsAre("a1Mark"));
}

TEST_F(Activities, Book44AsksSixteenQuestionsInFourPhasesAndReportsTheFraction) {
    openList("aluno", 44);
    open("Lessons 1-3");
    QSet<QString> questions;
    QSet<int> placesOfTheRightAnswer;
    QStringList instructions;
    for (int number = 0; number < 16; ++number) {
        QString question = app.text("textoLesson");
        questions.insert(question);
        instructions.append(app.text("textoTema"));
        // `a1` is the right answer in each question, wherever it is drawn. Its x is collected to
        // show that its place changes.
        placesOfTheRightAnswer.insert(qRound(app.areaOf("a1").x()));
        // Integer division leads back to the first question of the phase: for number 6, 6 / 4 * 4
        // is 4. Each phase keeps one instruction.
        EXPECT_EQ(instructions[number], instructions[number / 4 * 4]);

        app.tap(number < 11 ? "a1" : "a2");
        // A right answer fills the gap in the question, and a wrong one leaves the question as it
        // was. A question without a gap is not compared when it was answered right.
        if (number >= 11 || question.contains("___")) {
            EXPECT_EQ(app.text("textoLesson"),
                      number < 11 ? question.replace("___", app.text("a1")) : question);
        }
        app.wait(2.1);
    }
    EXPECT_THAT(questions, SizeIs(16));
    // Sixteen instructions with twelve repeats removed leave four, one for each phase.
    EXPECT_EQ(instructions.removeDuplicates(), 12);
    EXPECT_GT(placesOfTheRightAnswer.size(), 1);
    EXPECT_TRUE(app.sees("tryagain"));
    // Eleven of 16 is 68.75%. The prefs keep it rounded to 69, while the report sends the
    // fraction. It is a loss, so the list shows no tick.
    EXPECT_EQ(best("CHALLENGE_Comp1"), 69);
    leaveBy("btGravaDados");
    EXPECT_THAT(reportLine(), HasSubstr("score=68.75%"));
    EXPECT_FALSE(app.sees("checkCha1"));
}

TEST_F(Activities, AWonChallengeIsMarkedEvenWhenLeftByTheBackButton) {
    openList("novato", 10);
    open("Lessons 1-3");
    pupil::playChallenge(app, 14, 20);
    leaveBy("btVoltar");
    EXPECT_TRUE(app.sees("checkCha1"));
}

TEST_F(Activities, LeavingEarlyOrAskingForUnknownContentStoresNothing) {
    openList("novato", 10);
    open("Lesson 1");
    app.wait(1);
    // The activity is left while this panel is up, so the close button has to work in spite of it.
    ASSERT_TRUE(app.sees("telaBloqueio"));
    leaveBy("btFechar");
    open("Lessons 1-3");
    // Nineteen right answers would be enough to win, but the twentieth question is still open, so
    // the game is not finished and nothing may be stored.
    pupil::playChallenge(app, 19, 19);
    leaveBy("btVoltar");

    // No book has the index -1, so both games have to end up back in the list, which `leaveBy`
    // checks.
    prefs::setInt("idLivroSolvi", -1);
    leaveBy("btDic1");
    leaveBy("btCha1");

    EXPECT_THAT(wire.takeRequests(), IsEmpty());
    EXPECT_EQ(best("CHALLENGE_Comp1"), 0);
    EXPECT_FALSE(app.sees("checkDic1") || app.sees("checkCha1"));
}

} // namespace
} // namespace varnel
