/*
 * Walks the app through its screens by taps and records how late they open and how long their
 * frames take. A visit hands Screens::open an action and a readiness test; open acts, steps frame
 * by frame until the test holds, then times a fixed number of further frames. With measuring off,
 * it waits through the driver and draws once. Visits inside a book must end at the book menu,
 * since the next one begins by tapping a cover there. Figures gather by screen name, so repeated
 * visits add samples to the same entry.
 */
#include "bench/tour.h"

#include "driver/steps.h"

#include <QElapsedTimer>

namespace varnel::bench::tour {
namespace {

constexpr double openingBudgetMilliseconds = 100;
constexpr double frameBudgetMilliseconds = 8;
constexpr double frameMilliseconds = 1000.0 / 60;
constexpr double watchSeconds = 2;
// 1800 frames, or 30 seconds of them at 60 a second.
constexpr int patienceFrames = 60 * 30;
constexpr int patienceSteps = 5;

double millisecondsOf(const std::function<void()>& work) {
    QElapsedTimer timer;
    timer.start();
    work();
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

// Only the excess over one frame of 16.67 ms counts: 20 ms is 3.33 ms late, and 10 ms is not late
// at all.
double lateBy(double milliseconds) {
    return std::max(0.0, milliseconds - frameMilliseconds);
}

} // namespace

void signIn(Driver& app) {
    steps::waitForLoginForm(app);
    steps::submitLogin(app, "aluno");
    app.waitForScene("menuLogado");
}

void Screens::open(const QString& screen, const std::function<void()>& act,
                   const std::function<bool()>& isReady) {
    if (!measures_) {
        act();
        app_.waitUntil(isReady);
        app_.draw();
        return;
    }
    // The action and the first drawing share one frame's allowance, so a slow response to the tap
    // counts as lateness.
    double late = lateBy(millisecondsOf([&] {
        act();
        app_.draw();
    }));
    // Lateness adds up, and a quick frame wins none back: after an action on time, steps of 20, 10
    // and 18 ms make 3.33 + 0 + 1.33, about 4.67 ms. A screen that needs many quick frames to open
    // is therefore not late.
    for (int frame = 0; !isReady(); ++frame) {
        if (frame == patienceFrames)
            throw DriverError(screen + " did not open; the scenes are " + app_.scenes().join(", "));
        late += lateBy(millisecondsOf([&] { step(); }));
    }
    figuresOf(screen).openings.add(late);
    watch(screen);
}

void Screens::report() const {
    for (const QString& screen : order_) {
        const Figures& figures = figures_.at(screen);
        figures.openings.report("open " + screen, openingBudgetMilliseconds);
        figures.frames.report("a frame of " + screen, frameBudgetMilliseconds);
    }
}

void Screens::step() {
    app_.frame();
    app_.draw();
}

/// Frames of the screen as it finishes its entrance and waits for the pupil.
void Screens::watch(const QString& screen) {
    Samples& frames = figuresOf(screen).frames;
    // Counted in frames, not by the clock: 2000 / 16.67 gives 120 frames, however long each one
    // takes.
    for (int frame = 0; frame < watchSeconds * 1000 / frameMilliseconds; ++frame)
        frames.time([&] { step(); });
}

Screens::Figures& Screens::figuresOf(const QString& screen) {
    // This check must come before the lookup below, which creates the entry; otherwise the name
    // would never reach the order that report() follows.
    if (!figures_.contains(screen))
        order_.append(screen);
    return figures_[screen];
}

void Pupil::signIn() {
    steps::waitForLoginForm(app_);
    app_.type("txtLogUser", "aluno");
    app_.type("txtLogPassword", steps::demoPassword);
    screens_.open(
        "the book menu", [&] { app_.tap("BtnEntrar"); }, [&] { return isOn("ValorXP"); });
}

void Pupil::visitSideMenu() {
    for (const auto& [button, panel, close] :
         {std::tuple{"btnRanking", "rankings", "btnFecharRank"},
          std::tuple{"btnMensagens", "messages", "btnFecharMensagem"},
          std::tuple{"btnRelatorio", "the report", "btnFecharRelatorio"},
          std::tuple{"btnConfiguracoes", "the settings' lock", "btnFecharSenha"}}) {
        // The side menu may be closed, at first or after a panel. Opening it here keeps its own
        // delay out of the panel's figure.
        if (!app_.sees("PnlFundo")) {
            app_.tap("BtnMenu");
            app_.wait(0.6);
        }
        screens_.open(
            panel, [&] { app_.tap(button); }, [&] { return isOn(close); });
        app_.tap(close);
        app_.wait(1);
    }
    if (app_.sees("PnlFundo")) {
        app_.tap("BtnFecharMenu");
        app_.wait(1);
    }
}

void Pupil::visitBook(int book) {
    const QString cover = QString("Livro%1").arg(book);
    app_.waitFor(cover);
    app_.frame(); // The shelf makes room for it.
    screens_.open(
        "the module choice", [&] { app_.tap(cover); },
        [&] { return isOn("btVoltar") && app_.scenes().endsWith("Modulos"); });
}

void Pupil::visitInBook(int book, std::initializer_list<Visit> visits) {
    for (const Visit visit : visits) {
        visitBook(book);
        (this->*visit)();
    }
}

void Pupil::visitLab() {
    screens_.open(
        "the Lab", [&] { app_.tap("btLab"); }, [&] { return isOn("btLesson1"); });
    for (const int lesson : {1, 4, 8}) {
        screens_.open(
            "a Lab lesson", [&] { app_.tap(QString("btLesson%1").arg(lesson)); },
            [&] { return isOn("btFechar"); });
        app_.tap("btFechar");
        app_.waitFor("btLesson1");
    }
    backToBookMenu();
}

void Pupil::visitActivities() {
    screens_.open(
        "the activity list",
        [&] {
            // Both taps belong to the timed opening, so the work of the choice between them is
            // measured with the list.
            app_.tap("btAtividades");
            app_.tap("btSemAdventure");
        },
        [&] { return app_.scenes().endsWith("SelecionaDidaticos") && isOn("btDic1"); });
    for (const int dictation : {1, 6, 12})
        visitActivity({"a Dictation", QString("btDic%1").arg(dictation), "Dictation", "btFechar"});
    for (const int challenge : {1, 3})
        visitActivity({"a Challenge", QString("btCha%1").arg(challenge), "Challenge", "btVoltar"});
    backToBookMenu();
}

void Pupil::visitAdventure() {
    screens_.open(
        "a stage of the Adventure",
        [&] {
            app_.tap("btAtividades");
            app_.tap("btComAdventure");
        },
        [&] { return app_.scenes().last().startsWith("faseA") && isOn("btRunStop"); });
    app_.load("menuLogado"); // Straight back: the tour needs only the stage's opening.
    app_.wait(3);
}

void Pupil::visitVideos() {
    screens_.open(
        "the video lessons", [&] { app_.tap("btVideos"); }, [&] { return isOn("Lesson1"); });
    backToBookMenu();
}

void Pupil::visitAudio() {
    screens_.open(
        "the audio player", [&] { app_.tap("btAudio"); },
        [&] { return app_.sees("Botao") || app_.sees("ListaScroll"); });
    if (app_.sees("Botao")) // The notice of the first visit
        app_.tap("Botao");
    backToBookMenu();
}

// A control can be in sight while the spinner still shows, so a screen counts as ready only when
// both conditions hold.
bool Pupil::isOn(const QString& target) const {
    return app_.sees(target) && !app_.showsSpinner();
}

void Pupil::visitActivity(const Activity& activity) {
    screens_.open(
        activity.kind, [&] { app_.tap(activity.button); },
        [&] { return app_.scenes().endsWith(activity.scene) && isOn(activity.leave); });
    app_.tap(activity.leave);
    // The next activity is tapped on this list, so the list must be back before the visit returns.
    app_.waitFor("btDic1");
    app_.wait(0.5);
}

/// Back, screen by screen, as far as the book menu.
void Pupil::backToBookMenu() {
    // Done only when the menu is the sole scene and no back button is in sight. Each pass taps
    // back at most once, and a pass that finds no button still uses up one of the five.
    for (int step = 0; app_.scenes() != QStringList{"menuLogado"} || app_.sees("btVoltar");
         ++step) {
        if (step == patienceSteps)
            throw DriverError("No way back to the book menu from " + app_.scenes().join(", "));
        app_.waitUntil([&] { return !app_.sees("painelLoading") && !app_.showsSpinner(); });
        if (app_.sees("btVoltar"))
            app_.tap("btVoltar");
        app_.wait(2);
    }
}

} // namespace varnel::bench::tour
