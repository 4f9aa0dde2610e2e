/*
 * Walks through the signed-in menu: the shelf of books, the avatar and its points, the side menu
 * with its overlays, the PIN and the way to the modules and back. The tests set preferences and
 * wire replies first, load the menu, then act through its nodes and read scenes, texts, requests
 * and sounds. ControleMenu's static members hold the overlays and the menu state, so they are also
 * read directly. Many waits sit just past a delay in the menu, and shortening them would change
 * what is being checked.
 */
#include "support/menu_journey.h"

#include "menu/controle_menu.h"

namespace varnel {
namespace {

class BookMenu : public MenuJourney {
protected:
    // Loads the menu afresh and gives it 2.1 seconds to settle. Preferences and wire replies must
    // be in place before the call, as the new scene works from them.
    void reopen() {
        app.load("menuLogado");
        app.wait(2.1);
    }

    // Names follow the order of the children, so the result also tells the order of the shelf.
    QStringList covers() {
        QStringList names;
        for (const Node& cover : Node::find("Content").children())
            names.append(cover.name());
        return names;
    }

    void typePin(const QString& digits) {
        for (const QChar digit : digits)
            app.tap(QString("tecla") + digit);
    }

    // The bar is filled by scaling it horizontally, so 0.5 means half full. The menu must be
    // loaded, since this goes through its instance.
    static double barShare() { return ControleMenu::instance->Barra.scale().x(); }
};

// One sign-in with one book, and what the later screens must show for it. The text of the last
// dictation also carries the number of dictations.
struct Visit {
    const char* user;
    int book;
    int position;
    const char* lastDictation;
    const char* secondChallenge;

