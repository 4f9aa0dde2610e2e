/*
 * Works out the pose for each moment from the rest pose, track 0 and then track 1, and fades into
 * it from the pose shown at the last play().
 */
#include "platform/animation/skeleton_player.h"

#include <cmath>
#include <utility>

namespace varnel {

namespace {

constexpr double crossFadeSeconds = 0.08;

} // namespace

bool SkeletonPlayer::play(int track, const QString& name, Repeat repeat,
                          std::function<void()> completed) {
    const Skeleton::Animation* animation = rig_.animation(name);
    if (!animation)
        return false;
    // at() throws for a track other than 0 and 1.
    tracks_.at(track) = {*animation, repeat, 0, std::move(completed)};
    // Taken even in the middle of a fade, so the figure does not jump.
    poseAtChange_ = pose_;
    secondsSinceChange_ = 0;
    return true;
}

void SkeletonPlayer::advance(double seconds) {
    Skeleton::Pose pose = rig_.restPose();
    for (Track& track : tracks_) {
        track.time += seconds;
        // An unused track has length 0 but is never looped, which keeps zero out of fmod().
        if (track.repeat == Repeat::loop)
            track.time = std::fmod(track.time, track.animation.seconds);
        track.animation.applyTo(pose, track.time);
    }

    secondsSinceChange_ += seconds;
    const double fade = secondsSinceChange_ / crossFadeSeconds;
    pose_ = fade < 1 ? blend(poseAtChange_, pose, fade) : pose;

    for (Track& track : tracks_)
        if (track.completed && track.time >= track.animation.seconds)
            std::exchange(track.completed, {})();
}

} // namespace varnel
