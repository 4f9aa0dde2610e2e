/*
 * Plays the app as a pupil would, by taps, typing and waits: a Dictation, recordings in the Lab or
 * a download. Each play signs in, opens a book and calls beginAct, which sets the kill once the
 * usual length of the act is known. A kill ends the play wherever it is, so the stage is named
 * before the steps it covers. What a Dictation or a recording has finished goes into stored_,
 * which later checks compare with the app, the device and the school.
 */
#include "stress/kill_run.h"

#include "progress/activity.h"
#include "progress/property.h"

#include <QDir>
#include <QJsonArray>

namespace varnel {
namespace {

constexpr auto password = "varnel";
constexpr double unlockSeconds = 10;
constexpr double uploadSeconds = 3; ///< Of the app's time: a take's upload or a report's.
/// Plays of a Dictation in which the app dies while the pupil reads the score.
constexpr int readingPercent = 50;
constexpr int dictationRounds = 5;

const std::array dictationBooks{10, 11, 14};
const QStringList labItems{"PL1-L1-A1-a1", "PL1-L1-A1-a2", "PL1-L1-A1-a3"};

} // namespace

// Starts from either first screen: an app that opens signed in shows no form, and the typing is
// skipped. checkAfterKill has already waited for one of the two, so a single look decides.
void KillRun::signIn(AppProcess& app) {
    stage_ = "signing in";
    if (app.sees("BtnEntrar")) {
        app.wait(1); // The form is still growing.
        app.type("txtLogUser", pupil);
        app.type("txtLogPassword", password);
        app.tap("BtnEntrar");
    }
    app.waitForScene("menuLogado");
}

void KillRun::openModules(AppProcess& app, int book) {
    signIn(app);
    stage_ = "choosing a book";
    const QString cover = "Livro" + QString::number(book);
    app.waitFor(cover);
    app.wait(0.1); // The shelf makes room for it.
    app.tap(cover);
    app.waitForScene("Modulos");
    app.wait(0.1);
}

void KillRun::playDictation(AppProcess& app) {
    const int book = dice_.oneOf(dictationBooks);
    const int lesson = 1 + dice_.below(5);
    openModules(app, book);
    stage_ = "opening the activities";
    app.tap("btAtividades");
    app.tap("btSemAdventure");
    app.waitForScene("Sincronia");
    // The wait for the scene has to come first: before Sincronia opens, this condition would hold
    // already.
    app.waitUntil([&] { return !app.scenes().contains("Sincronia"); }, "the synchronisation");
    app.waitUntil([&] { return !app.sees("telaLoad"); }, "the activity list");
    noteCompletionList(app, book);
    app.tap("btDic" + QString::number(lesson));
    app.waitForScene("Dictation");
    // From 2 to 5 right answers in 5 rounds, which makes 40, 60, 80 or 100 points.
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
            app.waitUntil([&] { return app.sees("goRespostaCerta") || !app.sees("telaBloqueio"); },
                          "the Dictation's verdict");
        }
        app.tap("btFechaRespostaCerta");
    }
    noteFinishedDictation(app, book, lesson, right * 100 / dictationRounds);
    // The first, measuring play has no length yet, so beginAct set no kill for it, and idling here
    // would wait for one that never comes.
    if (lengthOf_.contains(playing_) && dice_.percent(readingPercent)) {
        stage_ = "dictation: reading the score";
        app.idleUntilKilled();
    }
    stage_ = "dictation: leaving";
    app.tap("btFechaMensagem");
    app.waitUntil([&] { return app.newestScene() == "SelecionaDidaticos"; }, "the list");
    // By now a pass must show in the app's own list: noteFinishedDictation added the mark to the
    // expected one, and this call fails if the app lacks it.
    noteCompletionList(app, book);
    stage_ = "dictation: reporting";
    app.wait(uploadSeconds);
}

