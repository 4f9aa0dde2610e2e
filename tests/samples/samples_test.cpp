/*
 * Runs the sample components in a test scene and checks the traces they leave: drawn pixels,
 * stored preferences, played sounds, log lines and requests to the school. Preferences are set
 * before the code that reads them, because player name and student code become part of keys and
 * addresses. The last test uses a different fixture, whose wire records requests and can be taken
 * offline.
 */
#include "support/journey.h"

#include "progress/keys.h"
#include "samples/requests.h"
#include "samples/util.h"
#include "samples/zorv.h"

#include <QImage>

namespace varnel {
namespace {

using Samples = SceneTest;

TEST_F(Samples, TheSceneDrawsTheInvertedMaskAndTheCappedLine) {
    app.load("Samples");
    app.frame();
    const QImage screen = app.draw();
    // Offsets count from the node's own corner, so the scene's layout may move without breaking
    // the test. Colours are compared exactly, so a point must lie clear of blended edges.
    const auto colourAt = [&](const char* node, QPointF fromTopLeft) {
        return screen.pixelColor((app.areaOf(node).topLeft() + fromTopLeft).toPoint()).name();
    };
    const QString paper = "#fffdf7";
    const QString purple = "#7b3fe4";
    EXPECT_EQ(colourAt("starMask", {85, 85}), paper);
    // The mask is inverted: paper shows in the middle of the star, and the corner outside it is
    // covered.
    EXPECT_NE(colourAt("starMask", {5, 5}), paper);
    EXPECT_EQ(colourAt("arrow", {55, 85}), purple);  // The body.
    EXPECT_EQ(colourAt("arrow", {110, 20}), purple); // The wedge of the bend.
    EXPECT_EQ(colourAt("arrow", {338, 34}), purple); // The tip of the cap,
    EXPECT_EQ(colourAt("arrow", {333, 21}), paper);  // and the corner that it leaves out.
}

TEST_F(Samples, AGameKeepsItsBestAndItsLatestScore) {
    prefs::setString("nomeJogador_gv1Carregado", "Ana");
    // The scores agree with (right - wrong) * 10 / questions: (8 - 2) * 10 / 4 = 15, and 7 * 10 /
    // 3 gives 23 without its fraction. A negative result and a game without questions both score
    // 0. The order of the rows matters, since the best score carries over from one to the next.
    const std::array<int, 5> cases[] = {// Right, wrong, questions, latest score, best score
                                        {8, 2, 4, 15, 15},
                                        {3, 5, 4, 0, 15},
                                        {7, 0, 3, 23, 23},
                                        {7, 0, 0, 0, 23}};
    for (const auto& [right, wrong, questions, latest, best] : cases) {
        Util::AcabouJogoGenerico(right, wrong, questions, "quiz");
        EXPECT_EQ(prefs::getInt("pontoFinalJogoGavrendo1"), latest);
        EXPECT_EQ(prefs::getInt("quizAna"), best);
    }
}

TEST_F(Samples, TheScoreWaitsForTheClosingSound) {
    const Node panel = app.loadText("Item { Item { Util {} } Item {} }");
    const AudioClip fanfare = AudioClip::load("Sons/Efeitos/win");
    Component::find<Util>()->start(
        Util::AcabouJogoPersonalizado(30, "quiz", fanfare, {}, true, panel.child(1)));
    app.wait(fanfare.length() - 0.1);
    EXPECT_THAT(app.sounds(), ElementsAre(fanfare.name()));
    // Just before the sound ends nothing is stored; 0.1 seconds after its end the score is there
    // and the panel's second child is switched off.
    EXPECT_FALSE(prefs::has("quiz"));
    app.wait(0.2);
    EXPECT_EQ(prefs::getInt("quiz"), 30);
    EXPECT_FALSE(panel.child(1).isActive());
}

TEST_F(Samples, TheHelpersTellParityAndPrint) {
    using Zorv_name::Zorv;
    // 2.5 counts as odd, although it is not a whole number.
    EXPECT_TRUE(Zorv::VerificaSePar(-4) && Zorv::VerificaSeImpar(3) && Zorv::VerificaSeImpar(2.5));
    // Drops whatever was logged so far, so that the exact match below sees the two prints alone.
    app.log();
    Zorv::PrintList(QList{1, 2});
    Zorv::PrintArray(QStringList());
    // Every element is followed by a comma, the last one too, and an empty array still logs a
    // line.
    EXPECT_THAT(app.log(), ElementsAre("1,2,", ""));
}

TEST_F(Samples, ProgressCanBeFakedAndErased) {
    progress::chooseBook(47);
    prefs::setString("CodAluno", "7");
    app.loadText("Item { CompletaJogos {} ZeraPF { podeMudar: false } ZeraPF { zeraTudo: false; "
                 "fase: 3 } }");
    app.call("completaJogos", "completarJogos");
    // The keys start with the book, 47, followed by the student code, 7.
    EXPECT_EQ(prefs::getInt("477atual"), 3);
    EXPECT_EQ(prefs::getInt("477CHALLENGE_Comp1"), 10);
    EXPECT_EQ(prefs::getInt("477DICTATION_Comp12"), 10);

    // Left at its defaults, the component also erases the student code that the earlier settings
    // spared.
    app.loadText("Item { ZeraPF {} }");
    EXPECT_FALSE(prefs::has("CodAluno"));
}

using SampleRequests = Journey;

TEST_F(SampleRequests, AskTheSchoolAndLogWhatCameOfIt) {
    prefs::setString("CodAluno", "1001");
    const QByteArray scene = "BodyText { id: label; Util {} ExemploExecuta {} "
                             "ExemploMensagens { mensagensTXT: label } }";
    const Label label = app.loadText(scene);
    app.wait(0.1);
    EXPECT_THAT(wire.takeRequests(),
                ElementsAre("trabalhos_aluno&usuario=1001&data1=23/02/2020&data2=02/04/2020",
                            "pega_mensagens_recebidas&codigo=1001"));
    EXPECT_EQ(label.text(), schoolSays("pega_mensagens_recebidas&codigo=1001"));
    EXPECT_THAT(app.log().filter("Resposta Executa:\n"), SizeIs(1));

    wire.setOffline(true);
    app.loadText(scene);
    // Started after the scene has loaded, so that the write is the last request sent.
    Component::find<Util>()->start(Banco::GraveKQBanco("name", "S|N"));
    app.wait(0.1);
    EXPECT_TRUE(wire.sent().last().address.startsWith(Banco::URL() + "gravaDados&vlr=name&"));
    // Stored once because two checks look at it. The failed write reports itself in a line of its
    // own.
    const QStringList log = app.log();
    EXPECT_THAT(log.filter(": Error: "), SizeIs(2));
    EXPECT_THAT(log, Contains("===================== ERRO ao gravar no banco"));
}

} // namespace
} // namespace varnel
