#include "driver/recorded_run.h"

#include "platform/time/clock.h"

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
    : frame([&app] { app.frame(); }), app_(app) {
    for (const QString& line : recording.split('\n')) {
        const QStringList words = line.section('#', 0, 0).split(' ', Qt::SkipEmptyParts);
        if (words.size() >= 2 && (words[0] == "jump" || words[0] == "stop"))
            cues_.append({words.join(' '), words[0] == "stop", words[1].toDouble(),
                          words.value(2).toDouble()});
        else if (!words.isEmpty())
            throw DriverError("Not a cue: " + line);
    }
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
    if (!app_.get("Player", "correrAutomatico").toBool())
        tapRun();
}

bool RecordedRun::perform(const Cue& cue) {
    if (!runTo(cue.x))
        return false;
    if (cue.isStop)
        tapRun();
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
