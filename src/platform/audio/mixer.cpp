/*
 * Adds the playing voices into one mono stream. play() gives the caller the owning pointer and
 * keeps a weak one, so a voice falls silent once its owners are gone. mix() draws the next block
 * of each voice that is left, and a mutex guards the list, as the two run on different threads.
 */
#include "platform/audio/mixer.h"

#include <algorithm>
#include <cmath>

namespace varnel {
namespace {

/// Returns false when the voice had already ended.
bool addVoice(Mixer::Voice& voice, std::span<float> out) {
    const std::vector<float>& samples = voice.clip.sound().samples;
    const auto length = static_cast<double>(samples.size());
    // A 22050 Hz clip moves on by half a sample at a time, and std::lerp fills the points between.
    const double step = static_cast<double>(voice.clip.sound().rate) / Mixer::rate;
    const float gain = voice.gain;
    const bool loops = voice.loops;
    if (samples.empty() || (voice.position >= length && !loops))
        return false;

    for (float& sum : out) {
        if (voice.position >= length) {
            if (!loops)
                break;
            // fmod keeps the fraction, so a loop stays in step: position 1000.3 in a clip of 1000
            // samples goes on at 0.3.
            voice.position = std::fmod(voice.position, length);
        }
        const auto before = static_cast<std::size_t>(voice.position);
        const auto between = static_cast<float>(voice.position - std::floor(voice.position));
        const float after = samples[std::min(before + 1, samples.size() - 1)];
        sum += gain * std::lerp(samples[before], after, between);
        voice.position += step;
    }
    return true;
}

} // namespace

Mixer::Playing Mixer::play(const AudioClip& clip, double fromSeconds, double gain, bool loops) {
    const auto voice = std::make_shared<Voice>();
    voice->clip = clip;
    voice->position = std::max(0.0, fromSeconds) * clip.sound().rate;
    voice->gain = static_cast<float>(gain);
    voice->loops = loops;
    {
        const std::scoped_lock lock(mutex_);
        // Voices end without telling the mixer, so their dead entries are cleared here.
        std::erase_if(voices_, [](const auto& old) { return old.expired(); });
        voices_.push_back(voice);
    }
    if (onVoice)
        onVoice();
    return voice;
}

bool Mixer::mix(std::span<float> out) {
    std::ranges::fill(out, 0.0F);
    bool isSounding = false;
    const std::scoped_lock lock(mutex_);
    for (const auto& held : voices_)
        if (const Playing voice = held.lock())
            isSounding |= addVoice(*voice, out);
    for (float& sample : out)
        sample = std::clamp(sample, -1.0F, 1.0F);
    return isSounding;
}

} // namespace varnel