/// The score message is up: the game counts as finished.
void KillRun::noteFinishedDictation(AppProcess& app, int book, int lesson, int points) {
    stage_ = "dictation: finished";
    // Comes before the mark is added, because it replaces the expected list with the one that the
    // app holds now.
    noteCompletionList(app, book);
    if (points >= progress::passPercent) {
        QString& list = stored_.completionLists[listKey(book)];
        // Lessons count from 1 in the buttons but from 0 in the list: lesson 3 is mark 2.
        list = progress::withDone(
            progress::completed(progress::Property::dicsCompletosSemAdv, book, list), lesson - 1);
    }
    const QString prefix = QString::number(book) + pupilId;
    const QString bestKey = prefix + "DICTATION_Comp" + QString::number(lesson);
    // A missing score sets no minimum. Otherwise the highest one seen becomes the least that later
    // checks accept.
    if (const QJsonValue best = app.pref(bestKey); best.isDouble())
        stored_.bestScores[bestKey] = std::max(stored_.bestScores[bestKey], best.toInt());
    const QString queueKey = prefix + "DICTATION_Rel";
    const QStringList queued = app.pref(queueKey).toString().split('*', Qt::SkipEmptyParts);
    if (queued.isEmpty())
        fail("A finished Dictation left no report");
    // Entries stay known after they leave the app's queue; checkReports then looks for them at the
    // school.
    QStringList& known = stored_.reports[queueKey];
    for (const QString& entry : queued)
        if (!known.contains(entry))
            known.append(entry);
}

/// A pass counts from the moment its score is stored, even if the list shows it only later.
void KillRun::noteCompletionList(AppProcess& app, int book) {
    const QString key = listKey(book);
    const QString now = app.pref(key).toString();
    QString& list = stored_.completionLists[key];
    // Compared before the expected list is overwritten, or a lost pass would be forgotten
    // unnoticed.
    if (!lostMarks(list, now).isEmpty())
        fail("The list lacks a pass made before: " + now + " after " + list);
    list = now;
}

// For book 10 this gives dicsCompletosSemAdvaluno_10_1001. keptHandOffOf cuts the first part off
// again, so both must change together.
QString KillRun::listKey(int book) {
    return QString("%1%2_%3_%4").arg(completionList, pupil).arg(book).arg(pupilId);
}

void KillRun::record(AppProcess& app) {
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
        // Only after the record button is enabled again does the take count as finished and have
        // to survive a kill.
        noteTakes();
        stage_ = "lab: uploading";
        // The random pause, from none to 3 seconds, lets the next recording or the end of the play
        // fall at different points of the upload.
        app.wait(dice_.between(0, uploadSeconds));
    }
}

/// A take is on the device at least until its upload, which waits a second.
void KillRun::noteTakes() {
    // Lists all takes still on the device, not just the last. Those noted earlier and gone since
    // stay in stored_, and checkTakes asks the school for them.
    const QStringList takes = QDir(data_.path()).entryList({"*.wav"}, QDir::Files);
    if (takes.isEmpty())
        fail("A finished take is not on the device");
    for (const QString& name : takes)
        stored_.takes[name] = readFile(data_.filePath(name)).value_or(QByteArray());
}

void KillRun::download(AppProcess& app) {
    const int book = dice_.oneOf(playerBooks);
    const QString doneKey = "baixado" + QString::number(book);
    openModules(app, book);
    if (app.pref(doneKey) == 1) {
        // Start afresh, as on a new device.
        app.setPref(doneKey, 0);
        // Removed after the mark is cleared: in the other order, a kill in between could leave a
        // book marked as downloaded without its tracks, which checkDownloaded reports.
        QDir(data_.filePath(bookFolder(book))).removeRecursively();
    }
    beginAct(app, "player: downloading");
    app.tap("btAudio");
    app.waitUntil([&] { return app.sees("Botao"); }, "the download", 120);
    stage_ = "player: downloaded";
    // The button alone doesn't prove success, so the stored mark decides, and the app's error text
    // goes into the failure.
    if (app.pref(doneKey) != 1)
        fail("The download did not finish: " + app.ask({"text", "TxtErro"}).toString());
    app.tap("Botao");
    app.waitFor("PainelPastas");
}

} // namespace varnel
