/*
 * Loads one small scene that holds several screen helpers at once, lets it run briefly and checks
 * their effect on the items around them.
 */
#include "support/journey.h"

namespace varnel {
namespace {

using ScreenHelpers = SceneTest;

TEST_F(ScreenHelpers, TitleALessonSwitchAHintAndFitAScrollView) {
    app.loadText(R"(Scene {
        Heading { objectName: "titulo-licao" }
        Item { objectName: "pnlFundoAjuda"; Heading { objectName: "hint"; text: "Tap!" } }
        Item { id: top; y: 100 }
        Item { id: bottom; y: 400 }
        Item { objectName: "list"; AdaptaScrollview { elementA: top; elementB: bottom } }
        LicaoPrincipal { tituloLicao: "My Room" }
        BotaoAjuda {}
    })");
    app.wait(0.1);
    EXPECT_EQ(app.text("titulo-licao"), "MY ROOM");
    EXPECT_EQ(Node::find("list").size(), QSizeF(1280, 388));

    // The hint starts out visible, so the first call hides it and the second shows it again, which
    // gives fechaTela something to close.
    for (const bool isShown : {false, true}) {
        app.call("botaoAjuda", "mostraDica", {"hint"});
        EXPECT_EQ(app.sees("hint"), isShown);
    }
    app.call("botaoAjuda", "fechaTela");
    EXPECT_FALSE(app.sees("hint"));
}

} // namespace
} // namespace varnel
