#include "stress/kill_run.h"

#include "platform/storage/files.h"
#include "stress/stress.h"

#include <iostream>

namespace varnel {
namespace {

/// A kill lands anywhere in a play's usual length, and a little after its end.
constexpr double killSpread = 1.2;
/// The others land in the act: the game, the recordings or the download.
constexpr int killsOnTheWayPercent = 20;

} // namespace

const std::array<KillRun::Scenario, 3> KillRun::scenarios{{
    {"dictation", &KillRun::playDictation},
    {"lab", &KillRun::record},
    {"player", &KillRun::download},
}};

void KillRun::run(int kills) {
    for (const Scenario& scenario : scenarios)
        measure(scenario);
    for (int kill = 0; kill < kills; ++kill)
        round(dice_.oneOf(scenarios));
    AppProcess app(options());
    checkAfterKill(app);
    report(kills);
}

/// Plays it once to the end, which also shows that it works.
void KillRun::measure(const Scenario& scenario) {
    checkFiles();
    AppProcess app(options());
    playing_ = scenario.name;
    checkAfterKill(app);
    (this->*scenario.play)(app);
    lengthOf_[scenario.name] = app.age() - actBegan_;
    leadLength_ = std::max(leadLength_, actBegan_);
}

/// Most kills land in the act itself, some in the start and the way to it.
void KillRun::round(const Scenario& scenario) {
    checkFiles();
    AppProcess app(options());
    playing_ = scenario.name;
    if (dice_.percent(killsOnTheWayPercent))
        app.killAfter(anyMomentOf(leadLength_));
    try {
        stage_ = "starting";
        checkAfterKill(app);
        (this->*scenario.play)(app);
        stage_ = playing_ + ": done";
        // The first play ran on a cold machine: the usual length is less.
        Milliseconds& length = lengthOf_[playing_];
        length = (length + app.age() - actBegan_) / 2;
        app.idleUntilKilled();
    } catch (const AppProcess::Killed&) {
        ++killsIn_[stage_];
        lastKill_ = stage_;
    }
}

/// From here on the play is what a kill should cut short.
void KillRun::beginAct(AppProcess& app, const QString& stage) {
    stage_ = stage;
    actBegan_ = app.age();
    if (const auto length = lengthOf_.find(playing_); length != lengthOf_.end())
        app.killAfter(anyMomentOf(length->second * killSpread));
}

KillRun::Milliseconds KillRun::anyMomentOf(std::chrono::duration<double, std::milli> length) {
    return Milliseconds(qint64(dice_.between(0, length.count())));
}

QStringList KillRun::options() const {
    return {"--service", school_.root(), "--ca",  school_.certificate(),
            "--data",    data_.path(),   "--mic", resources::mediaFile("Sons/Musica/menu.wav")};
}

void KillRun::report(int kills) const {
    const auto line = [](const QString& text) { std::cout << qPrintable(text) << '\n'; };
    line(QString("%1 kills; the app started again %2 times with all that it had stored")
             .arg(kills)
             .arg(checks_));
    line(QString("Takes found whole on the device %1 times, and only at the school %2 times")
             .arg(takesOnTheDevice_)
             .arg(takesAtTheSchool_));
    line(QString("Real time up to an act: %1 ms at most").arg(leadLength_.count()));
    for (const auto& [scenario, length] : lengthOf_)
        line(QString("Real time of the act of %1: %2 ms").arg(scenario).arg(length.count()));
    line("Kills by what they cut short:");
    for (const auto& [stage, count] : killsIn_)
        line(QString("%1  %2").arg(count, 7).arg(stage));
}

void KillRun::fail(const QString& what) const {
    int kills = 0;
    for (const auto& [stage, count] : killsIn_)
        kills += count;
    throw DriverError(QString("%1\nAfter %2 kills, the last in %3; now in %4")
                          .arg(what)
                          .arg(kills)
                          .arg(lastKill_, stage_));
}

QString KillRun::bookFolder(int book) {
    return "modulo" + QString::number(book);
}

std::optional<QByteArray> KillRun::readFile(const QString& path) {
    QFile file(path);
    return file.open(QFile::ReadOnly) ? std::optional(file.readAll()) : std::nullopt;
}

namespace {

const Stress kill{"kill", "COUNT kills of the app while it plays, records and downloads",
                  [](int count, unsigned seed) { KillRun(seed).run(count); }};

} // namespace
} // namespace varnel
