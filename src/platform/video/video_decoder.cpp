#include "platform/video/video_decoder.h"

#include "platform/settings.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QMediaDevices>
#include <QMediaMetaData>
#include <QMediaPlayer>
#include <QVideoFrame>
#include <QVideoSink>

namespace varnel {
namespace {

using namespace std::chrono_literals;

constexpr auto picturePatience = 5s;
/// A file's sound may outlast its pictures by this much; a longer gap means the file is cut short.
constexpr double endToleranceSeconds = 2;
/// With an uneven frame rate, the picture after a seek may lie a little beyond the wanted one.
constexpr int seekToleranceFrames = 3;
constexpr int mostRetries = 3;

/// Qt's own conversion looks for a graphics processor first, and is slow without one.
QImage toImage(QVideoFrame frame) {
    if (frame.pixelFormat() != QVideoFrameFormat::Format_YUV420P ||
        !frame.map(QVideoFrame::ReadOnly))
        return frame.toImage();

    struct Weights { // In 256ths
        int redV, greenU, greenV, blueU;
    };
    const bool isBt709 = frame.surfaceFormat().colorSpace() == QVideoFrameFormat::ColorSpace_BT709;
    const Weights weight = isBt709 ? Weights{459, -55, -136, 541} : Weights{409, -100, -208, 516};
    const auto channel = [](int value) { return std::clamp(value >> 8, 0, 255); };

    QImage image(frame.size(), QImage::Format_RGB32);
    for (int row = 0, width = image.width(); row < image.height(); ++row) {
        const uchar* ys = frame.bits(0) + row * frame.bytesPerLine(0);
        const uchar* us = frame.bits(1) + row / 2 * frame.bytesPerLine(1);
        const uchar* vs = frame.bits(2) + row / 2 * frame.bytesPerLine(2);
        auto* pixels = reinterpret_cast<QRgb*>(image.scanLine(row));
        for (int x = 0; x < width; ++x) {
            const int y = 298 * (ys[x] - 16) + 128, u = us[x / 2] - 128, v = vs[x / 2] - 128;
            pixels[x] = qRgb(channel(y + weight.redV * v),
                             channel(y + weight.greenU * u + weight.greenV * v),
                             channel(y + weight.blueU * u));
        }
    }
    frame.unmap();
    return image;
}

} // namespace

VideoDecoder::VideoDecoder(const QByteArray& file)
    : sink_(std::make_unique<QVideoSink>()), player_(std::make_unique<QMediaPlayer>()) {
    // The player crashes when it is given an output on a machine that has none.
    if (settings().usesRealDevices && !QMediaDevices::defaultAudioOutput().isNull()) {
        speaker_ = std::make_unique<QAudioOutput>();
        player_->setAudioOutput(speaker_.get());
    }
    player_->setVideoSink(sink_.get());
    connect(sink_.get(), &QVideoSink::videoFrameChanged, this, &VideoDecoder::receive,
            Qt::QueuedConnection);
    connect(player_.get(), &QMediaPlayer::errorOccurred, this,
            [this](QMediaPlayer::Error, const QString& reason) { fail(reason); });
    connect(
        player_.get(), &QMediaPlayer::mediaStatusChanged, this,
        [this](QMediaPlayer::MediaStatus status) {
            if (status == QMediaPlayer::LoadedMedia && frameCount_ == 0)
                open();
            else if (status == QMediaPlayer::EndOfMedia && player_->mediaStatus() == status)
                reachEnd();
        },
        Qt::QueuedConnection);
    stalled_.setSingleShot(true);
    stalled_.callOnTimeout(this, &VideoDecoder::runDry);
    stalled_.start(picturePatience);

    file_.setData(file);
    file_.open(QIODevice::ReadOnly);
    player_->setSourceDevice(&file_);
}

VideoDecoder::~VideoDecoder() {
    player_->disconnect(this);
}

void VideoDecoder::open() {
    if (!error_.isEmpty())
        return;
    frameRate_ = player_->videoTracks().value(0).value(QMediaMetaData::VideoFrameRate).toDouble();
    frameCount_ = static_cast<int>(std::lround(player_->duration() * frameRate_ / 1000));
    frameCount_ > 0 ? request() : fail("The file holds no pictures");
}

void VideoDecoder::seek(int frame) {
    if (std::exchange(frame_, frame) == frame)
        return;
    retries_ = 0;
    if (!isSeeking())
        request();
}

void VideoDecoder::setRunning(bool running) {
    if (std::exchange(isRunning_, running) == running || isSeeking())
        return;
    if (running)
        return request();
    stalled_.stop();
    player_->pause();
}

/// A paused player that has once read to the end of the file no longer answers a seek with a
/// picture, so every seek plays, silently, until its picture is there.
void VideoDecoder::request() {
    if (!error_.isEmpty())
        return;
    awaited_ = frame_;
    hasEnded_ = false;
    stalled_.start(picturePatience);
    setAudible(false);
    player_->pause();
    player_->setPosition(static_cast<qint64>(frame_ * 1000 / frameRate_));
    player_->play();
}

void VideoDecoder::receive(const QVideoFrame& frame) {
    if (!frame.isValid())
        return;
    const int number = static_cast<int>(std::lround(frame.startTime() * frameRate_ / 1e6));
    const bool isWanted =
        isSeeking() ? number >= *awaited_ && number <= *awaited_ + seekToleranceFrames : isRunning_;
    if (!isWanted)
        return;
    picture_ = toImage(frame);
    hasPicture_ = true;
    stalled_.start(picturePatience);

    if (!isSeeking()) {
        frame_ = std::min(number, frameCount_ - 1);
        setAudible(true);
    } else if (std::exchange(awaited_, std::nullopt) != frame_) {
        request();
    } else if (!isRunning_) {
        stalled_.stop();
        player_->pause();
    }
}

/// The player may report the end late, after it has been sent back, and stops all the same.
void VideoDecoder::reachEnd() {
    const bool isUnexpected = isSeeking() || (isRunning_ && !isNearEnd(frame_));
    isUnexpected&& retries_++ < mostRetries ? request() : runDry();
}

bool VideoDecoder::isNearEnd(int frame) const {
    return frameCount_ - frame <= endToleranceSeconds * frameRate_;
}

/// No more pictures come.
void VideoDecoder::runDry() {
    if (!isOpening() && !isSeeking() && !isRunning_)
        return;
    const int reached = awaited_.value_or(frame_);
    if (isOpening() || !isNearEnd(reached))
        return fail("The file is damaged or cut short");
    stalled_.stop();
    awaited_.reset();
    hasEnded_ = true;
    if (reached != frame_)
        request();
}

void VideoDecoder::fail(const QString& reason) {
    error_ = reason.isEmpty() ? "The file cannot be played" : reason;
    awaited_.reset();
    stalled_.stop();
}

void VideoDecoder::setAudible(bool audible) {
    if (speaker_)
        speaker_->setMuted(!audible);
}

} // namespace varnel
