#pragma once

#include "platform/audio/mixer.h"
#include "platform/scene/fields.h"

namespace varnel {

/// Plays one clip at a time, and any number of one-shots over it; all stop when it is disabled.
/// Its position follows the unscaled clock, so it behaves the same without a speaker.
///
///     AudioSource { clip: "Sons/Musica/menu"; loop: true; playOnEnable: true; volume: 0.4 }
class AudioSource : public Component {
    Q_OBJECT
    Q_PROPERTY(QString clip READ clipName WRITE setClipPath)
    Q_PROPERTY(double volume READ volume WRITE setVolume)
    Q_PROPERTY(bool mute READ isMuted WRITE setMuted)
    Q_PROPERTY(bool loop READ loops WRITE setLoop)

public:
    SCENE_VALUE(bool, playOnEnable, false)

    const AudioClip& clip() const { return clip_; }
    /// Stops the earlier clip.
    void setClip(AudioClip clip);
    double volume() const { return volume_; }
    void setVolume(double volume);
    bool isMuted() const { return muted_; }
    void setMuted(bool muted);
    bool loops() const { return loops_; }
    void setLoop(bool loops);

    /// From the beginning.
    Q_INVOKABLE void play();
    void play(AudioClip clip);
    void playOneShot(const AudioClip& clip, double volumeScale = 1);
    Q_INVOKABLE void stop();
    void pause();
    /// Goes on from time().
    void resume();

    bool isPlaying() const { return isPlaying_; }
    /// Seconds into the clip; 0 once it has ended or was stopped.
    double time() const { return time_; }
    void setTime(double seconds);

protected:
    void onEnable() override;
    void onUpdate() override;
    void onDisable() override { stop(); }

private:
    struct OneShot {
        Mixer::Playing voice;
        double volumeScale;
        double dropAt; ///< Unscaled time.
    };

    QString clipName() const { return clip_.name(); }
    void setClipPath(const QString& path) { setClip(AudioClip::load(path)); }
    double gain() const { return muted_ ? 0 : volume_; }
    void applyGain();

    AudioClip clip_;
    Mixer::Playing voice_;
    std::vector<OneShot> oneShots_;
    double time_ = 0;
    double volume_ = 1;
    bool muted_ = false;
    bool loops_ = false;
    bool isPlaying_ = false;
};

} // namespace varnel
