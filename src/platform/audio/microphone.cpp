/*
 * Records from the default input device, or from a simulated sound, and hands the result over as
 * mono at one fixed rate. start() picks one of two captures behind a common interface,
 * isRecording() asks it whether it still runs, and stop() takes it out, collects its samples and
 * resamples them. A device capture grows as Qt signals new bytes, so it needs a running event
 * loop; a simulated one works out its samples from the game clock only when it is finished.
 */
#include "platform/audio/microphone.h"

#include "platform/log.h"
#include "platform/settings.h"
#include "platform/time/clock.h"

#include <QAudioSource>
#include <QCoreApplication>
#include <QMediaDevices>
#include <QPointer>

#ifdef Q_OS_ANDROID
#include <QJniEnvironment>
#include <QJniObject>
#endif

namespace varnel {

/// One recording in progress.
class Capture {
public:
    virtual ~Capture() = default;
    virtual bool isRunning() const = 0;
    /// Mono, at the capture's own rate.
    virtual Pcm finish() = 0;
};

namespace {

/// Small, so that little of the last word is still inside the device when the pupil stops.
constexpr qint64 bufferMicroseconds = 100'000;

QAudioFormat formatFor(const QAudioDevice& device) {
    QAudioFormat wanted;
    wanted.setSampleRate(Microphone::rate);
    wanted.setChannelCount(1);
    wanted.setSampleFormat(QAudioFormat::Int16);
    // The device's own format will do as well: collect() normalises and mixes down what comes, and
    // stop() resamples it.
    return device.isFormatSupported(wanted) ? wanted : device.preferredFormat();
}

class DeviceCapture : public Capture {
public:
    // mostSamples_ counts mono samples, one per frame: 10 seconds at 48000 Hz allow 480000,
    // whatever the channel count.
    DeviceCapture(const QAudioDevice& device, int seconds)
        : format_(formatFor(device)), source_(device, format_),
          mostSamples_(std::size_t(seconds) * format_.sampleRate()) {
        source_.setBufferSize(format_.bytesForDuration(bufferMicroseconds));
        stream_ = format_.isValid() ? source_.start() : nullptr;
        if (stream_)
            QObject::connect(stream_, &QIODevice::readyRead, &source_, [this] { collect(); });
        else
            logWarning("The microphone could not be opened");
    }

    bool isRunning() const override {
        return stream_ && source_.state() != QAudio::StoppedState && heard_.size() < mostSamples_;
    }

    Pcm finish() override {
        // Fetches what arrived since the last readyRead, or the end of the recording would be
        // missing.
        if (isRunning())
            collect();
        return {std::move(heard_), format_.sampleRate(), 1};
    }

private:
    void collect() {
        unread_ += stream_->readAll();
        // Only whole frames are converted and the rest waits for the next call: in 16-bit stereo,
        // 10 unread bytes give 8 now and keep 2.
        const qsizetype wholeBytes = unread_.size() - unread_.size() % format_.bytesPerFrame();
        Pcm piece{{}, format_.sampleRate(), format_.channelCount()};
        for (qsizetype at = 0; at < wholeBytes; at += format_.bytesPerSample())
            piece.samples.push_back(format_.normalizedSampleValue(unread_.constData() + at));
        unread_.remove(0, wholeBytes);

        std::vector<float> mono = toMono(std::move(piece)).samples;
        // heard_ never outgrows mostSamples_, so the subtraction cannot wrap below zero. Once it
        // is full, later pieces are read and dropped.
        mono.resize(std::min(mono.size(), mostSamples_ - heard_.size()));
        heard_.insert(heard_.end(), mono.begin(), mono.end());
    }

    // Must stand before source_, which is constructed from it.
    QAudioFormat format_;
    QByteArray unread_;
    std::vector<float> heard_;
    QAudioSource source_;
    std::size_t mostSamples_;
    QPointer<QIODevice> stream_;
};

class SimulatedCapture : public Capture {
public:
    SimulatedCapture(std::shared_ptr<const Pcm> sound, int seconds)
        : sound_(std::move(sound)), mostFrames_(std::int64_t(seconds) * framesPerSecond) {}

    bool isRunning() const override { return frames() < mostFrames_; }

    Pcm finish() override {
        const std::vector<float>& loop = sound_->samples;
        // Multiplying before dividing keeps part seconds: at 60 frames a second, 30 frames of a
        // 44100 Hz sound give 22050 samples. An empty sound gives silence of that length.
        std::vector<float> heard(std::min(frames(), mostFrames_) * sound_->rate / framesPerSecond);
        for (std::size_t i = 0; i < heard.size() && !loop.empty(); ++i)
            heard[i] = loop[i % loop.size()];
        return {std::move(heard), sound_->rate, 1};
    }

private:
    std::int64_t frames() const { return gameClock().frame() - firstFrame_; }

    std::shared_ptr<const Pcm> sound_;
    std::int64_t mostFrames_;
    std::int64_t firstFrame_ = gameClock().frame();
};

QAudioDevice defaultDevice() {
    return settings().usesRealDevices ? QMediaDevices::defaultAudioInput() : QAudioDevice();
}

} // namespace

Microphone::Microphone() {
    if (!settings().usesRealDevices)
        return;
    devices_ = std::make_unique<QMediaDevices>();
    connect(devices_.get(), &QMediaDevices::audioInputsChanged, this, &Microphone::devicesChanged);
}

// Defined here, where Capture and QMediaDevices are complete types, as their unique_ptrs need.
Microphone::~Microphone() = default;

void Microphone::requestPermission() {
#ifdef Q_OS_ANDROID
    constexpr jint granted = 0;
    const QJniObject activity = QNativeInterface::QAndroidApplication::context();
    const QJniObject name = QJniObject::fromString("android.permission.RECORD_AUDIO");
    if (activity.callMethod<jint>("checkSelfPermission", "(Ljava/lang/String;)I", name.object()) ==
        granted)
        return;
    QJniEnvironment java;
    const auto names = QJniObject::fromLocalRef(
        java->NewObjectArray(1, java.findClass("java/lang/String"), name.object()));
    activity.callMethod<void>("requestPermissions", "([Ljava/lang/String;I)V", names.object(), 0);
#endif
}

bool Microphone::isConnected() const {
    return simulated_ || !defaultDevice().isNull();
}

void Microphone::start(int atMostSeconds) {
    // Lets go of the old device before a new one is opened; assigning alone would build the new
    // capture first.
    capture_.reset();
    if (atMostSeconds < 1)
        return;
    if (simulated_)
        capture_ = std::make_unique<SimulatedCapture>(simulated_, atMostSeconds);
    else if (const QAudioDevice device = defaultDevice(); !device.isNull())
        capture_ = std::make_unique<DeviceCapture>(device, atMostSeconds);
}

bool Microphone::isRecording() const {
    return capture_ && capture_->isRunning();
}

Pcm Microphone::stop() {
    // Empties capture_, so a second stop() yields an empty sound. The capture dies on return and
    // releases the device.
    const auto capture = std::exchange(capture_, nullptr);
    return capture ? resampled(capture->finish(), rate) : Pcm{{}, rate, 1};
}

void Microphone::simulate(std::optional<Pcm> sound) {
    simulated_ = sound ? std::make_shared<const Pcm>(toMono(std::move(*sound))) : nullptr;
    emit devicesChanged();
}

} // namespace varnel
