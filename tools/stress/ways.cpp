/*
 * Holds the table of named ways by which a walk gets from the login form of a freshly started app
 * to a given screen. The ways build on each other: signing in leads to the book menu, and from
 * there the helpers go on to the side menu, a book's modules or the map. Users, books and markers
 * are drawn from the caller's dice, so they follow its seed. The fixed waits let a screen settle
 * before the next tap, and a DriverError from a step is left to the caller.
 */
#include "stress/ways.h"

#include "driver/steps.h"
#include "platform/scene/scenes.h"
#include "progress/store.h"

#include <QRegularExpression>

namespace varnel {
namespace {

constexpr double openingSeconds = 6;
constexpr double settlingSeconds = 1;
constexpr double bookMenuSeconds = 2.1; // Until its buttons are in place.
constexpr double sideMenuSeconds = 0.6;
constexpr double mapOpeningSeconds = 2.4;
constexpr int stages = 3;

// Listed twice, "aluno" is drawn two times in three.
const QStringList pupils{"aluno", "aluno", "novato"};
const QStringList anyone{"aluno", "novato", "professor", "coordenador"};
const std::array teenageBooksOfAluno{10, 11, 12, 14, 41, 44};
// Has to be a book of both pupils, since the way to the videos may sign in as either.
constexpr int bookWithVideos = 10;
constexpr int onlyBookOfNovato = 10;
const std::array childrensBooks{47, 48, 49};

/// The digits in the three languages, as the adult gate names them.
const std::array<QStringList, 3> digitWords{{
    {"zero", "um", "dois", "três", "quatro", "cinco", "seis", "sete", "oito", "nove"},
    {"zero", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine"},
    {"cero", "uno", "dos", "tres", "cuatro", "cinco", "seis", "siete", "ocho", "nueve"},
}};

void signIn(Driver& app, const QString& user) {
    app.wait(openingSeconds);
    steps::submitLogin(app, user);
    app.waitForScene("menuLogado");
    app.wait(bookMenuSeconds);
}

void openSideMenu(Driver& app, Dice& dice) {
    signIn(app, dice.oneOf(anyone));
    app.tap("BtnMenu");
    app.wait(sideMenuSeconds);
}

/// The module choice of a teenage book, as a pupil.
void openBook(Driver& app, Dice& dice, const QString& user, int book = 0) {
    signIn(app, user);
    // Book 0 stands for any book that the user has; another number is opened as given.
    if (book == 0)
        book = user == "aluno" ? dice.oneOf(teenageBooksOfAluno) : onlyBookOfNovato;
    steps::chooseBook(app, book);
}

void openModule(Driver& app, Dice& dice, const QString& button, int book = 0) {
    openBook(app, dice, dice.oneOf(pupils), book);
    app.tap(button);
    app.wait(settlingSeconds);
}

void synchronise(Driver& app, Dice& dice, const QString& gameType) {
    openModule(app, dice, "btAtividades");
    app.tap(gameType);
    app.waitForScene("Sincronia");
    // The scene has to be seen loaded first: before it appears, this condition already holds and
    // would end the wait too early.
    app.waitUntil([] { return !scenes::isLoaded("Sincronia"); });
    app.wait(settlingSeconds);
}

/// A parent reads the three digits that the gate names, in whatever language it speaks.
void passAdultGate(Driver& app) {
    // A text such as "três, um e sete:" becomes three words, for which botoes3, botoes1 and
    // botoes7 are tapped in that order.
    const QStringList words =
        app.text("textoNumeros").remove(':').split(QRegularExpression(", | e "));
    for (const QString& word : words) {
        for (const QStringList& language : digitWords)
            if (const qsizetype digit = language.indexOf(word); digit >= 0) {
                app.tap("botoes" + QString::number(digit));
                // Some words belong to two languages, such as "seis" in the first and the third;
                // without the break their digit would be tapped twice.
                break;
            }
    }
    app.wait(settlingSeconds);
}

void openMap(Driver& app, Dice& dice) {
    signIn(app, "aluno");
    const QString button = "Mapa" + QString::number(dice.oneOf(childrensBooks));
    app.waitFor(button);
    app.tap(button);
    app.wait(mapOpeningSeconds);
}

/// Taps one of the map's activity markers, such as "DICTATION_3", of those in sight.
void tapSomeMarker(Driver& app, Dice& dice) {
    QStringList markers;
    for (const Driver::Seen& seen : app.nodes())
        if (seen.name.startsWith("DICTATION_") || seen.name.startsWith("CHALLENGE_"))
            markers += seen.name;
    // Each marker leaves the list as it is tried, so the loop ends with the first tap that
    // succeeds or, when none does, with the error below.
    while (!markers.isEmpty()) {
        try {
            return app.tap(markers.takeAt(dice.below(markers.size())));
        } catch (const DriverError&) {
            // Out of sight; another may be in it.
        }
    }
    throw DriverError("The map shows no activity");
}

const std::vector<Way> all{
    {"login form", [](Driver& app, Dice&) { app.wait(openingSeconds); }},
    {"registration",
     [](Driver& app, Dice&) {
         app.wait(openingSeconds);
         app.tap("BtnCriarConta");
         app.wait(settlingSeconds);
         app.tap("stepNext1");
         app.wait(settlingSeconds);
         passAdultGate(app);
         app.waitFor("stepNext2", settlingSeconds);
     }},
    {"book menu", [](Driver& app, Dice& dice) { signIn(app, dice.oneOf(anyone)); }},
    {"overlay",
     [](Driver& app, Dice& dice) {
         openSideMenu(app, dice);
         app.tap(dice.oneOf(std::array{"btnRanking", "btnMensagens", "btnRelatorio"}));
         app.wait(settlingSeconds);
     }},
    {"settings",
     [](Driver& app, Dice& dice) {
         openSideMenu(app, dice);
         app.tap("btnConfiguracoes");
     }},
    {"module choice", [](Driver& app, Dice& dice) { openBook(app, dice, dice.oneOf(pupils)); }},
    {"activity list", [](Driver& app, Dice& dice) { synchronise(app, dice, "btSemAdventure"); }},
    {"stage",
     [](Driver& app, Dice& dice) {
         synchronise(app, dice, "btComAdventure");
         // A stage opens once the one before it is done, which a walk seldom achieves; the
         // closing video follows the last.
         for (int stage = 0, done = dice.below(stages + 1); stage < done; ++stage)
             progress::setDone(progress::Property::adventureFaseCompleta, stage);
         // A draw of 2 has marked stages 0 and 1 as done by now; a draw of 0 leaves the progress
         // as it was.
         app.call("ScriptGeralAdv", "abreTelaSelecionaAdv");
     }},
    {"Lab", [](Driver& app, Dice& dice) { openModule(app, dice, "btLab"); }},
    {"videos", [](Driver& app, Dice& dice) { openModule(app, dice, "btVideos", bookWithVideos); }},
    {"audio player", [](Driver& app, Dice& dice) { openModule(app, dice, "btAudio"); }},
    {"map", openMap},
    {"children's activity",
     [](Driver& app, Dice& dice) {
         openMap(app, dice);
         tapSomeMarker(app, dice);
         app.tap("playActivity");
     }},
    {"album",
     [](Driver& app, Dice& dice) {
         openMap(app, dice);
         app.tap("openAlbum");
     }},
};

} // namespace

// The table lives as long as the process, so a caller may hold a reference to one of its ways.
const std::vector<Way>& ways() {
    return all;
}

} // namespace varnel
