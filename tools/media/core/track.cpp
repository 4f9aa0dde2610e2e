/*
 * Lays sounds end to end with silence between them and plans the result as a job that needs those
 * sounds.
 */
#include "media/core/track.h"

#include "media/core/sound.h"

namespace varnel::media {

namespace {

constexpr int trackKilobits = 32; // Pupils download a whole book at once.

Sound join(const std::vector<TrackPart>& parts) {
    constexpr int lowestRate = 16000;
    Sound track{lowestRate};
    std::vector<Sound> sounds;
    // The highest rate wins, and it must be settled before mixing, since changing it later would
    // alter the timing of samples already laid down.
    for (const TrackPart& part : parts)
        track.rate = std::max(track.rate, sounds.emplace_back(readSound(part.sound.file)).rate);

    for (size_t i = 0; i < parts.size(); ++i) {
        track.mix(sounds[i], track.seconds());
        // A sound of 2 s with a pause of 0.6 is followed by 2.6 s of silence.
        const double repeatSeconds = parts[i].timeToRepeat ? sounds[i].seconds() : 0;
        track.extendTo(track.seconds() + repeatSeconds + parts[i].pauseSeconds);
    }
    return track;
}

} // namespace

Media addTrack(Plan& plan, const QString& path, const std::vector<TrackPart>& parts) {
    Job job{path, {"track 1"}, [parts](const QString& file) {
                writeSound(join(parts), file, trackKilobits);
            }};
    for (const TrackPart& part : parts) {
        job.needs.push_back(part.sound);
        // The sounds count through the hashes of the needs, the silences through the recipe.
        job.recipe << QString::number(part.pauseSeconds) << QString::number(part.timeToRepeat);
    }
    return plan.add(std::move(job));
}

} // namespace varnel::media
