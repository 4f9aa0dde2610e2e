#include "platform/audio/audio_clip.h"

#include "platform/log.h"
#include "platform/storage/files.h"

#include <QAudioDecoder>
#include <QBuffer>
#include <QCache>
#include <QEventLoop>
#include <QFile>
#include <QThread>
#include <QTimer>

namespace varnel {
namespace {

using namespace std::chrono_literals;

constexpr auto decoderPatience = 5s;
constexpr qsizetype cachedSamples = 1'000'000;

void append(Pcm& sound, const QAudioBuffer& buffer) {
    const QAudioFormat format = buffer.format();
    if (!buffer.isValid())
        return;
    sound.rate = format.sampleRate();
    sound.channels = format.channelCount();
    const char* sample = buffer.constData<char>();
    for (qsizetype i = 0; i < buffer.sampleCount(); ++i, sample += format.bytesPerSample())
        sound.samples.push_back(format.normalizedSampleValue(sample));
}

Pcm runDecoder(const QByteArray& file) {
    Pcm sound;
    QBuffer source;
    source.setData(file);
    source.open(QIODevice::ReadOnly);
    QEventLoop loop;
    QTimer stalled;
    QAudioDecoder decoder;
    QObject::connect(&decoder, &QAudioDecoder::bufferReady, &loop, [&] {
        append(sound, decoder.read());
        stalled.start();
    });
    QObject::connect(&decoder, &QAudioDecoder::finished, &loop, &QEventLoop::quit);
    QObject::connect(&decoder, qOverload<QAudioDecoder::Error>(&QAudioDecoder::error), &loop,
                     &QEventLoop::quit);
    QObject::connect(&stalled, &QTimer::timeout, &loop, &QEventLoop::quit);
    decoder.setSourceDevice(&source);
    decoder.start();
    stalled.start(decoderPatience);
    if (decoder.error() == QAudioDecoder::NoError)
        loop.exec();
    return sound;
}

/// The decoder says nothing at all about a file that is no sound, and would be waited for in vain.
bool startsLikeSound(const QByteArray& file) {
    const bool isMp3Frame = file.size() > 1 && uchar(file[0]) == 0xFF && uchar(file[1]) >= 0xE0;
    return isMp3Frame || file.startsWith("ID3") || file.startsWith("OggS") ||
           file.startsWith("fLaC") || file.mid(4, 4) == "ftyp";
}

/// The decoder needs an event loop. On the main thread that loop would run input and replies in
/// the middle of the caller, so it gets a thread of its own.
Pcm decodeCompressed(const QByteArray& file) {
    Pcm sound;
    if (!startsLikeSound(file))
        return sound;
    const std::unique_ptr<QThread> worker(QThread::create([&] { sound = runDecoder(file); }));
    worker->start();
    worker->wait();
    return sound;
}

AudioClip loadFromDisk(const QString& path) {
    for (const char* extension : {".wav", ".mp3"})
        if (QFile file(resources::mediaFile(path + extension)); file.open(QIODevice::ReadOnly))
            return AudioClip::decode(path, file.readAll());
    logWarning("There is no sound " + path);
    return {};
}

} // namespace

AudioClip::AudioClip(QString name, Pcm sound) : name_(std::move(name)) {
    Pcm mono = toMono(std::move(sound));
    if (!mono.samples.empty() && mono.rate > 0)
        sound_ = std::make_shared<const Pcm>(std::move(mono));
}

AudioClip AudioClip::load(const QString& path) {
    static QCache<QString, AudioClip> recent(cachedSamples);
    if (const AudioClip* kept = recent.object(path))
        return *kept;
    const AudioClip clip = path.isEmpty() ? AudioClip() : loadFromDisk(path);
    if (clip)
        recent.insert(path, new AudioClip(clip), std::ssize(clip.sound().samples));
    return clip;
}

AudioClip AudioClip::decode(const QString& name, const QByteArray& file) {
    const bool isWav = file.isEmpty() || file.startsWith("RIFF");
    const AudioClip clip(name, isWav ? readWav(file).value_or(Pcm()) : decodeCompressed(file));
    if (!clip)
        logWarning("Cannot decode the sound " + name);
    return clip;
}

double AudioClip::length() const {
    return sound_ ? static_cast<double>(sound_->samples.size()) / sound_->rate : 0;
}

const Pcm& AudioClip::sound() const {
    static const Pcm silence;
    return sound_ ? *sound_ : silence;
}

} // namespace varnel
