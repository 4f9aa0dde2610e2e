/*
 * Carries takes to the school in the background. A new take enters through keepAndSend, which
 * stores it before it queues it behind any upload of the same name. Lab posts it and confirms a
 * success to the takes store, while a failure is marked here. Leftovers of earlier visits join the
 * same queues at start, and a separate loop writes out what only memory holds.
 */
#include "lab/controller/recording_sender.h"

#include "app/account.h"
#include "app/language.h"
#include "lab/controller/takes.h"
#include "lab/lab.h"
#include "platform/platform.h"
#include "platform/storage/files.h"

namespace varnel {
namespace {

/// Often enough that a take is on the device soon after the pupil frees some room.
constexpr double storageRetrySeconds = 5;

constexpr Translated notKeptNotice{
    "Sua gravação ainda não pôde ser guardada. Deixe o app aberto: o Lab vai tentar de novo.",
    "Your recording could not be saved yet. Keep the app open: the Lab will try again.",
    "Tu grabación aún no se pudo guardar. Deja la app abierta: el Lab lo intentará de nuevo."};

std::optional<lab::Recording> readRecording(const QString& name) {
    const QByteArray file = files::read(wavFileName(name)).value_or(QByteArray());
    // The file does not tell the time the pupil was given, so the sound's length replaces it: 12
    // seconds recorded out of 25 allowed go in one field here, though the first upload was in
    // halves.
    if (const auto sound = readWav(file))
        return lab::Recording{name, file, durationOf(*sound)};
    if (!file.isEmpty())
        logWarning("The recording " + name + " is damaged");
    return {};
}

} // namespace

SCENE_TYPE(RecordingSender)

void RecordingSender::onStart() {
    // The store outlives the scene, so a take lost in an earlier visit must show at once.
    showWhatIsKept();
    start(sendLeftovers());
    start(keepWriting());
}

void RecordingSender::keepAndSend(lab::Recording take) {
    lab::takes::store(take);
    showWhatIsKept();
    // Without a sender in the scene the take is only stored, and the next sendLeftovers picks it
    // up.
    if (auto* sender = find<RecordingSender>())
        sender->enqueue(std::move(take));
}

bool RecordingSender::isSending(const QString& name) {
    const auto* sender = find<RecordingSender>();
    return sender && sender->newestUploads.value(name).isRunning();
}

void RecordingSender::showWhatIsKept() {
    auto* sender = find<RecordingSender>();
    if (!sender)
        return;
    const bool isLost = !lab::takes::lost().isEmpty();
    // Logs only when the state turns to lost, since keepWriting comes here again at each retry.
    if (isLost && !sender->isTellingOfLoss)
        logWarning("A recording is neither on the device nor at the school");
    sender->isTellingOfLoss = isLost;
    for (const Label& notice : sender->storageNotices) {
        notice.setText(notKeptNotice.text());
        notice.setActive(isLost);
    }
}

void RecordingSender::enqueue(lab::Recording take) {
    // Copied first, because the take is moved away in the next statement.
    const QString name = take.name;
    // Each upload waits for the one it replaces in the hash, so a third take waits for the second,
    // which waits for the first.
    const RoutineHandle upload = start(sendAfter(newestUploads.value(name), std::move(take)));
    newestUploads.insert(name, upload);
}

/// Takes of one item go one at a time: the school keeps whichever arrives last.
Routine RecordingSender::sendAfter(RoutineHandle earlier, lab::Recording take) {
    while (earlier.isRunning())
        co_await nextFrame();
    const bool isAtSchool = co_await Lab::AguardaEnvioAudioOrvo(take);
    if (!isAtSchool)
        lab::takes::uploadFailed(take);
    showWhatIsKept();
}

Routine RecordingSender::sendLeftovers() {
    // Written first, so that what the folder now accepts is found as a file below and only the
    // rest is sent from memory.
    lab::takes::writeOut();
    const QString pupilsEnding = wavFileName('_' + account::userId());
    // Including those whose upload ended with the last visit, before its reply.
    for (lab::Recording& take : lab::takes::held())
        if (wavFileName(take.name).endsWith(pupilsEnding))
            enqueue(std::move(take));
    const QStringList leftovers = files::filesIn("");
    for (const QString& file : leftovers) {
        const QString name = file.section('.', 0, -2);
        // What is on its way under this name is this file or a newer take; sending the file after
        // it would repeat it or leave the older take at the school.
        if (!file.endsWith(pupilsEnding) || isSending(name))
            continue;
        if (auto take = readRecording(name))
            enqueue(std::move(*take));
        // Leftover files go one at a time, each read only when the one before has ended. The list
        // may be old by then, so readRecording passes over a vanished file in silence.
        while (isSending(name))
            co_await nextFrame();
    }
}

Routine RecordingSender::keepWriting() {
    while (true) {
        while (!lab::takes::isInMemory())
            co_await nextFrame();
        co_await seconds(storageRetrySeconds);
        lab::takes::writeOut();
        showWhatIsKept();
    }
}

} // namespace varnel
