#pragma once

#include "platform/animation/skeleton.h"

#include <array>
#include <functional>

namespace varnel {

/// Plays a rig's animations on two tracks. Where both have keys, track 1 overrides track 0.
class SkeletonPlayer {
public:
    enum class Repeat { once, loop };

    explicit SkeletonPlayer(Skeleton rig = {}) : rig_(std::move(rig)), pose_(rig_.restPose()) {}

    /// Replaces what the track was playing; false when the rig has no such animation. One played
    /// once holds its last pose and calls `completed`, unless it was replaced before its end.
    bool play(int track, const QString& name, Repeat repeat, std::function<void()> completed = {});

    /// The name of the animation last set on the track.
    QString playing(int track) const { return tracks_.at(track).animation.name; }

    void advance(double seconds);

    const Skeleton& rig() const { return rig_; }
    const Skeleton::Pose& pose() const { return pose_; }

private:
    struct Track {
        Skeleton::Animation animation{};
        Repeat repeat = Repeat::once;
        double time = 0;
        std::function<void()> completed;
    };

    Skeleton rig_;
    std::array<Track, 2> tracks_;
    Skeleton::Pose pose_;
    Skeleton::Pose poseAtChange_;
    double secondsSinceChange_ = 0;
};

} // namespace varnel
