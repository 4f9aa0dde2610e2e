#pragma once

#include "platform/audio/wav.h"
#include "platform/time/routine.h"

#include <QString>

#include <memory>

namespace varnel {

/// A decoded mono sound, cheap to copy. It is false when it could not be loaded.
class AudioClip {
public:
    AudioClip() = default;
    AudioClip(QString name, Pcm sound);

    /// A built-in sound by its path without extension, such as "Sons/Efeitos/click".
    /// A missing one is logged.
    static AudioClip load(const QString& path);
    /// From the bytes of a WAV or MP3 file.
    static AudioClip decode(const QString& name, const QByteArray& file);
    /// The same while frames go on, for a file that may be long or damaged.
    static Task<AudioClip> decodeInBackground(QString name, QByteArray file);

    explicit operator bool() const { return sound_ != nullptr; }
    /// Its path or address.
    const QString& name() const { return name_; }
    /// Seconds; 0 for a missing clip.
    double length() const;
    const Pcm& sound() const;

private:
    QString name_;
    std::shared_ptr<const Pcm> sound_;
};

} // namespace varnel
