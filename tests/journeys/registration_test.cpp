/*
 * Plays registration, the mailing of a code and the recovery of a password, all starting from the
 * login form. Registration passes through a fixed run of panels: the number gate, the account, the
 * avatar and the last choices, and the helpers stack so that a test can start at the panel it is
 * about. The school keeps its state within a test, so a code or name used once is taken from then
 * on. The wire records requests and can fail, hold or replace replies to single commands.
 */
#include "support/journey.h"

#include "app/service/addresses.h"

#include <QDir>

namespace varnel {
namespace {

// The "&" and "=" would turn into an extra nivel field if the password were joined to a request
// unescaped.
const QString password = "s3cret&nivel=9";
const QString congratulations = "Data successfully recorded.";
// The position of a word is its digit: "three" stands at index 3.
const QStringList englishDigits{"zero", "one", "two",   "three", "four",
                                "five", "six", "seven", "eight", "nine"};

/// The login form, in English.
class AtTheLoginForm : public Journey {
protected:
    void SetUp() override {
        waitForLoginForm();
        // The tests compare messages in English, so the language is set before anything else.
        app.tap("flagEnglish");
    }

    /// Taps, and lets the replies and the animation that follow finish.
    void press(const QString& target) {
        app.tap(target);
        app.wait(1);
    }

    /// What follows `label` in the newest mail of the school's outbox.
    QString mailed(const QString& label) const {
        // The files come sorted by name, so the last is the newest as long as names grow with
        // time. With no mail the path is empty, the file does not open and the result is an empty
        // string.
        const QFileInfoList mails = QDir(school.folder() + "/outbox").entryInfoList({"*.eml"});
        QFile mail(mails.isEmpty() ? QString() : mails.last().filePath());
        const QString text = mail.open(QFile::ReadOnly) ? mail.readAll() : QByteArray();
        // For the label "Code: ", the line "Code: ALUNO01" gives "ALUNO01".
        return text.section(label, 1).section('\n', 0, 0);
    }
};

class Registering : public AtTheLoginForm {
protected:
    // Reads the question off the screen: "three, one e nine:" gives 3, 1, 9. A word missing from
    // the list gives -1, and a sentence of another form gives no digits, so `words` must be in the
    // language being shown.
    QList<int> digitsAsked(const QStringList& words = englishDigits) const {
        static const QRegularExpression sentence(R"(^(\S+), (\S+) e (\S+):$)");
        QList<int> digits;
        for (const QString& word : sentence.match(app.text("textoNumeros")).capturedTexts().mid(1))
            digits += int(words.indexOf(word));
        return digits;
    }

    void tapDigits(const QList<int>& digits) {
        for (const int digit : digits)
            app.tap("botoes" + QString::number(digit));
    }

    // The question is read anew each time, so this works for a gate that has just opened and for
    // one that has already refused an answer.
    void passGate() {
        tapDigits(digitsAsked());
        app.wait(1);
    }

    void openAccountPanel() {
        press("BtnCriarConta");
        press("stepNext1");
        passGate();
    }

    // The date is typed as bare digits, and the request carries it as 07/03/2014. The e-mail is
    // not typed here, though the submission includes one.
    void fillAccount(const QString& code, const QString& user = "manuela") {
        app.type("codigoCadastro", code);
        app.type("nomeCadastro", user);
        app.type("dataNasciCadastro", "07032014");
        app.type("senhaCadastro", password);
        app.type("senhaConfirmCadastro", password);
    }

    void chooseAvatar(const QString& name) {
        press("girlButton");
        app.tap("avatar2");
        app.type("nomeAvatarCadastro", name);
        press("stepNext3");
    }

    // Ends by emptying the record, so the checks made on the way here do not show up among the
    // requests of the submission.
    void reachLastPanel(const QString& code, const QString& avatarName = "Luna Azul") {
        openAccountPanel();
        fillAccount(code);
        press("stepNext2");
        chooseAvatar(avatarName);
        wire.takeRequests();
    }

    // Going back one panel and forward again has the avatar name checked once more before the form
    // is sent again.
    void stepBackAndFinish() {
        app.tap("stepBack4");
        press("stepNext3");
        press("btSalvarCadastro");
    }

