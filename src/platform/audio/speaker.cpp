/*
 * Feeds the mixer's sound to the output device from a separate thread. A new voice makes the mixer
 * call onVoice, which looks up the device and posts open() to that thread. From then on a timer
 * calls feed(), which asks the mixer for as much as the sink has room for. About three seconds of
 * silence, or a failure, close the sink until the next voice.
 */
#include "platform/audio/speaker.h"

#include "platform/audio/mixer.h"
#include "platform/log.h"

#include <QAudioSink>
#include <QMediaDevices>
#include <QTimer>

namespace varnel {
namespace {

using namespace std::chrono_literals;

// The 80 ms buffer spans five of these ticks, so a single late one leaves no gap.
constexpr auto feedInterval = 15ms;
constexpr qint64 bufferMicroseconds = 80'000;
constexpr qsizetype silentSamplesBeforeClosing = 3 * Mixer::rate;
constexpr int channels = 2;

QAudioFormat outputFormat() {
    QAudioFormat format;
    format.setSampleRate(Mixer::rate);
    format.setChannelCount(channels);
    format.setSampleFormat(QAudioFormat::Int16);
    return format;
}

} // namespace

class Speaker::Output : public QObject {
public:
    // As a child of this object, the timer moves to the speaker's thread along with it.
    explicit Output(Mixer& mixer) : mixer_(mixer), timer_(this) {
        connect(&timer_, &QTimer::timeout, this, &Output::feed);
    }

    void open(const QAudioDevice& device) {
        // Reset even when the sink is open already, so that a new voice starts the silence count
        // again.
        silentSamples_ = 0;
        if (sink_)
            return;
        sink_ = std::make_unique<QAudioSink>(device, outputFormat());
        sink_->setBufferSize(outputFormat().bytesForDuration(bufferMicroseconds));
        stream_ = sink_->start();
        timer_.start(feedInterval);
        feed();
    }

private:
    void feed() {
        const bool hasFailed = !stream_ || sink_->state() == QAudio::StoppedState;
        if (hasFailed)
            logWarning("The sound output failed");
        if (hasFailed || silentSamples_ > silentSamplesBeforeClosing)
            return close();

        // One mono sample for each free frame: 4000 free bytes at 4 bytes a frame ask for 1000.
        std::vector<float> mono(sink_->bytesFree() / outputFormat().bytesPerFrame());
        silentSamples_ = mixer_.mix(mono) ? 0 : silentSamples_ + std::ssize(mono);
        std::vector<qint16> frames;
        for (const float sample : mono)
            frames.insert(frames.end(), channels, static_cast<qint16>(sample * INT16_MAX));
        if (!frames.empty())
            stream_->write(reinterpret_cast<const char*>(frames.data()),
                           std::ssize(frames) * qsizetype(sizeof(qint16)));
    }

    // The stream goes with the sink, so the timer stops first; open() sets stream_ afresh before
    // feed() runs again.
    void close() {
        timer_.stop();
        sink_.reset();
    }

    Mixer& mixer_;
    QTimer timer_;
    std::unique_ptr<QAudioSink> sink_;
    QIODevice* stream_ = nullptr;
    qsizetype silentSamples_ = 0;
};

Speaker::Speaker(Mixer& mixer) : mixer_(mixer), output_(new Output(mixer)) {
    output_->moveToThread(&thread_);
    QObject::connect(&thread_, &QThread::finished, output_, &QObject::deleteLater);
    thread_.start(QThread::HighPriority);
    mixer_.onVoice = [output = output_] {
        if (const QAudioDevice device = QMediaDevices::defaultAudioOutput(); !device.isNull())
            QMetaObject::invokeMethod(output, [=] { output->open(device); });
    };
    mixer_.onClipStarted = [](const QString& name) { logDebug("Playing " + name); };
}

Speaker::~Speaker() {
    // Cleared before the thread ends and deletes the output, so that a later voice cannot post to
    // it.
    mixer_.onClipStarted = nullptr;
    mixer_.onVoice = nullptr;
    thread_.quit();
    thread_.wait();
}

} // namespace varnel
