/*
 * Turns a recording into cues and plays them by stepping frames until the character reaches each
 * cue's x, then tapping. Progress is judged by position, while delays within a cue are counted in
 * frames. An open panel ends a run early, and that result passes from runTo through perform to
 * play.
 */
#include "driver/recorded_run.h"

#include "platform/time/clock.h"
#include "worlds/adventure/pieces/obstacles.h"
#include "worlds/adventure/scenery/scenery_template.h"

#include <QFile>

namespace varnel {

namespace {

constexpr auto runButton = "btRunStop";
constexpr auto jumpButton = "btPulo";

double characterX() {
    return Node::find("Player").worldPosition().x();
}

} // namespace

RecordedRun::RecordedRun(Driver& app, const QString& recording)
    : frame([&app] { app.frame(); }), app_(app), cues_(cuesOf(recording)) {}

QList<RecordedRun::Cue> RecordedRun::cuesOf(const QString& recording) {
    QList<Cue> cues;
    for (const QString& line : recording.split('\n')) {
        const QStringList words = line.section('#', 0, 0).split(' ', Qt::SkipEmptyParts);
        // "jump 182 0.3" gives x 182 and 0.3 seconds; without a third word the seconds are 0.
        if (words.size() >= 2 && (words[0] == "jump" || words[0] == "stop"))
            cues.append({words.join(' '), words[0] == "stop", words[1].toDouble(),
                         words.value(2).toDouble()});
        else if (!words.isEmpty())
            throw DriverError("Not a cue: " + line);
    }
    return cues;
}

bool RecordedRun::playThrough(Driver& app, int stage) {
    const QString scene = QString("faseA%1").arg(stage);
    // Every part is built once, with what its cannons fire, so that a run that misses a tap has
    // met all the stage's pieces.
    app.load(scene);
    const Node parts = Node::find("CenarioInstanciado");
    for (int part = 1; const auto built = SceneryTemplate::load(SceneryTemplate::path(part, stage));
         ++part) {
        const Node root = built->instantiate(parts);
        for (const Canhao* cannon : root.componentsBelow<Canhao>())
            for (const QString& made : {cannon->tiro, cannon->explosao})
                instantiate(made, parts).destroy();
        root.destroy();
    }
    app.frame();
    // Loaded afresh, so the run does not start among what the building above left behind.
    app.load(scene);
    RecordedRun run(app, ofStage(stage));
    run.play();
    if (app.sees("btFechaDicCha"))
        app.tap("btFechaDicCha");
    // Cues behind the character are skipped, so this takes up the recording from the gate.
    run.play();
    return app.sees("telaNewRecord");
}

QString RecordedRun::ofStage(int stage) {
    QFile file(QString(VARNEL_RECORDED_RUNS "/stage%1.txt").arg(stage));
    if (!file.open(QFile::ReadOnly))
        throw DriverError("Cannot read " + file.fileName());
    return QString::fromUtf8(file.readAll());
}

void RecordedRun::play(double untilX) {
    const double startX = characterX();
    setOff();
    for (const Cue& cue : std::as_const(cues_)) {
        if (cue.x < startX || cue.x >= untilX)
            continue;
        if (!perform(cue))
            return;
    }
    runTo(untilX);
}

void RecordedRun::setOff() {
    // The run button toggles, so tapping it while the character runs would stop it.
    if (!app_.get("Player", "correrAutomatico").toBool())
        tapRun();
}

bool RecordedRun::perform(const Cue& cue) {
    if (!runTo(cue.x))
        return false;
    if (cue.isStop)
        tapRun();
    // A stop waits between its two taps, a jump before its only one. Panels are not checked during
    // the wait.
    wait(cue.seconds);
    cue.isStop ? tapRun() : tapJump();
    return true;
}

void RecordedRun::tapJump() {
    app_.tap(jumpButton);
}

void RecordedRun::tapRun() {
    app_.tap(runButton);
}

bool RecordedRun::runTo(double x) {
    const Node character = Node::find("Player");
    const Node stage = Node::find("Script").parent();
    const QList<Node> panels{stage.child("telaDicCha"), stage.child("telaNewRecord"),
                             stage.child("telaGameOver")};
    // Panels come before position: a halt counts even if x has been reached. Already being past x
    // costs no frame.
    while (std::ranges::none_of(panels, &Node::isActive)) {
        if (character.worldPosition().x() >= x)
            return true;
        frame();
    }
    return false;
}

void RecordedRun::wait(double seconds) {
    for (long frames = std::lround(seconds * framesPerSecond); frames > 0; --frames)
        frame();
}

} // namespace varnel
