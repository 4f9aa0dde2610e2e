#pragma once

#include "platform/audio/audio_clip.h"
#include "platform/service.h"

#include <atomic>
#include <functional>
#include <mutex>
#include <span>

namespace varnel {

/// Adds up the sounds that are playing. The main thread starts and stops voices while the speaker's
/// thread draws samples.
class Mixer : public Service<Mixer> {
public:
    static constexpr int rate = 44100; ///< Hz, mono

    /// A sound plays until its end, or until the last copy of its Playing is dropped.
    struct Voice {
        AudioClip clip;
        double position = 0; ///< In the clip's samples; only the mixer moves it.
        std::atomic<float> gain = 1;
        std::atomic<bool> loops = false;
    };
    using Playing = std::shared_ptr<Voice>;

    Playing play(const AudioClip& clip, double fromSeconds, double gain, bool loops);
    /// Fills `out`; false when nothing was playing.
    bool mix(std::span<float> out);

    /// Called on the main thread whenever a voice begins.
    std::function<void()> onVoice;
    /// Called when a source starts a clip, as opposed to resuming or seeking in it.
    std::function<void(const QString& name)> onClipStarted;

private:
    std::mutex mutex_;
    std::vector<std::weak_ptr<Voice>> voices_;
};

} // namespace varnel
