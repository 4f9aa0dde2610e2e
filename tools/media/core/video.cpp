/*
 * Plans videos and thumbnails as jobs, and renders them when those jobs run. Planning reads the
 * drawings, lists what the result depends on and stores copies of the slides in a closure; no
 * frame is painted yet. When a video's job runs, the soundtrack is written first, because the
 * length of the voices decides when each slide ends. The frames are then painted one by one up to
 * those times and piped as raw pixels into ffmpeg, which joins them with the soundtrack.
 */
#include "media/core/video.h"

#include "media/core/files.h"
#include "media/core/picture.h"
#include "media/core/slide_painter.h"
#include "media/core/sound.h"

namespace varnel::media {

namespace {

// Part of the recipe of both videos and thumbnails, so a new value changes all their recipes even
// when the content stays the same.
const QString lookVersion = "slides 1";
constexpr int framesPerSecond = 25;
constexpr double leadInSeconds = 0.45; // The card arrives before the voice starts.
constexpr float musicGain = 0.2f;
constexpr double musicFadeSeconds = 1.5;
constexpr QSize thumbnailSize(480, 270);

// Empty for emoji, so that the list of drawings still has one entry per slide and film() can use
// the same index for both.
QByteArray drawingOf(const Plan& plan, const Slide& slide) {
    return slide.picture.endsWith(".svg") ? readFile(plan.projectFile(slide.picture))
                                          : QByteArray();
}

void addMusic(Sound& soundtrack, const Sound& loop) {
    Sound music{soundtrack.rate};
    // Each round appends the loop at the current end. An empty loop would never lengthen the
    // music, hence the second condition.
    while (music.seconds() < soundtrack.seconds() && loop.seconds() > 0)
        music.mix(loop, music.seconds());
    // Cuts the overshoot: a 10-second loop under a 25-second soundtrack has grown to 30 seconds
    // here.
    music.samples.resize(soundtrack.samples.size());
    for (size_t i = 0; i < music.samples.size(); ++i) {
        // The fade is linear over the last 1.5 seconds: with 0.75 seconds left the factor is 0.5,
        // and before the fade it is capped at 1.
        const double secondsLeft = double(music.samples.size() - i) / music.rate;
        music.samples[i] *= float(std::min(1.0, secondsLeft / musicFadeSeconds));
    }
    soundtrack.mix(music, 0, musicGain);
}

/// Writes the soundtrack and returns the time at which each slide ends.
std::vector<double> writeSoundtrack(const Video& video, const QString& file) {
    Sound soundtrack{32000};
    std::vector<double> ends;
    for (const Slide& slide : video.slides) {
        // The end of the soundtrack so far is where this slide starts. With a 2-second voice and a
        // pause of 0.9, the first slide speaks from 0.45 to 2.45 and ends at 3.35. Without
        // narration it lasts for its pause alone.
        if (slide.narration)
            soundtrack.mix(readSound(slide.narration.file), soundtrack.seconds() + leadInSeconds);
        soundtrack.extendTo(soundtrack.seconds() + slide.pauseSeconds);
        ends.push_back(soundtrack.seconds());
    }
    // Comes after the slides, because the music is cut and faded to the finished length.
    if (video.music)
        addMusic(soundtrack, readSound(video.music.file));
    writeSound(soundtrack, file);
    return ends;
}

// Options before an -i describe that input, so the raw format must precede "-i -", which is
// standard input. The two paths are added outside the split strings, so a space in a path does not
// break it apart.
QStringList encoderArguments(const QString& soundtrack, const QString& file) {
    const QString frames = QString("-f rawvideo -pix_fmt bgra -s %1x%2 -r %3 -i -")
                               .arg(videoSize.width())
                               .arg(videoSize.height())
                               .arg(framesPerSecond);
    // A key frame every second and no reordered frames keep seeking and stepping quick.
    const QString encoding =
        QString("-c:v libx264 -preset superfast -crf 25 -g %1 -bf 0 -threads 1 "
                "-sws_flags fast_bilinear -pix_fmt yuv420p -c:a aac -b:a 64k "
                "-movflags +faststart")
            .arg(framesPerSecond);
    return QStringList{"-v", "error", "-y"} << frames.split(' ') << "-i" << soundtrack
                                            << encoding.split(' ') << file;
}

void film(const Video& video, const QList<QByteArray>& drawings, const QString& file) {
    const QString soundtrack = file + ".wav";
    const std::vector<double> ends = writeSoundtrack(video, soundtrack);
    Tool encoder("ffmpeg", encoderArguments(soundtrack, file));
    int frame = 0;
    // Time comes from one frame count for the whole video, so rounding does not add up. A slide
    // ending at 3.35 gets frames 0 to 83, and the next starts at frame 84, which is 3.36.
    const auto now = [&frame] { return double(frame) / framesPerSecond; };
    for (size_t i = 0; i < video.slides.size(); ++i) {
        const SlidePainter painter(video.slides[i], drawings[i], video);
        for (const double start = now(); now() < ends[i]; ++frame) {
            const QImage image = painter.frame(now(), now() - start);
            // ffmpeg cuts this stream into frames by size alone, so an image must have exactly
            // videoSize, four bytes per pixel in BGRA order and no padding.
            encoder.feed({image.constBits(), image.sizeInBytes()});
        }
    }
    encoder.finish();
}

} // namespace

Media addVideo(Plan& plan, const QString& path, const Video& video) {
    if (video.slides.empty())
        throw Error(path + " has no slides");
    Job job{path, {lookVersion, video.accent.name(), QString::number(video.confetti)}, {}};
    QList<QByteArray> drawings;
    for (const Slide& slide : video.slides) {
        drawings << drawingOf(plan, slide);
        // The fingerprint stands beside the path because an edited drawing keeps its path.
        job.recipe << slide.heading << slide.picture << fingerprint(drawings.last())
                   << slide.caption << slide.narration.path << QString::number(slide.pauseSeconds);
        if (slide.narration)
            job.needs.push_back(slide.narration);
    }
    if (video.music)
        job.needs.push_back(video.music);
    // Captures copies, since the job runs after this function has returned and its references may
    // have ended.
    job.make = [=](const QString& file) { film(video, drawings, file); };
    return plan.add(std::move(job));
}

Media addThumbnail(Plan& plan, const QString& path, const Video& video) {
    // Must come before front(), which is undefined on an empty vector.
    if (video.slides.empty())
        throw Error(path + " has no slide to show");
    const Slide slide = video.slides.front();
    const QByteArray drawing = drawingOf(plan, slide);
    const auto draw = [=](const QString& file) {
        const QImage poster = SlidePainter(slide, drawing, video).poster();
        writePicture(poster.scaled(thumbnailSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation),
                     file);
    };
    return plan.add({path, {lookVersion, slide.picture, fingerprint(drawing)}, draw});
}

} // namespace varnel::media
