/*
 * Builds small scenes from text to try the lab's items, their page counters and the standalone
 * recorder without going through the menus. The scripts take their parts by position from a row or
 * column and set themselves up over the first frames or seconds, so a test loads a scene, lets
 * time pass and then taps or reads. Faulty layouts are expected to leave a line in the log while
 * the rest of the item still works.
 */
#include "support/journey.h"

#include "platform/audio/microphone.h"
#include "platform/storage/files.h"

namespace varnel {
namespace {

using LabItems = SceneTest;

// The parts go inside the row, and the rest beside it within the item. The rest can therefore hold
// a script and further siblings such as an answer panel.
QByteArray itemWith(const QByteArray& parts, const QByteArray& rest) {
    return "Scene { Item { objectName: 'item'; Row { objectName: 'conteudo'\n" + parts + "}\n" +
           rest + "} }";
}

// The order matters, since the scripts know the parts by their place: p3 opens the answer and p4
// takes the text.
const QByteArray fiveParts = R"(
    BigButton { objectName: "p0" }
    BigButton { objectName: "p1" }
    BigButton { objectName: "p2" }
    BigButton { objectName: "p3" }
    BodyText { objectName: "p4" })";

TEST_F(LabItems, UnusedPartsAreHiddenAtOnceOrDestroyedAfterHalfASecond) {
    const QByteArray fields = "{ temBotaoPlay: false; temImagem: false; texto: 'Hi'; "
                              "textoChaveResposta: 'Hello' } BodyText { objectName: 'chaResp' }";
    Node scene = app.loadText(itemWith(fiveParts, "PGOCT_1 " + fields));
    app.frame();
    EXPECT_TRUE(scene.child("p0") && !app.sees("p0"));
    EXPECT_EQ(app.text("p4"), "Hi");

    scene =
        app.loadText(itemWith(fiveParts + " Picture { objectName: 'p5' }", "PGOCTI_1 " + fields));
    // 0.3 seconds is before the clearing at half a second, and a tap on p3 does nothing yet. After
    // another 0.3 the unused parts are gone and the same tap opens and closes the answer.
    app.wait(0.3);
    app.tap("p3");
    EXPECT_FALSE(app.sees("chaResp"));
    app.wait(0.3);
    EXPECT_FALSE(scene.child("p0") || scene.child("p5"));
    app.tap("p3");
    EXPECT_EQ(app.text("chaResp"), "Hello");
    app.tap("p3");
    EXPECT_FALSE(app.sees("chaResp"));
}

TEST_F(LabItems, OnlyPanelsWithATextOpen) {
    // Three panels share two texts, so the third has nothing to show and must stay shut.
    app.loadText(itemWith(fiveParts, R"(
        Column { id: keys; y: 100; Repeater { model: 3; BodyText { objectName: "chaResp" } } }
        PGOCT_VARIAS_CHAVES { conteudoResposta: keys; textoChavesResposta: ["a", "b"] })"));
    app.frame();
    app.tap("p3");
    QStringList shown;
    for (const Label panel :
         Node::findAll([](const Node& node) { return node.name() == "chaResp"; }))
        shown << panel.text();
    EXPECT_THAT(shown, ElementsAre("a", "b"));
}

TEST_F(LabItems, AFaultyLayoutIsLoggedAndShowsWhatItCan) {
    app.loadText(itemWith("BigButton {}", "GTTTCT_1 {}"));
    app.frame();
    EXPECT_THAT(app.log(), Contains("The item \"item\" has 1 of 4 parts"));

    // The book's short name begins each item's name, as in "SPI-L3-A2-A-b3", so it must be set
    // before the scene is loaded.
    prefs::setString("siglaLivro", "SPI");
    // Asks for three items but gives two texts and one answer. Items go to the two columns in
    // turn: the first and third to conteudoColuna2, the second to conteudoColuna1. The second has
    // no answer, so it shows no key.
    const Node scene = app.loadText(R"(Scene {
        component Side: Column { width: 600; property point gridSpacing; property bool isList; property string currentAudio }
        Side { id: odd }
        Side { id: even; x: 640 }
        Item { id: cover }
        PGOCT_1_GROUP {
            conteudoColuna1: even; conteudoColuna2: odd; pGOCT: "PGOCT"; loading: cover
            quantidade: 3; textos: ["one", "two"]; textosChaveResposta: ["first"]
            numLesson: 3; numActivity: 2; letraAtividade: "b"
        }
    })");
    app.wait(1.3);
    EXPECT_THAT(app.log().filter("too few"), SizeIs(1));
    EXPECT_FALSE(scene.child("loading"));
    EXPECT_THAT(app.node("conteudoColuna2").children(), SizeIs(2));
    EXPECT_EQ(app.text("conteudoColuna1"), "two");
    EXPECT_EQ(app.get("PGOCT_1", "nomeAtividade"), "SPI-L3-A2-A-b3");
    EXPECT_FALSE(app.sees("SPI-L3-A2-b2-key"));
    app.tap("SPI-L3-A2-b1-key");
    EXPECT_EQ(app.text("chaResp"), "first");
}

TEST_F(LabItems, OnlyTheFirstPageCounterKeepsWithinThePages) {
    for (const auto& [counter, label] : {std::pair{"MudaTextoAtividade", "Activity 2"},
                                         std::pair{"MudaTextoAtividade_2_0", "Activity 4"}}) {
        app.loadText(QByteArray("Scene { BodyText { id: label } ") + counter +
                     R"({ textAtv: label; content: pages }
            Item { id: pages; Repeater { model: 2; Item { objectName: "Child Item" } } } })");
        app.frame();
        // Three steps over two pages: the first counter stops at 2, while the other goes on from 1
        // to 4.
        for (int tap = 0; tap < 3; ++tap)
            app.call(counter, "AvancaPag");
        app.wait(1.1);
        EXPECT_EQ(app.text("textAtv"), label);
    }
}

TEST_F(LabItems, TheStandaloneRecorderSavesTheWholeChosenLength) {
    microphone().simulate(Pcm{{0.5F}});
    app.load("RecorderSample");
    // No length has been chosen yet, so this tap asks for one instead of recording.
    app.tap("btRecord");
    EXPECT_EQ(app.text("RecTimeSelect"), "TIME REQUIRED");
    app.tap("text:5 s");
    EXPECT_EQ(app.text("RecTimeSelect"), "Time Selected 5 S");
    app.tap("btRecord");
    app.wait(2);
    EXPECT_FALSE(app.sees("RecButtonBG"));
    app.tap("btPlay");
    EXPECT_THAT(app.sounds(), SizeIs(1));
    app.tap("btPause");
    app.wait(3);
    EXPECT_FALSE(app.sees("PauseButtonBG") || app.sees("PlayButtonBG"));
    app.tap("btStop");
    app.tap("btSave");

    const auto saved = readWav(files::read("StreamingAssets/myFile.wav").value_or(""));
    ASSERT_TRUE(saved);
    // The file lasts the chosen 5 seconds, but sound fills only the 2 that passed before the tap
    // on play; the other 3 are silence, which trimming removes.
    EXPECT_EQ(durationOf(*saved), 5);
    EXPECT_NEAR(durationOf(trimmed(*saved, 0)), 2, 0.05);
}

} // namespace
} // namespace varnel
