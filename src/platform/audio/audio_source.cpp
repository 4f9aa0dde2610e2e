/*
 * Plays a clip through the mixer while counting its position separately in onUpdate().
 * `isPlaying_` tells whether that count runs; `voice_` is the handle to the sound and may outlast
 * it, as a finished clip's tail is still heard. play() is pause(), a rewind and resume(), and
 * resume() starts nothing without a clip or while the component or its node is off. One-shots keep
 * their own voices and have no position.
 */
#include "platform/audio/audio_source.h"

#include "platform/scene/types.h"
#include "platform/time/clock.h"

namespace varnel {
namespace {

/// The speaker runs a little behind the clock, so a voice is kept this long after its end.
constexpr double speakerLagSeconds = 1;

void announce(const AudioClip& clip) {
    if (const auto& listener = Mixer::current().onClipStarted)
        listener(clip.name());
}

} // namespace

SCENE_TYPE(AudioSource)

void AudioSource::setClip(AudioClip clip) {
    pause();
    time_ = 0;
    clip_ = std::move(clip);
}

void AudioSource::setVolume(double volume) {
    volume_ = std::clamp(volume, 0.0, 1.0);
    applyGain();
}

void AudioSource::setMuted(bool muted) {
    muted_ = muted;
    applyGain();
}

void AudioSource::setLoop(bool loops) {
    loops_ = loops;
    if (isPlaying_)
        voice_->loops = loops;
}

void AudioSource::applyGain() {
    // Tests the voice and not `isPlaying_`, so that muting also reaches a clip that is running
    // out.
    if (voice_)
        voice_->gain = static_cast<float>(gain());
    // The shot's own scale is kept so that its gain can be worked out anew: volume 0.5 and scale
    // 0.4 give 0.2, and muting gives 0.
    for (const OneShot& shot : oneShots_)
        shot.voice->gain = static_cast<float>(gain() * shot.volumeScale);
}

void AudioSource::play() {
    // Clears `isPlaying_`, without which resume() would return at once and a playing clip would
    // not restart.
    pause();
    time_ = 0;
    resume();
    if (isPlaying_)
        announce(clip_);
}

void AudioSource::play(AudioClip clip) {
    setClip(std::move(clip));
    play();
}

void AudioSource::playOneShot(const AudioClip& clip, double volumeScale) {
    if (!clip || !isEnabled() || !node().isActive())
        return;
    // A shot of 0.5 seconds begun at 10 is dropped after 11.5.
    oneShots_.push_back({Mixer::current().play(clip, 0, gain() * volumeScale, false), volumeScale,
                         gameClock().unscaledTime() + clip.length() + speakerLagSeconds});
    announce(clip);
}

void AudioSource::stop() {
    pause();
    time_ = 0;
    oneShots_.clear();
}

void AudioSource::pause() {
    isPlaying_ = false;
    voice_.reset();
}

void AudioSource::resume() {
    if (isPlaying_ || !clip_ || !isEnabled() || !node().isActive())
        return;
    isPlaying_ = true;
    voice_ = Mixer::current().play(clip_, time_, gain(), loops_);
}

void AudioSource::setTime(double seconds) {
    time_ = std::clamp(seconds, 0.0, clip_.length());
    if (isPlaying_)
        voice_ = Mixer::current().play(clip_, time_, gain(), loops_);
}

void AudioSource::onEnable() {
    if (playOnEnable)
        play();
}

void AudioSource::onUpdate() {
    // Done before the return below, since one-shots also play while the main clip does not.
    std::erase_if(oneShots_,
                  [](const OneShot& shot) { return shot.dropAt < gameClock().unscaledTime(); });
    if (!isPlaying_)
        return;
    // A loop keeps what it overshot: a clip of 2 seconds that reaches 2.01 goes on from 0.01.
    time_ += frameSeconds;
    if (time_ < clip_.length())
        return;
    // At the end the voice is left to run out by itself.
    time_ = loops_ ? std::fmod(time_, clip_.length()) : 0;
    isPlaying_ = loops_;
}

} // namespace varnel