    // The suite names its cases by this output, so it must be unique and made of letters and
    // digits, as in "aluno10".
    friend std::ostream& operator<<(std::ostream& out, const Visit& visit) {
        return out << visit.user << visit.book;
    }
};

class RoundTrip : public BookMenu, public testing::WithParamInterface<Visit> {};

// Each screen is laid over the menu or replaces the one above it, and the way back must end with
// the menu alone.
TEST_P(RoundTrip, LeadsFromTheSignInToTheActivityListAndBackToTheShelf) {
    const Visit& visit = GetParam();
    openModules(visit.book, visit.user);
    EXPECT_THAT(app.scenes(), ElementsAre("menuLogado", "Modulos"));
    EXPECT_EQ(prefs::getInt("posOrdemLivro"), visit.position);
    EXPECT_EQ(app.sees("btVideos"), visit.book == 10);

    chooseActivities();
    EXPECT_THAT(app.scenes(), ElementsAre("menuLogado", "SelecionaDidaticos"));
    EXPECT_EQ(prefs::getString("ComAdventure"), "N");
    EXPECT_EQ(prefs::getInt("idLivroSolvi"), visit.position);
    // Takes what follows the first space: "Lesson 12" gives 12 and "Unit 6" gives 6. The button
    // with that number must exist and the next one must not.
    const int count = QString(visit.lastDictation).section(' ', 1).toInt();
    EXPECT_EQ(app.text("btDic" + QString::number(count)), visit.lastDictation);
    EXPECT_FALSE(app.sees("btDic" + QString::number(count + 1)));
    EXPECT_EQ(app.text("btCha2"), visit.secondChallenge);

    app.tap("btVoltar");
    EXPECT_THAT(app.scenes(), ElementsAre("menuLogado", "Modulos"));
    app.tap("btVoltar");
    app.waitForScene("menuLogado", 6.6);
    app.waitFor("Livro" + QString::number(visit.book));
    EXPECT_THAT(app.scenes(), ElementsAre("menuLogado"));
}

INSTANTIATE_TEST_SUITE_P(BookMenu, RoundTrip,
                         testing::Values(Visit{"aluno", 10, 0, "Lesson 12", "Lessons 4-6"},
                                         Visit{"aluno", 14, 4, "Lesson 8", "Lessons 3-4"},
                                         Visit{"aluno", 41, 8, "Unit 6", "Unit 3"},
                                         Visit{"professor", 10, 0, "Lesson 12", "Lessons 4-6"},
                                         Visit{"professor", 14, 4, "Lesson 8", "Lessons 3-4"},
                                         Visit{"professor", 41, 8, "Unit 6", "Unit 3"}),
                         testing::PrintToStringParamName());

TEST_F(BookMenu, TheShelfHoldsTheUsersBooksInOrderAndTheySwing) {
    signInAs("aluno");
    // The ids are out of order on purpose: the shelf sorts them, and 47 gets no cover among them.
    prefs::setString("IdLivrosCadastrados", "38|47|12");
    reopen();
    EXPECT_THAT(covers(), ElementsAre("Livro12", "Livro38"));
    const Node cover = Node::find("Livro12");
    EXPECT_EQ(cover.rotation(), 35);
    // The swing has to reach both ends. The margin of 0.1 allows for frames that do not land
    // exactly on 35.
    app.waitUntil([&] { return cover.rotation() < -34.9; });
    app.waitUntil([&] { return cover.rotation() > 34.9; });

    // Under this login value the shelf holds twelve covers, where the list of three ids gave two.
    prefs::setString("AlunoLogado", "7*C");
    reopen();
    app.wait(3);
    EXPECT_THAT(covers(), SizeIs(12));
}

TEST_F(BookMenu, TheCoversRestWhileAMapHidesTheShelf) {
    openBookMenu();
    const Node cover = Node::find("Livro10");
    // Makes sure the cover is moving before the map opens, so that an unchanged angle really means
    // that it has stopped.
    app.waitUntil([&] { return cover.rotation() < 0; });
    app.tap("Mapa47");
    const double angle = cover.rotation();
    app.wait(4);
    EXPECT_EQ(cover.rotation(), angle);
}

TEST_F(BookMenu, NoSecondBookCanBeChosenDuringTheEightSecondsToTheModules) {
    openBookMenu();
    app.tap("Livro10");
    // The driver throws when a node cannot be tapped, which shows that the choice is locked from
    // the first tap on.
    EXPECT_THROW(app.tap("Livro11"), DriverError);
    // The checks at 7.9 and 8.1 seconds enclose the eight-second delay from both sides.
    app.wait(7.9);
    EXPECT_THROW(app.tap("Livro11"), DriverError);
    EXPECT_THAT(app.scenes(), ElementsAre("menuLogado"));
    app.wait(0.2);
    EXPECT_THAT(app.scenes(), ElementsAre("menuLogado", "Modulos"));
    EXPECT_FALSE(Node::find("cameraMenuLogado"));
}

TEST_F(BookMenu, ShowsTheAvatarItsExperienceAndTheUnreadCount) {
    openBookMenu();
    EXPECT_EQ(app.text("Nome"), "Capitão Lucas");
    EXPECT_EQ(app.text("textoQuantNovaMensagem"), "1");
    EXPECT_TRUE(app.sees("avatarMenino") && !app.sees("avatarMenina"));

    EXPECT_EQ(Image(app.node("avatarRosto")).source(), "avatars/boy1_head");

    // The first value returns as id_avatar in the next request, and the third picks the picture,
    // here boy3.
    wire.answer("pega_avatar", "5|Nina|3|1");
    // The first two values appear as the points for Desafio and Dictation. The total of 150
    // against the limit of 300 fills half the bar.
    wire.answer("pega_rank", "50|100|150");
    wire.answer("select", "300");
    wire.answer("pega_mensagens_recebidas", "1|d|2|Ana|3|N|S*");
    wire.takeRequests();
    reopen();
    // The order matters: the rank can only be asked for once the avatar's id is known.
    EXPECT_THAT(wire.takeRequests(),
                ElementsAre("pega_avatar&id_aluno=1001", "pega_rank&id_avatar=5",
                            "select&select=SELECT * FROM configuracao&campo=PTS_EVOLUIR_BASE_2",
                            "pega_mensagens_recebidas&codigo=1001"));
    EXPECT_EQ(app.text("ValorXP"), "150/300");
    EXPECT_EQ(barShare(), 0.5);
    EXPECT_FALSE(app.sees("notificaMensagemNova"));
    app.tap("baseHUD");
    app.waitFor("pnlAvatar");
    EXPECT_EQ(app.text("Desafio") + ' ' + app.text("Dictation"), "50 XP 100 XP");
    EXPECT_EQ(app.text("TxtLevel"), "2");
    for (const char* figure : {"avatarMenino", "avatarPanelFigure"})
        EXPECT_EQ(Image(app.node(figure)).source(), "avatars/boy3") << figure;
    EXPECT_EQ(Image(app.node("avatarRosto")).source(), "avatars/boy3_head");

    // With 5 as its last value the avatar needs no further limit: no "select" goes out, and the
    // points serve as their own limit.
    wire.answer("pega_avatar", "5|Nina|1|5");
    reopen();
    EXPECT_EQ(app.text("ValorXP"), "150/150");
    EXPECT_THAT(wire.takeRequests("select"), IsEmpty());
}

TEST_F(BookMenu, NoBadReplyLeavesTheLoadingSignUp) {
    signInAs("aluno");
    // Each row tells what is still shown when that one command goes wrong. Without the limit, for
    // instance, the points stand alone as "740", and without the messages only the badge is
    // missing.
    const struct {
        const char* command;
        const char* points;
        bool hasBadge;
    } cases[] = {{"pega_avatar", "", false},
                 {"pega_rank", "", true},
                 {"select", "740", true},
                 {"pega_mensagens_recebidas", "740/1200", false}};
    for (const auto& [command, points, hasBadge] : cases)
        for (const char* payload : {"", "1|x", "a|b|c|d", "failure"}) {
            SCOPED_TRACE(std::string(command) + ": " + payload);
            // Clears the previous fault, so that one command at a time misbehaves.
            wire.restore();
            // "failure" is no payload but a marker that makes the request itself fail.
            payload == QString("failure") ? wire.fail(command) : wire.answer(command, payload);
            reopen();
            EXPECT_FALSE(app.sees("loadInternet"));
            EXPECT_EQ(app.text("Nome"), "Capitão Lucas");
            EXPECT_EQ(ControleMenu::instance->ValorXP.text(), points);
            EXPECT_EQ(app.sees("notificaMensagemNova"), hasBadge);
        }
}

TEST_F(BookMenu, TheSideMenuOpensEachOverlayOnceAndOnlyOnline) {
    openBookMenu();
    prefs::setInt("Quintaro_idiomaSel", 5);
    wire.setOffline(true);
    tapInSideMenu("btnRanking");
    EXPECT_TRUE(ControleMenu::inMenu);
    EXPECT_TRUE(app.text("mensagemInternet").startsWith("Para ver la información"));
    EXPECT_FALSE(ControleMenu::TelaRank || app.sees("loadInternet"));
    app.tap("btnFecharSemInternet");
    wire.restore();

    // Pointers, because the nodes are assigned only when an overlay opens; copies taken here would
    // stay empty.
    const std::pair<const char*, Node*> overlays[] = {
        {"btnRanking", &ControleMenu::TelaRank},
        {"btnMensagens", &ControleMenu::TelaMensagens},
        {"btnRelatorio", &ControleMenu::TelaRelatorio}};
    for (const auto& [button, overlay] : overlays) {
        wire.takeRequests();
        wire.hold("");
        // The reply is held back, so the second tap falls into the first one's wait and must not
        // send another request.
        tapInSideMenu(button);
        tapInSideMenu(button);
        EXPECT_THAT(wire.takeRequests(), SizeIs(1));
        wire.restore();
        app.wait(0.2);
        EXPECT_TRUE(overlay->isActive()) << button;
        // The overlay has to be gone, with a frame to carry that out, before the next button is
        // tried.
        overlay->destroy();
        app.frame();
    }
    app.tap("BtnFecharMenu");
    app.wait(1.5);
    EXPECT_FALSE(ControleMenu::inMenu || app.sees("PnlFundo"));
}

TEST_F(BookMenu, AnOverlayIsNotOpenedOnceTheUserHasLeftTheSideMenuForABook) {
    openBookMenu();
    // The held reply arrives only after the side menu is closed and a book is chosen, when opening
    // the overlay would be wrong.
    wire.hold("");
    tapInSideMenu("btnRelatorio");
    app.tap("BtnFecharMenu");
    app.wait(1.5);
    app.tap("Livro10");
    app.wait(1);
    wire.restore();
    app.waitForScene("Modulos");
    EXPECT_FALSE(ControleMenu::TelaRelatorio);
}

TEST_F(BookMenu, ThePinGuardsTheSettingsAndIsNotStored) {
    const QString pin = "7391";
    openBookMenu();
    tapInSideMenu("btnConfiguracoes");
    // Three digits are still masked; the fourth completes the entry. As no PIN exists yet, that
    // entry creates it.
    typePin(pin.left(3));
    EXPECT_EQ(app.text("campoSenha"), "•••");
    typePin(pin.right(1));
    EXPECT_EQ(app.text("campoSenha"), "Senha Criada");
    // Waits until the message has had its three seconds; the later waits of 3.1 do the same.
    app.wait(3.1);
    app.tap("btnFecharConfiguracoes");
    EXPECT_FALSE(prefs::getString("senha").contains(pin));
    EXPECT_FALSE(isStoredInTheClear(pin));

    tapInSideMenu("btnConfiguracoes");
    typePin("0000");
    EXPECT_EQ(app.text("campoSenha"), "Senha Incorreta");
    app.wait(3.1);
    EXPECT_EQ(app.text("campoSenha"), "Digite a Senha");
    EXPECT_FALSE(app.sees("btnLogout"));

    // A wrong PIN is followed at once by "73", the first half of the right one. After the wait,
    // "91" must complete it.
    typePin("0000" + pin.left(2));
    app.wait(3.1); // The prompt that was due must not interrupt the new entry.
    typePin(pin.right(2));
    app.tap("btnLogout");
    waitForLoginForm();
    EXPECT_NE(prefs::getString("senha"), "");
}

TEST_F(BookMenu, AForgottenPinIsClearedByASignIn) {
    openBookMenu();
    // A stored value that no PIN can match stands for a forgotten one.
    prefs::setString("senha", "damaged");
    tapInSideMenu("btnConfiguracoes");
    typePin("1234");
    app.tap("btRecuperar");
    // Asking for recovery changes nothing yet; only the confirmation leads to the login form and
    // an empty value.
    EXPECT_EQ(prefs::getString("senha"), "damaged");
    app.tap("btnConfirmarRecuperar");
    waitForLoginForm();
    EXPECT_EQ(prefs::getString("senha"), "");
}

TEST_F(BookMenu, TheSoundSwitchSilencesTheMenusFromThenOn) {
    openBookMenu();
    EXPECT_FALSE(app.sees("BtnBanSom"));
    tapInSideMenu("btnConfiguracoes");
    typePin("1234");
    app.wait(3.1);
    app.tap("btnSom");
    // The first tap turns the sound off, stored as "0". The second brings the menu music back, and
    // the third silences it for the rest of the test.
    EXPECT_EQ(prefs::getString("pararSom"), "0");
    app.sounds();
    app.tap("btnSom");
    EXPECT_THAT(app.sounds(), Contains("Sons/Musica/menu"));

    app.tap("btnSom");
    // Empties the record of sounds, so that the last check covers only the reloaded menu and the
    // choice of a book.
    app.sounds();
    reopen();
    EXPECT_TRUE(app.sees("BtnBanSom"));
    chooseBook(10);
    EXPECT_THAT(app.sounds(), IsEmpty());
}

TEST_F(BookMenu, TheLabNeedsAnyReplyFromTheProbe) {
    openModules(10);
    wire.setOffline(true);
    app.tap("btLab");
    app.wait(0.1);
    EXPECT_TRUE(app.text("TelaInternet").startsWith("Para acessar este módulo"));
    app.tap("btnFecharSemInternet");

    wire.restore();
    // Even an error status shows that the other side can be reached, and that is enough to open
    // the lab.
    wire.reply("", HttpReply::withStatus(503));
    app.tap("btLab");
    app.wait(0.1);
    EXPECT_THAT(app.scenes(), ElementsAre("LAB"));
}

} // namespace
} // namespace varnel
