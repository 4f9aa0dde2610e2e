// Kills the real app at random moments while a pupil plays, records and downloads, and checks
// after each kill that it starts again with everything that it had finished.

#include "driver/driver.h"
#include "driver/local_school.h"
#include "platform/audio/wav.h"
#include "platform/storage/files.h"
#include "progress/activity.h"
#include "progress/property.h"
#include "progress/report_record.h"
#include "stress/app_process.h"
#include "stress/dice.h"
#include "stress/school_records.h"
#include "stress/stress.h"

#include <QDir>
#include <QDirIterator>
#include <QJsonArray>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <iostream>
#include <map>

namespace varnel {
namespace {

using Milliseconds = std::chrono::milliseconds;

constexpr auto pupil = "aluno";
constexpr auto pupilId = "1001";
constexpr auto password = "varnel";
constexpr double startingSeconds = 20; ///< Of the app's time, up to its first screen.
constexpr double unlockSeconds = 10;
constexpr double uploadSeconds = 3; ///< Of the app's time: a take's upload or a report's.
/// Plays of a Dictation in which the app dies while the pupil reads the score.
constexpr int readingPercent = 50;
constexpr int dictationRounds = 5;
constexpr auto completionList = "dicsCompletosSemAdv";
/// A kill lands anywhere in a play's usual length, and a little after its end.
constexpr double killSpread = 1.2;
/// The others land in the act: the game, the recordings or the download.
constexpr int killsOnTheWayPercent = 20;
constexpr int mostListedLessons = 64;

const std::array dictationBooks{10, 11, 14};
const std::array playerBooks{10, 11, 12, 14, 41, 44};
const QStringList labItems{"PL1-L1-A1-a1", "PL1-L1-A1-a2", "PL1-L1-A1-a3"};
const QStringList damageWarnings{"damaged", "cannot be stored"};
const QRegularExpression wellFormedList("^[SN](\\|[SN])*$");

/// What the app had stored before a kill, and must still hold after it.
struct Stored {
    QHash<QString, int> bestScores;          ///< By key: the least that each may hold.
    QHash<QString, QStringList> reports;     ///< By queue key: entries that were queued.
    QHash<QString, QString> completionLists; ///< By key: as seen last.
    QHash<QString, QByteArray> takes;        ///< By file name: the newest finished take.
};

QMap<QString, QByteArray> contentsOf(const QString& folder) {
    QMap<QString, QByteArray> contents;
    for (QDirIterator found(folder, QDir::Files, QDirIterator::Subdirectories); found.hasNext();)
        if (QFile file(found.next()); file.open(QFile::ReadOnly))
            contents[QDir(folder).relativeFilePath(file.fileName())] = file.readAll();
    return contents;
}

std::optional<QByteArray> readFile(const QString& path) {
    QFile file(path);
    return file.open(QFile::ReadOnly) ? std::optional(file.readAll()) : std::nullopt;
}

QString bookFolder(int book) {
    return "modulo" + QString::number(book);
}

QString tracksAtSchool(int book) {
    return resources::mediaFile("school/sounds/" + bookFolder(book));
}

class KillRun;
using Play = void (KillRun::*)(AppProcess& app);

struct Scenario {
    const char* name;
    Play play;
};

class KillRun {
public:
    explicit KillRun(unsigned seed) : dice_(seed) {}

    void run(int kills) {
        for (const Scenario& scenario : scenarios)
            measure(scenario);
        for (int kill = 0; kill < kills; ++kill)
            round(dice_.oneOf(scenarios));
        AppProcess app(options());
        checkAfterKill(app);
        report(kills);
    }

private:
    static const std::array<Scenario, 3> scenarios;

    /// Plays it once to the end, which also shows that it works.
    void measure(const Scenario& scenario) {
        checkFiles();
        AppProcess app(options());
        playing_ = scenario.name;
        checkAfterKill(app);
        (this->*scenario.play)(app);
        lengthOf_[scenario.name] = app.age() - actBegan_;
        leadLength_ = std::max(leadLength_, actBegan_);
    }

