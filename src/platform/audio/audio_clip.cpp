/*
 * Loads and decodes sounds into mono samples that all copies of a clip share and none can change.
 * load() tries its cache before the disk, and every decoded file ends in clipFrom(), which logs a
 * failure and returns a false clip.
 */
#include "platform/audio/audio_clip.h"

#include "platform/audio/decoding.h"
#include "platform/log.h"
#include "platform/storage/files.h"

#include <QCache>
#include <QFile>

namespace varnel {
namespace {

// The cache counts samples, not clips. QCache does not keep an entry that costs more than the
// whole, so a longer sound is decoded at each load.
constexpr qsizetype cachedSamples = 1'000'000;

AudioClip clipFrom(const QString& name, Decoding& decoding) {
    const AudioClip clip(name, decoding.take());
    if (!clip)
        logWarning("Cannot decode the sound " + name);
    return clip;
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
    // A clip without samples or rate stays false, so length() never divides by zero.
    if (!mono.samples.empty() && mono.rate > 0)
        sound_ = std::make_shared<const Pcm>(std::move(mono));
}

AudioClip AudioClip::load(const QString& path) {
    static QCache<QString, AudioClip> recent(cachedSamples);
    if (const AudioClip* kept = recent.object(path))
        return *kept;
    const AudioClip clip = path.isEmpty() ? AudioClip() : loadFromDisk(path);
    // A failure is not kept, so the next load tries the disk again. Clips in use outlive their
    // cache entry through the shared pointer.
    if (clip)
        recent.insert(path, new AudioClip(clip), std::ssize(clip.sound().samples));
    return clip;
}

AudioClip AudioClip::decode(const QString& name, const QByteArray& file) {
    Decoding decoding(file);
    return clipFrom(name, decoding);
}

Task<AudioClip> AudioClip::decodeInBackground(QString name, QByteArray file) {
    // The name and file are taken by value because the coroutine outlasts the call.
    Decoding decoding(file);
    do
        co_await nextFrame();
    while (!decoding.isDone());
    co_return clipFrom(name, decoding);
}

double AudioClip::length() const {
    return sound_ ? static_cast<double>(sound_->samples.size()) / sound_->rate : 0;
}

const Pcm& AudioClip::sound() const {
    static const Pcm silence;
    return sound_ ? *sound_ : silence;
}

} // namespace varnel
