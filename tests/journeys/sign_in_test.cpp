/*
 * Signs pupils and teachers in, by the typed form and by the login saved from an earlier run, and
 * checks the scene reached, the requests sent and the preferences left behind. A test sets what
 * the wire answers, or stops the local school, and then submits the form or restarts the app.
 * Preferences outlast a restart within a test, which is what the saved-login tests build on.
 * Emptying the list of requests marks the point from which they are counted.
 */
#include "support/journey.h"

#include "app/account.h"

namespace varnel {
namespace {

const QString refused = "Senha ou usuário incorreto.";
const QString noConnection = "Sem conexão com a internet.";

// Builds a login record with fields parted by '*', the type being the second. The books are
// appended as they are, so each must bring its own '#', as in "#13|Pallomar 4#44|Solvi"; an empty
// text gives a pupil without books.
QString recordOf(const QString& type, const QString& books) {
    return "7*" + type + "*Ana*3*0*1*01/02/2012*2*0*0*ana@example.com" + books;
}

class SigningIn : public Journey {
protected:
    // Checks the cover along with the message, since an alert under a cover that stays would leave
    // the form out of reach.
    void expectAlert(const QString& message) {
        EXPECT_EQ(app.text("Alerta"), message);
        EXPECT_FALSE(app.sees("TelaLoad"));
    }
};

TEST_F(SigningIn, APupilSignsInAndEntersByTheSavedLoginOnlineAndOffline) {
    waitForLoginForm();
    app.tap("flagEnglish");
    EXPECT_EQ(app.text("BtnEntrar"), "Sign in");
    submitLogin("aluno", "wrong");
    expectAlert("Incorrect username or password.");
    EXPECT_FALSE(prefs::has("AlunoLogado"));

    // Drops the refused attempt, so that the list below holds just the login and the avatar
    // request that follows it.
    wire.takeRequests();
    submitLogin("aluno");
    EXPECT_THAT(wire.takeRequests(),
                ElementsAre("login&usuario=aluno&senha=varnel", "pega_avatar&id_aluno=1001"));
    app.waitForScene("menuLogado");
    EXPECT_EQ(prefs::getString("IdLivrosCadastrados"), "10|11|12|14|41|44|47|48|49");
    EXPECT_EQ(prefs::getString("email"), "aluno@example.com");
    EXPECT_EQ(prefs::getString("tipoUsuario"), "N");
    EXPECT_NE(prefs::getString("NomeAvatar"), "");

    // The offline turn comes second because the school stays stopped afterwards. A login request
    // is expected in both turns, as the wire notes it even when nobody answers.
    for (const bool isOffline : {false, true}) {
        if (isOffline)
            school.stop();
        app.restart();
        app.waitForScene("menuLogado", 7);
        EXPECT_THAT(wire.takeRequests("login"), ElementsAre("login&usuario=aluno&senha=varnel"));
        EXPECT_EQ(prefs::getInt("Quintaro_idiomaSel"), 1);
    }
}

TEST_F(SigningIn, ASavedTeacherEntersAfterSixSecondsWithoutARequest) {
    signInAs("professor");
    app.restart();
    wire.takeRequests();
    // 5.95 and 0.05 seconds make up the six, so the check in between falls just before the change
    // of scene.
    app.wait(5.95);
    EXPECT_THAT(app.scenes(), ElementsAre("menu"));
    EXPECT_THAT(wire.takeRequests(), IsEmpty());
    app.wait(0.05);
    EXPECT_THAT(app.scenes(), ElementsAre("menuLogado"));
}

TEST_F(SigningIn, ASavedPupilWhoIsRefusedOrCannotBeDecryptedGetsTheForm) {
    signInAs("aluno");
    const QString sealed = prefs::getString("senhaTrilo");
    // A refusal turns the saved-login mark to "nao", so the mark is set again before each restart;
    // without it the next case would not try the saved login.
    const auto expectFormAtNextStart = [&] {
        account::setLoginSaved(true);
        app.restart();
        waitForLoginForm();
        EXPECT_EQ(prefs::getString("loginSalvo"), "nao");
    };
    wire.answer("login", "0");
    expectFormAtNextStart();
    expectAlert(refused);
    wire.reply("login", HttpReply::withStatus(400));
    expectFormAtNextStart();
    expectAlert(refused);

    wire.restore();
    // Replies are back to normal by now, so the form can only come from the altered password.
    // Typing the login then works again.
    prefs::setString("senhaTrilo", "AAAA" + sealed);
    expectFormAtNextStart();
    submitLogin("aluno");
    app.waitForScene("menuLogado");
}

TEST_F(SigningIn, ASavedPupilEntersOnTheStoredRecordWhateverElseTheSchoolAnswers) {
    signInAs("aluno");
    const QString stored = prefs::getString("AlunoLogado");
    const QString books = prefs::getString("IdLivrosCadastrados");
    // The payload is read from between the "Label1" marker and the next '<', so each case is
    // wrapped the same way unless the missing marker is the point.
    const auto page = [](const QByteArray& payload) {
        return HttpReply::withStatus(200, "\"Label1\">" + payload + '<');
    };
    constexpr qsizetype hugeBytes = 50 * 1024 * 1024;
    // Covers a record that is too short, an empty one, raw bytes, huge bodies, a foreign page and
    // a server error. The byte array states its length of 6 because it holds a zero byte, at which
    // a plain C string would end.
    const HttpReply replies[] = {
        page("7*N*too*short"),
        page(""),
        page(QByteArray("\x01\xff\xfe*\x00\x7f", 6)),
        page(QByteArray(hugeBytes, 'x')),
        HttpReply::withStatus(200, "<html>A hotel's welcome page</html>"),
        HttpReply::withStatus(200, QByteArray(hugeBytes, '*')),
        HttpReply::withStatus(502),
    };
    for (const HttpReply& reply : replies) {
        wire.reply("login", reply);
        app.restart();
        app.waitForScene("menuLogado", 7);
        // Prints at most 20 bytes of the reply on failure, since some bodies are 50 MiB long.
        EXPECT_EQ(prefs::getString("loginSalvo"), "sim") << reply.body.left(20).toStdString();
        EXPECT_EQ(prefs::getString("AlunoLogado"), stored);
        EXPECT_EQ(prefs::getString("IdLivrosCadastrados"), books);
    }
}

TEST_F(SigningIn, EachBadReplyGivesItsMessageAndStoresNothing) {
    waitForLoginForm();
    const auto page = [](const QString& payload) {
        return HttpReply::withStatus(200, ("\"Label1\">" + payload + '<').toUtf8());
    };
    // A reply without the marker counts as no connection, while a marked but malformed record
    // counts as a refusal. The same short record lets a saved pupil in, because there a stored
    // record can stand in for it. In the last case the "x" spoils the leading number.
    const std::pair<HttpReply, QString> cases[] = {
        {HttpReply::withStatus(500), noConnection},
        {HttpReply::withStatus(400), refused},
        {HttpReply::withStatus(200, "<html>A hotel's welcome page</html>"), noConnection},
        {page("7*N*too*short"), refused},
        {page("x" + recordOf("S", "")), refused},
    };
    for (const auto& [reply, message] : cases) {
        wire.reply("login", reply);
        submitLogin("ana");
        expectAlert(message);
    }
    wire.restore();
    school.stop();
    submitLogin("aluno");
    expectAlert(noConnection);
    // One check after the loop is enough, because anything stored by an earlier case would still
    // be there.
    EXPECT_FALSE(prefs::has("AlunoLogado"));
}

TEST(UntrustedSchool, IsNoConnection) {
    const LocalSchool school;
    const LocalSchool other;
    // The app is given one school's address but the other's certificate, so the connection cannot
    // be verified and must be reported like a missing one.
    Driver app({.service = school.root(), .certificate = other.certificate()});
    app.wait(6);
    app.type("txtLogUser", "aluno");
    app.type("txtLogPassword", "varnel");
    app.key("Return");
    app.waitFor("Alerta");
    EXPECT_EQ(app.text("Alerta"), noConnection);
    EXPECT_FALSE(app.sees("TelaLoad"));
}

TEST_F(SigningIn, TheSchoolsOwnErrorStatusIsReadAsARefusal) {
    // Ties the status 400 scripted in other tests to what the local school really sends, here for
    // a login without user or password.
    EXPECT_TRUE(schoolSays("login").contains("400 Bad Request"));
}

TEST_F(SigningIn, APupilNeedsAnAllowedBook) {
    waitForLoginForm();
    submitLogin("livro13");
    expectAlert("Livro não cadastrado.");
    // The book list is stored even though entry is denied; what must not happen is that the login
    // is saved.
    EXPECT_EQ(prefs::getString("IdLivrosCadastrados"), "13");
    EXPECT_FALSE(account::isLoginSaved());

    // One allowed book among several is enough to enter, and the names of both books are kept.
    wire.answer("login", recordOf("N", "#13|Pallomar 4#44|Solvi"));
    wire.answer("pega_avatar", "1|Nina|1|1");
    submitLogin("ana");
    app.waitForScene("menuLogado");
    EXPECT_EQ(prefs::getString("NomeLivrosCadastrados"), "Pallomar 4|Solvi");
}

TEST_F(SigningIn, TypedTextTravelsExactlyAndThePasswordIsNeverWrittenDown) {
    const QString user = "a&b=c #+%é";
    const QString password = "s3cret-horse";
    schoolSays("cadastra&codigo=ALUNO02&cpf=5/3/2014&sexo=2&compartilhar=1&nivel=1&usuario=" +
               http::escape(user) + "&senha=" + http::escape(password));
    schoolSays("cadastra_avatar&id_aluno=1102&nome=Nina%20Rara&classe=1");
    waitForLoginForm();
    // A refused and an unanswered attempt come before the good one, so that the later search for
    // the password also covers what those paths store or log.
    wire.reply("login", HttpReply::withStatus(400));
    submitLogin(user, password);
    wire.restore();
    school.stop();
    submitLogin(user, password);
    EXPECT_FALSE(app.text("txtLogPassword").contains(password));

    school.start();
    submitLogin(user, password);
    app.waitForScene("menuLogado");
    // The login is the last but one request because the avatar request follows it. In the address,
    // é becomes its two UTF-8 bytes, %C3%A9.
    EXPECT_TRUE(wire.sent()[wire.sent().size() - 2].address.endsWith(
        "login&usuario=a%26b%3Dc%20%23%2B%25%C3%A9&senha=s3cret-horse"));
    EXPECT_EQ(account::userName(), user);
    EXPECT_EQ(account::savedPassword(), password);
    EXPECT_FALSE(isStoredInTheClear(password));
    EXPECT_FALSE(app.log().join(' ').contains(password));
}

TEST_F(SigningIn, AFailedAvatarRequestLeavesAFormThatWorksAndIsBoundOnce) {
    waitForLoginForm();
    // Opens the form a second time; if that bound the button twice, one submission would send two
    // logins.
    app.call("AnimacaoMenu", "TelaLogin");
    wire.fail("pega_avatar");
    submitLogin("aluno");
    app.wait(2);
    expectAlert(noConnection);
    EXPECT_THAT(wire.takeRequests("login"), SizeIs(1));

    wire.restore();
    app.tap("BtnEntrar");
    app.waitForScene("menuLogado");
}

TEST_F(SigningIn, ThePlainFormSavesOnlyTheCredentialsAndStaysWhenItsSceneIsMissing) {
    app.loadText(R"(Scene {
        Column {
            Field { id: user }  Field { id: password }  BigButton { id: button }
            Alert { id: alert; Node.active: false }
        }
        Login { txtLogUser: user; txtLogPassword: password; btLogin: button; alerta: alert } })");
    const auto submit = [&](const QString& password) {
        // The full form turns this pupil away for the book, but this plain one does not check
        // books and goes on to look for its next scene.
        app.type("txtLogUser", "livro13");
        app.type("txtLogPassword", password);
        app.tap("btLogin");
        app.wait(0.1);
    };
    submit("wrong");
    EXPECT_EQ(app.text("Alerta"), "Senha ou usuário incorreto");
    submit("varnel");
    EXPECT_EQ(account::savedPassword(), "varnel");
    EXPECT_FALSE(prefs::has("AlunoLogado") || prefs::has("IdLivrosCadastrados"));
    EXPECT_THAT(app.log(), Contains("There is no scene \"principal\""));
    EXPECT_TRUE(app.sees("btLogin"));
}

TEST_F(SceneTest, TheHoldingScreenGivesWayAfterFourSeconds) {
    app.loadText(R"(Scene { Inicio { cenaACarregar: "menu" } })");
    app.wait(3.9);
    EXPECT_THAT(app.scenes(), Not(Contains("menu")));
    app.wait(0.2);
    EXPECT_THAT(app.scenes(), ElementsAre("menu"));
}

TEST_F(SigningIn, EveryFrameOfTheOpeningAndTheGrowingFormCanBeDrawn) {
    for (int frame = 0; frame < 6 * framesPerSecond; ++frame) {
        app.frame();
        app.draw();
    }
    EXPECT_EQ(app.node("BtnEntrar").scale(), Vec2(1, 1));
}

TEST_F(SigningIn, CloudsDriftAndWrapAfterTheOpening) {
    waitForLoginForm();
    const Node cloud = Node::find("nuvem");
    // A cloud moves 2 to the left in each frame. At -900 it still drifts on to -902, while from
    // -901 it wraps, and 998 is 1000 less that same step.
    for (const auto& [before, after] : {std::pair{-900, -902}, {-901, 998}}) {
        cloud.setPosition({double(before), 0});
        app.frame();
        EXPECT_EQ(cloud.position().x(), after);
    }
}

} // namespace
} // namespace varnel
