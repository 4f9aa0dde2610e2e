#include "lab/controller/recording_sender.h"

#include "app/account.h"
#include "lab/lab.h"
#include "platform/platform.h"
#include "platform/storage/files.h"

namespace varnel {
namespace {

std::optional<lab::Recording> readRecording(const QString& name) {
    const QByteArray file = files::read(wavFileName(name)).value_or(QByteArray());
    if (const auto sound = readWav(file))
        return lab::Recording{name, file, durationOf(*sound)};
    if (!file.isEmpty())
        logWarning("The recording " + name + " is damaged");
    return {};
}

} // namespace

SCENE_TYPE(RecordingSender)

void RecordingSender::send(lab::Recording recording) {
    if (auto* sender = find<RecordingSender>())
        sender->enqueue(std::move(recording));
}

bool RecordingSender::isSending(const QString& name) {
    const auto* sender = find<RecordingSender>();
    return sender && sender->newestUploads.value(name).isRunning();
}

void RecordingSender::enqueue(lab::Recording recording) {
    const QString name = recording.name;
    const RoutineHandle upload = start(sendAfter(newestUploads.value(name), std::move(recording)));
    newestUploads.insert(name, upload);
}

/// Takes of one item go one at a time: the school keeps whichever arrives last.
Routine RecordingSender::sendAfter(RoutineHandle earlier, lab::Recording recording) {
    while (earlier.isRunning())
        co_await nextFrame();
    co_await Lab::AguardaEnvioAudioOrvo(recording);
}

Routine RecordingSender::sendLeftovers() {
    const QString pupilsEnding = wavFileName('_' + account::userId());
    const QStringList leftovers = files::filesIn("");
    for (const QString& file : leftovers) {
        const QString name = file.section('.', 0, -2);
        if (!file.endsWith(pupilsEnding) || isSending(name))
            continue;
        if (auto recording = readRecording(name))
            enqueue(std::move(*recording));
        while (isSending(name))
            co_await nextFrame();
    }
}

} // namespace varnel