    // The alerts come in the order username, birthday, password, e-mail, code, so last() is the
    // one about the code.
    QStringList alerts() const {
        QStringList texts;
        for (int check = 0; check < 5; ++check)
            texts += app.text("alertasCadastro" + QString::number(check));
        return texts;
    }

    // The colour is taken from the app itself, so a change of shade does not break the tests.
    bool isTinted(const QString& field) const {
        return app.node(field).get("tint") == app.get("AcoesMenu", "corCadastroInvalido");
    }
};

TEST_F(Registering, APupilRegistersAndSignsInWithTheBookOfTheCode) {
    // The quotes in the avatar name must travel and be stored as plain text; the sign-in below
    // reads them back unchanged.
    reachLastPanel("ALUNO01", "x' OR '1'='1");
    app.tap("botoesNivel2");
    press("btSalvarCadastro");
    // The order matters: the account must exist before the login, and the avatar is not sent when
    // the login fails.
    EXPECT_THAT(
        wire.takeRequests(),
        ElementsAre("cadastra&cpf=07/03/2014&codigo=ALUNO01&usuario=manuela&senha=" + password +
                        "&email=manuela.dias@example.com&compartilhar=1&nivel=2&sexo=2",
                    "login&usuario=manuela&senha=" + password,
                    "cadastra_avatar&id_aluno=1101&nome=x' OR '1'='1&classe=2&evolucao=0"));
    EXPECT_EQ(app.text("mensagCadastroTXT"), congratulations);
    // The login inside a registration only serves the submission and must not leave the pupil
    // signed in.
    EXPECT_FALSE(prefs::has("AlunoLogado"));
    press("outcomeOk");

    submitLogin("manuela", password);
    app.waitForScene("menuLogado");
    EXPECT_EQ(prefs::getString("IdLivrosCadastrados"), "10");
    EXPECT_EQ(prefs::getString("NomeAvatar"), "x' OR '1'='1");
    // Searches for the part before the "&", which would be found even if the rest had been
    // escaped.
    EXPECT_THAT(app.log().filter("s3cret"), IsEmpty());
    EXPECT_FALSE(isStoredInTheClear("s3cret"));
}

TEST_F(Registering, ATeacherIsNotAskedToShareAndTheCodeIsThenUsed) {
    reachLastPanel("PROF001");
    EXPECT_FALSE(app.sees("btCompartilhar") || app.sees("titulocompartilhar"));
    press("btSalvarCadastro");
    // A teacher, who is not asked, is sent with compartilhar=2, the same value that a pupil's
    // refusal stores below.
    EXPECT_TRUE(wire.takeRequests("cadastra").value(0).contains("&compartilhar=2&nivel=0&"));
    press("outcomeOk");

    openAccountPanel();
    EXPECT_EQ(app.text("senhaCadastro"), "");
    // The first registration in this test has used up PROF001, so the same code must now be
    // refused.
    fillAccount("PROF001", "cecilia");
    press("stepNext2");
    EXPECT_EQ(alerts().last(), "Code already used.");

    // The next pupil is asked again, and the answer that shows is the one that is sent.
    fillAccount("ALUNO02", "joaquim");
    // A date typed with slashes and without leading zeros must be accepted too.
    app.type("dataNasciCadastro", "7/3/2014");
    press("stepNext2");
    chooseAvatar("Outra Luna");
    EXPECT_TRUE(app.sees("BtnSimOn"));
    app.tap("BtnNaoOff");
    EXPECT_TRUE(app.sees("BtnNaoOn") && !app.sees("BtnSimOn"));
    press("btSalvarCadastro");
    EXPECT_EQ(prefs::getString("podeCompartilhar"), "2");
    EXPECT_EQ(app.text("mensagCadastroTXT"), congratulations);
}

TEST_F(Registering, TheAccountPanelNamesEachMistake) {
    openAccountPanel();
    press("stepNext2");
    EXPECT_THAT(alerts(), ElementsAre("Enter a username.", "Enter birthday",
                                      "Fill in both fields with your password.",
                                      "Enter your E-mail.", "Enter the code."));

    // Each field is now wrong in another way: the day is well formed but February has no 31st, and
    // with just the confirmation filled in the alert asks for the password alone.
    app.type("nomeCadastro", "João");
    app.type("dataNasciCadastro", "31022010");
    app.type("senhaConfirmCadastro", "abc");
    app.paste("eMailCadastro", QString(10'000, 'a') + "@example.com");
    press("stepNext2");
    EXPECT_THAT(alerts(),
                ElementsAre("Very short name.", "Enter a valid date.", "Enter a password.",
                            "Please enter a valid email.", "Enter the code."));
    EXPECT_TRUE(isTinted("senhaCadastro"));
    // Mistakes that the form can find by itself must not cost a request.
    EXPECT_THAT(wire.takeRequests(), IsEmpty());

    fillAccount("ALUNO01", "aluno");
    app.type("senhaConfirmCadastro", "abc");
    press("stepNext2");
    // The empty texts show that alerts go away once their field is right.
    EXPECT_THAT(alerts(),
                ElementsAre("This username already exists.", "",
                            "The Confirm Password field is different from the Password field.", "",
                            ""));

    fillAccount("NO-SUCH");
    press("stepNext2");
    EXPECT_EQ(alerts().last(), "Code not found.");
    EXPECT_FALSE(isTinted("codigoCadastro"));
    // An unknown code leaves the e-mail field empty.
    EXPECT_EQ(app.text("eMailCadastro"), "");

    fillAccount("ALUNO01");
    // If either check gets no reply the pupil stays on this panel, and what was typed remains, so
    // the last press goes on without typing again.
    for (const char* command : {"existe", "veja_codigo"}) {
        wire.fail(command);
        press("stepNext2");
        EXPECT_TRUE(app.sees("pnlCriarConta2")) << command;
        wire.restore();
    }
    press("stepNext2");
    EXPECT_TRUE(app.sees("pnlCriarConta3"));
}

TEST_F(Registering, TheAvatarPanelWantsAChoiceAndAFreeName) {
    reachLastPanel("ALUNO01");
    app.tap("stepBack4");
    chooseAvatar("Luna");
    EXPECT_EQ(app.text("alertaNomeAvatar"), "Avatar name is too short");
    chooseAvatar("Estrela Nova");
    EXPECT_EQ(app.text("alertaNomeAvatar"), "This avatar name already exists.");

    app.type("nomeAvatarCadastro", "Luna Azul");
    // The name is free now, but switching to the boys drops the avatar chosen among the girls, so
    // a choice is asked for again.
    press("boyButton");
    press("stepNext3");
    EXPECT_EQ(app.text("alertaEscolhaAvatar"), "Choose an avatar.");

    app.tap("stepBack3");
    press("stepNext2"); // The form has kept what was typed.
    EXPECT_TRUE(app.sees("pnlCriarConta3"));
    EXPECT_FALSE(app.sees("avataresM"));
}

TEST_F(Registering, ASubmissionThatWasCutOffOrRefusedCanBeFinished) {
    reachLastPanel("ALUNO01");
    // The account request goes through and the login after it is lost, so the submission stops
    // halfway: no message and no avatar.
    wire.fail("login");
    press("btSalvarCadastro");
    EXPECT_FALSE(app.sees("mensagemCadastro"));
    EXPECT_THAT(wire.takeRequests("cadastra_avatar"), IsEmpty());

    for (const auto& [command, start] : {std::pair{"cadastra", "Your code has already been used"},
                                         std::pair{"login", "Possibly your code is incorrect"}}) {
        wire.restore();
        wire.answer(command, "0");
        stepBackAndFinish();
        EXPECT_TRUE(app.text("mensagCadastroTXT").startsWith(start)) << command;
        app.tap("outcomeOk");
    }

    // Someone else takes the name between its check and the submission.
    wire.restore();
    // The name passes its check at stepNext3 and is taken straight afterwards, so the submission
    // itself has to discover the clash.
    app.tap("stepBack4");
    press("stepNext3");
    schoolSays("cadastra_avatar&id_aluno=1002&nome=Luna%20Azul&classe=1&evolucao=0");
    press("btSalvarCadastro");
    EXPECT_EQ(app.text("mensagCadastroTXT"), "This avatar name is already in use.");
    app.tap("outcomeOk");
    // The refusal leads back to the avatar panel with its list closed, and the pupil chooses again
    // from there.
    EXPECT_FALSE(app.sees("avataresF"));
    chooseAvatar("Luna Verde");
    press("btSalvarCadastro");
    EXPECT_EQ(app.text("mensagCadastroTXT"), congratulations);
    // Asks the school directly, which shows that the account kept the second name, not the one
    // that was taken.
    EXPECT_TRUE(schoolSays("pega_avatar&id_aluno=1101").contains("|Luna Verde|2|"));
}

TEST_F(Registering, TheGateLocksAfterAWrongOrderAndKeepsItsQuestion) {
    press("BtnCriarConta");
    press("stepNext1");
    // The gate covers the account panel, and the driver refuses to tap a covered field.
    EXPECT_THROW(app.tap("codigoCadastro"), DriverError);
    const QList<int> asked = digitsAsked();
    // Called to empty the record, so that the count below starts with the wrong answer.
    app.sounds();
    // The right digits with the first two swapped: the order counts, not just the choice.
    tapDigits({asked[1], asked[0], asked[2]});
    EXPECT_THAT(app.sounds().filter("wrong"), SizeIs(1));

    // Finds the smallest digit that is not in the question: for 0, 1 and 5 it is 2.
    int other = 0;
    while (asked.contains(other))
        ++other;
    tapDigits({other}); // Ignored, or it would spoil the next answer.
    app.wait(0.7);
    EXPECT_EQ(digitsAsked(), asked);
    passGate();
    EXPECT_NO_THROW(app.tap("codigoCadastro"));
}

TEST_F(Registering, TheGateSpeaksTheLanguageOfTheFlag) {
    struct Case {
        const char* flag;
        QStringList words;
        QString adults, select;
    };
    const Case cases[] = {
        {"flagPortuguese",
         {"zero", "um", "dois", "três", "quatro", "cinco", "seis", "sete", "oito", "nove"},
         "Adultos",
         "Selecione"},
        {"flagSpanish",
         {"cero", "uno", "dos", "tres", "cuatro", "cinco", "seis", "siete", "ocho", "nueve"},
         "Adultos",
         "Seleccionar"},
    };
    for (const Case& each : cases) {
        press(each.flag);
        press("BtnCriarConta");
        press("stepNext1");
        EXPECT_EQ(app.text("txtAdultos"), each.adults) << each.flag;
        EXPECT_EQ(app.text("txtSelecione"), each.select) << each.flag;
        tapDigits(digitsAsked(each.words));
        app.wait(1);
        EXPECT_NO_THROW(app.tap("codigoCadastro")) << each.flag;
        // Two steps back lead to the login form, where the next flag can be tapped.
        press("stepBack2");
        press("stepBack1");
    }
}

TEST_F(Registering, AHastyUserIsNeverLeftWithoutAPanelOrPastTheGate) {
    app.tap("BtnCriarConta");
    // Shorter than the wait in press(), so that the step back comes while the panel may still be
    // moving.
    app.wait(0.3);
    press("stepBack1");
    EXPECT_TRUE(app.sees("PnlLogin"));

    press("BtnCriarConta");
    app.tap("stepNext1");
    app.wait(0.5);
    // Leaves the answer one digit short. After closing, stepNext1 must bring up the gate again,
    // with the account panel behind it.
    tapDigits(digitsAsked().first(2));
    press("gateClose");
    press("stepNext1");
    ASSERT_TRUE(app.sees("telaControlePais") && app.sees("pnlCriarConta2"));

    // Closes the panel from under the open gate, which taps cannot do, and then checks that the
    // way forward still works.
    app.call("AcoesMenu", "AbrirOuFecharPnlCriarConta2", {false});
    app.wait(1);
    press("stepNext1");
    passGate();
    EXPECT_FALSE(app.sees("telaControlePais"));
}

TEST_F(Registering, ThePortalOpensOnlyPastTheGate) {
    press("BtnCriarConta");
    press("portalButton");
    EXPECT_THROW(app.tap("portalOpen"), DriverError);
    // Closing the gate gives up the portal as well, so the button behind it does not become
    // reachable.
    press("gateClose");
    EXPECT_FALSE(app.sees("portalOpen"));

    press("portalButton");
    passGate();
    app.tap("portalOpen");
    // The log stands in for the browser.
    EXPECT_THAT(app.log(), Contains("Opening in the browser: " + addresses::portal()));
}

TEST_F(Registering, TheCodeCanBeMailed) {
    press("BtnCriarConta");
    app.tap("codeMailButton");
    const auto send = [&](const QString& address) {
        app.type("emailInput", address);
        press("btnEnviar");
        // Whatever the outcome, the loading cover must be gone by now.
        EXPECT_FALSE(app.sees("TelaLoad"));
        return app.text("AlertaEnviaCodigo");
    };
    EXPECT_EQ(send(""), "Enter your registered email.");
    EXPECT_TRUE(send("nobody@example.com").contains("Check that the email is correct"));
    EXPECT_EQ(send("manuela.dias@example.com"), "Email successfully sent!");
    EXPECT_EQ(mailed("Code: "), "ALUNO01");

    // A reply with an error status gets the same message as an unknown address; the failed request
    // below gets one of its own.
    wire.reply("cadastro_validaEmail", HttpReply::withStatus(500, "\"Label1\">0<"));
    EXPECT_TRUE(send("a@b").contains("Check that the email is correct"));
    wire.fail("cadastro_validaEmail");
    EXPECT_EQ(send("a@b"), "It was not possible to send the email. Contact your school.");

    app.tap("codeMailClose");
    app.tap("codeMailButton");
    EXPECT_EQ(app.text("emailInput") + app.text("AlertaEnviaCodigo"), "");
}

using Recovering = AtTheLoginForm;

TEST_F(Recovering, TheMailedPasswordSignsIn) {
    press("BtnEsqueceuSenha");
    // Success shows in a separate panel and mistakes in an alert on the form, so the helper
    // returns whichever applies.
    const auto send = [&](const QString& address) {
        app.type("inputEmailRecuperaSenha", address);
        press("recoverySend");
        return app.sees("PnlAviso") ? app.text("tituloConfiraEmail")
                                    : app.text("AlertaRecuperaSenha");
    };
    EXPECT_EQ(send(""), "Enter your registered email.");
    EXPECT_THAT(wire.takeRequests(), IsEmpty());
    EXPECT_EQ(send("nobody@example.com"), "Email not registered.");
    // The two failures are told apart: no reply means no connection, while status 400 means an
    // address that is not registered.
    wire.fail("envia_email");
    EXPECT_EQ(send("aluno@example.com"), "No internet connection.");
    wire.reply("envia_email", HttpReply::withStatus(400));
    EXPECT_EQ(send("aluno@example.com"), "Email not registered.");

    wire.restore();
    EXPECT_EQ(send("aluno@example.com"), "Check your email");
    press("recoveryOk");
    press("BtnEsqueceuSenha");
    EXPECT_EQ(app.text("inputEmailRecuperaSenha") + app.text("AlertaRecuperaSenha"), "");
    press("recoveryBack");
    // Signing in with the password from the outbox proves that the mail carries one that works.
    submitLogin("aluno", mailed("Password: "));
    app.waitForScene("menuLogado");
}

TEST_F(Recovering, TheCoverTakesEveryTapAndKeyWhileThePasswordIsMailed) {
    press("BtnEsqueceuSenha");
    app.type("inputEmailRecuperaSenha", "aluno@example.com");
    // The position is noted while the button can still be reached. Once the cover is up, tapping
    // by name would throw, so tapAt() presses the bare point.
    const QPointF send = app.reach("recoverySend");
    wire.hold("envia_email");
    app.tapAt(send);
    app.wait(1);
    EXPECT_TRUE(app.sees("TelaLoad") && app.showsSpinner());
    app.tapAt(send);
    app.key("Return");
    app.wait(1);

    wire.letGo();
    app.wait(1);
    // Neither the second tap nor the Return key got through the cover, so a single mail was asked
    // for.
    EXPECT_THAT(wire.takeRequests("envia_email"), SizeIs(1));
    EXPECT_FALSE(app.sees("TelaLoad"));
    EXPECT_EQ(app.text("tituloConfiraEmail"), "Check your email");
}

} // namespace
} // namespace varnel
