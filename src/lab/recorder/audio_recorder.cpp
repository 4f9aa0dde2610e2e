/*
 * Drives one recording from the microphone to a clip, to playback and to a WAV file. Record starts
 * a take, and StopRecord turns it into the source's clip; Play and SaveToDisk call StopRecord
 * first, so they work on a finished clip. Each frame onUpdate checks whether the microphone has
 * gone idle, collects the take and resets the buttons.
 */
#include "lab/recorder/audio_recorder.h"

#include "platform/audio/microphone.h"
#include "platform/platform.h"
#include "platform/storage/files.h"

#include <QFile>

namespace varnel {

SCENE_TYPE(AudioRecorder)

void AudioRecorder::onStart() {
    done = false;
    // Kept before Record can turn the label red, so that TimeSelected can restore the colour.
    TextColor = RecTimeSelect.get("color").value<QColor>();
    if (!goAudioSource)
        goAudioSource = &node().addComponent<AudioSource>();
}

void AudioRecorder::onUpdate() {
    if (microphone().isRecording()) {
        tmeend = gameClock().time();
        done = false;
        return;
    }
    // Collects a take that ended without a call to StopRecord; on other idle frames it returns at
    // once.
    StopRecord();
    RecButtonBG.show();
    recording = false;
    // Only the first idle frame after a recording notes the time, as later ones find done already
    // set.
    if (!std::exchange(done, true))
        tmeend = gameClock().time();
    // A paused source is not playing either, so Paused keeps a pause from being taken for the end.
    if (!goAudioSource->isPlaying() && !Paused) {
        Playing = false;
        PlayButtonBG.show();
    }
}

void AudioRecorder::chooseLength(int seconds, const QString& text, const Node& button) {
    tmerec = seconds;
    RecTimeSelect.setText("Time Selected " + text);
    TimeSelected();
    button.hide();
}

void AudioRecorder::Record() {
    Playing = Paused = false;
    done = false;
    tmestart = gameClock().time();
    if (tmerec > 0) {
        goAudioSource->setClip({});
        microphone().start(tmerec);
        // Kept apart from tmerec, which may change before saving: a take recorded for 300 seconds
        // is still saved as 300 after 900 is chosen.
        takeSeconds = tmerec;
        micRecording = true;
    } else {
        RecTimeSelect.setText("TIME REQUIRED");
        RecTimeSelect.setColor(Qt::red);
    }
    RecButtonBG.hide();
    PlayButtonBG.show();
    PauseButtonBG.show();
}

void AudioRecorder::StopRecord() {
    // The flag is cleared as it is read, so each take is fetched from the microphone once.
    if (!std::exchange(micRecording, false))
        return;
    tmeend = gameClock().time();
    goAudioSource->setClip(AudioClip("Microphone", microphone().stop()));
}

void AudioRecorder::Play() {
    StopRecord();
    Playing = true;
    if (std::exchange(Paused, false)) {
        PauseButtonBG.show();
        goAudioSource->resume();
    } else {
        goAudioSource->play();
    }
    PlayButtonBG.hide();
}

void AudioRecorder::StopPlay() {
    Playing = false;
    goAudioSource->stop();
    PlayButtonBG.show();
}

void AudioRecorder::Stop() {
    Playing = Paused = false;
    for (const Node& background : {RecButtonBG, PauseButtonBG, PlayButtonBG})
        background.show();
    micRecording ? StopRecord() : StopPlay();
}

void AudioRecorder::Pause() {
    if (micRecording)
        return Stop();
    if (!Playing)
        return;
    Paused = !Paused;
    Paused ? goAudioSource->pause() : goAudioSource->resume();
    PauseButtonBG.setActive(!Paused);
}

void AudioRecorder::SaveToDisk() {
    StopRecord();
    Save("myFile", goAudioSource->clip(), takeSeconds);
}

bool AudioRecorder::Save(const QString& filename, const AudioClip& clip, int totalSeconds) {
    if (!clip) {
        logWarning("There is no recording to save");
        return false;
    }
    const QString path = "StreamingAssets/" + wavFileName(filename);
    logDebug(files::absolutePath(path));
    // Hours of silence need no memory: a file that is made longer reads as zeros.
    const Pcm& sound = clip.sound();
    // Counted in samples: 10 seconds at 8000 a second with 30000 recorded leaves 50000 of silence.
    // The 64-bit product matters for long takes, as 28800 seconds at 96000 overflows a 32-bit int.
    // A clip longer than totalSeconds gets no silence and is not cut.
    const qint64 silence =
        std::max<qint64>(0, qint64(totalSeconds) * sound.rate - std::ssize(sound.samples));
    const QByteArray beginning = writeWav(sound, silence);
    // The file is lengthened only if its beginning was written, and either failure returns false.
    return files::write(path, beginning) &&
           QFile::resize(files::absolutePath(path), beginning.size() + silence * wavBytesPerSample);
}

} // namespace varnel