    /// Most kills land in the act itself, some in the start and the way to it.
    void round(const Scenario& scenario) {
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
    void beginAct(AppProcess& app, const QString& stage) {
        stage_ = stage;
        actBegan_ = app.age();
        if (const auto length = lengthOf_.find(playing_); length != lengthOf_.end())
            app.killAfter(anyMomentOf(length->second * killSpread));
    }

    Milliseconds anyMomentOf(auto length) {
        return Milliseconds(qint64(dice_.between(0, double(length.count()))));
    }

    QStringList options() const {
        return {"--service", school_.root(), "--ca",  school_.certificate(),
                "--data",    data_.path(),   "--mic", resources::mediaFile("Sons/Musica/menu.wav")};
    }

    // The checks

    /// What can be seen without the app: the recordings and the tracks on the device.
    void checkFiles() {
        if (!QDir(data_.path()).entryList({"*.damaged*"}, QDir::Files | QDir::Hidden).isEmpty())
            fail("The preferences were set aside as damaged");
        checkTakes();
        for (int book : playerBooks)
            checkTracks(book);
    }

    /// A take is whole on the device, or else the school has it.
    void checkTakes() {
        for (const QString& name : QDir(data_.path()).entryList({"*.wav"}, QDir::Files)) {
            const std::optional<QByteArray> file = readFile(data_.filePath(name));
            if (!file || !readWav(*file))
                fail("The recording " + name + " is damaged");
            stored_.takes[name] = *file; // The device's copy is the newest.
            ++takesOnTheDevice_;
        }
        for (const auto& [name, take] : stored_.takes.asKeyValueRange()) {
            if (QFile::exists(data_.filePath(name)))
                continue;
            if (school_records::recording(school_, name.chopped(4)) != take)
                fail("The recording " + name + " is neither on the device nor at the school");
            ++takesAtTheSchool_;
        }
    }

    void checkTracks(int book) {
        const QMap<QString, QByteArray> atSchool = contentsOf(tracksAtSchool(book));
        const QString folder = data_.filePath(bookFolder(book));
        for (const auto& [path, track] : contentsOf(folder).asKeyValueRange())
            if (atSchool.value(path) != track)
                fail("The track " + path + " differs from the school's");
    }

    /// Whatever was killed before, it starts again with all that it had stored.
    void checkAfterKill(AppProcess& app) {
        const auto showsFirstScreen = [&] {
            return app.sees("BtnEntrar") ||
                   (app.newestScene() == "menuLogado" && app.sees("Livro10"));
        };
        app.waitUntil(showsFirstScreen, "the sign-in or the book menu", startingSeconds);
        for (const QString& line : app.log())
            for (const QString& warning : damageWarnings)
                if (line.contains(warning))
                    fail(line);
        checkPreferences(app);
        for (int book : playerBooks)
            if (app.pref("baixado" + QString::number(book)) == 1)
                checkDownloaded(book);
        ++checks_;
    }

    void checkPreferences(AppProcess& app) {
        for (const auto& [key, least] : stored_.bestScores.asKeyValueRange())
            if (const QJsonValue best = app.pref(key); !best.isDouble() || best.toInt() < least)
                fail(QString("%1 holds %2 instead of %3 or more")
                         .arg(key, best.toString())
                         .arg(least));
        for (const auto& [key, list] : stored_.completionLists.asKeyValueRange()) {
            const QString now = app.pref(key).toString();
            if (!wellFormedList.match(now).hasMatch())
                fail(key + " is damaged: " + now);
            const std::optional<int> kept = keptPass(app.pref(keptHandOffOf(key)).toString());
            // A pass whose score was stored may still wait to be handed off.
            QList<int> lost = lostMarks(list, now);
            lost.removeAll(kept.value_or(-1));
            if (!lost.isEmpty())
                fail(key + " lost a mark: " + now + " after " + list);
        }
        for (const auto& [key, entries] : stored_.reports.asKeyValueRange())
            checkReports(key, entries, app.pref(key).toString());
    }

    /// The lessons, from 0, marked in `before` but not in `now`.
    static QList<int> lostMarks(const QString& before, const QString& now) {
        QList<int> lost;
        for (int lesson = 0; lesson < mostListedLessons; ++lesson)
            if (progress::isDone(before, lesson) && !progress::isDone(now, lesson))
                lost.append(lesson);
        return lost;
    }

    /// Where the app keeps a game's result for the list until the pupil leaves its score.
    static QString keptHandOffOf(const QString& listKey) {
        return "pendingHandOff:" + QString(listKey).remove(completionList);
    }

    /// The lesson, from 0, that a kept result passes in the activity list, if it does.
    static std::optional<int> keptPass(const QString& kept) {
        const QStringList fields = kept.split('|');
        if (fields.size() != 4 || fields[3] != "N" ||
            !progress::passedActivity(fields[0], fields[1].toInt()))
            return std::nullopt;
        return fields[2].toInt();
    }

    /// Each finished game waits in its queue or has reached the school.
    void checkReports(const QString& key, const QStringList& finished, const QString& queue) {
        const QStringList waiting = queue.split('*', Qt::SkipEmptyParts);
        for (const QString& entry : waiting)
            if (!progress::ReportRecord::parse(entry))
                fail(key + " holds a damaged entry: " + entry);
        for (const QString& entry : finished)
            if (!waiting.contains(entry) &&
                !school_records::hasReport(school_, pupilId, *progress::ReportRecord::parse(entry)))
                fail("A finished game was lost: " + entry);
    }

    void checkDownloaded(int book) {
        const QString folder = data_.filePath(bookFolder(book));
        if (contentsOf(folder) != contentsOf(tracksAtSchool(book)))
            fail(bookFolder(book) + " is marked as downloaded but lacks tracks");
    }

    // The plays

    void signIn(AppProcess& app) {
        stage_ = "signing in";
        if (app.sees("BtnEntrar")) {
            app.wait(1); // The form is still growing.
            app.type("txtLogUser", pupil);
            app.type("txtLogPassword", password);
            app.tap("BtnEntrar");
        }
        app.waitForScene("menuLogado");
    }

    void openModules(AppProcess& app, int book) {
        signIn(app);
        stage_ = "choosing a book";
        const QString cover = "Livro" + QString::number(book);
        app.waitFor(cover);
        app.wait(0.1); // The shelf makes room for it.
        app.tap(cover);
        app.waitForScene("Modulos");
        app.wait(0.1);
    }

    void playDictation(AppProcess& app) {
        const int book = dice_.oneOf(dictationBooks);
        const int lesson = 1 + dice_.below(5);
        openModules(app, book);
        stage_ = "opening the activities";
        app.tap("btAtividades");
        app.tap("btSemAdventure");
        app.waitForScene("Sincronia");
        app.waitUntil([&] { return !app.scenes().contains("Sincronia"); }, "the synchronisation");
        app.waitUntil([&] { return !app.sees("telaLoad"); }, "the activity list");
        noteCompletionList(app, book);
        app.tap("btDic" + QString::number(lesson));
        app.waitForScene("Dictation");
        const int right = 2 + dice_.below(dictationRounds - 1);
        for (int round = 0; round < dictationRounds; ++round) {
            stage_ = "dictation: typing";
            app.waitUntil([&] { return !app.sees("telaBloqueio") && app.seesEnabled("input"); },
                          "the Dictation to listen");
            const QString sentence =
                app.ask({"get", "Dictation", "respostasPossiveis"}).toArray().first().toString();
            app.type("input", round < right ? sentence : "no");
            stage_ = "dictation: checking";
            // The last verdict leads to what is stored, where a kill does most harm.
            if (round == dictationRounds - 1)
                beginAct(app, stage_);
            for (int attempt = 0; attempt < (round < right ? 1 : 3); ++attempt) {
                app.tap("btCheck");
                app.waitUntil(
                    [&] { return app.sees("goRespostaCerta") || !app.sees("telaBloqueio"); },
                    "the Dictation's verdict");
            }
            app.tap("btFechaRespostaCerta");
        }
        noteFinishedDictation(app, book, lesson, right * 100 / dictationRounds);
        if (lengthOf_.contains(playing_) && dice_.percent(readingPercent)) {
            stage_ = "dictation: reading the score";
            app.idleUntilKilled();
        }
        stage_ = "dictation: leaving";
        app.tap("btFechaMensagem");
        app.waitUntil([&] { return app.newestScene() == "SelecionaDidaticos"; }, "the list");
        noteCompletionList(app, book);
        stage_ = "dictation: reporting";
        app.wait(uploadSeconds);
    }

    /// The score message is up: the game counts as finished.
    void noteFinishedDictation(AppProcess& app, int book, int lesson, int points) {
        stage_ = "dictation: finished";
        noteCompletionList(app, book);
        if (points >= progress::passPercent) {
            QString& list = stored_.completionLists[listKey(book)];
            list = progress::withDone(
                progress::completed(progress::Property::dicsCompletosSemAdv, book, list),
                lesson - 1);
        }
        const QString prefix = QString::number(book) + pupilId;
        const QString bestKey = prefix + "DICTATION_Comp" + QString::number(lesson);
        if (const QJsonValue best = app.pref(bestKey); best.isDouble())
            stored_.bestScores[bestKey] = std::max(stored_.bestScores[bestKey], best.toInt());
        const QString queueKey = prefix + "DICTATION_Rel";
        const QStringList queued = app.pref(queueKey).toString().split('*', Qt::SkipEmptyParts);
        if (queued.isEmpty())
            fail("A finished Dictation left no report");
        QStringList& known = stored_.reports[queueKey];
        for (const QString& entry : queued)
            if (!known.contains(entry))
                known.append(entry);
    }

    /// A pass counts from the moment its score is stored, even if the list shows it only later.
    void noteCompletionList(AppProcess& app, int book) {
        const QString key = listKey(book);
        const QString now = app.pref(key).toString();
        QString& list = stored_.completionLists[key];
        if (!lostMarks(list, now).isEmpty())
            fail("The list lacks a pass made before: " + now + " after " + list);
        list = now;
    }

    static QString listKey(int book) {
        return QString("%1%2_%3_%4").arg(completionList, pupil).arg(book).arg(pupilId);
    }

    void record(AppProcess& app) {
        openModules(app, 10);
        beginAct(app, "lab: opening");
        app.tap("btLab");
        app.waitFor("btLesson1");
        app.wait(0.1);
        app.tap("btLesson1");
        app.wait(1.3); // Its items set themselves up.
        for (int take = 1 + dice_.below(3); take > 0; --take) {
            const QString item = dice_.oneOf(labItems);
            stage_ = "lab: recording";
            app.tap(item + "-record");
            app.waitFor("Stop_btn");
            app.wait(dice_.between(1.5, 4));
            stage_ = "lab: saving";
            app.tap("Stop_btn");
            app.waitUntil([&] { return app.seesEnabled(item + "-record"); }, "the Lab's buttons",
                          unlockSeconds);
            noteTakes();
            stage_ = "lab: uploading";
            app.wait(dice_.between(0, uploadSeconds));
        }
    }

    /// A take is on the device at least until its upload, which waits a second.
    void noteTakes() {
        const QStringList takes = QDir(data_.path()).entryList({"*.wav"}, QDir::Files);
        if (takes.isEmpty())
            fail("A finished take is not on the device");
        for (const QString& name : takes)
            stored_.takes[name] = readFile(data_.filePath(name)).value_or(QByteArray());
    }

    void download(AppProcess& app) {
        const int book = dice_.oneOf(playerBooks);
        const QString doneKey = "baixado" + QString::number(book);
        openModules(app, book);
        if (app.pref(doneKey) == 1) {
            // Start afresh, as on a new device.
            app.setPref(doneKey, 0);
            QDir(data_.filePath(bookFolder(book))).removeRecursively();
        }
        beginAct(app, "player: downloading");
        app.tap("btAudio");
        app.waitUntil([&] { return app.sees("Botao"); }, "the download", 120);
        stage_ = "player: downloaded";
        if (app.pref(doneKey) != 1)
            fail("The download did not finish: " + app.ask({"text", "TxtErro"}).toString());
        app.tap("Botao");
        app.waitFor("PainelPastas");
    }

    void report(int kills) const {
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

    [[noreturn]] void fail(const QString& what) const {
        int kills = 0;
        for (const auto& [stage, count] : killsIn_)
            kills += count;
        throw DriverError(QString("%1\nAfter %2 kills, the last in %3; now in %4")
                              .arg(what)
                              .arg(kills)
                              .arg(lastKill_, stage_));
    }

    Dice dice_;
    LocalSchool school_;
    QTemporaryDir data_;
    Stored stored_;
    QString playing_;                          ///< The scenario's name.
    QString stage_;                            ///< Where the play is, for the report of a kill.
    QString lastKill_ = "none";                ///< The stage that the last kill cut short.
    Milliseconds actBegan_{0};                 ///< In the app's life.
    Milliseconds leadLength_{0};               ///< The longest way up to an act, of real time.
    std::map<QString, Milliseconds> lengthOf_; ///< Of each scenario's act, of real time.
    std::map<QString, int> killsIn_;           ///< By the stage that each kill cut short.
    int checks_ = 0;
    int takesOnTheDevice_ = 0;
    int takesAtTheSchool_ = 0;
};

const std::array<Scenario, 3> KillRun::scenarios{{
    {"dictation", &KillRun::playDictation},
    {"lab", &KillRun::record},
    {"player", &KillRun::download},
}};

const Stress kill{"kill", "COUNT kills of the app while it plays, records and downloads",
                  [](int count, unsigned seed) { KillRun(seed).run(count); }};

} // namespace
} // namespace varnel
