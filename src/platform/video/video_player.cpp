/*
 * Steers a decoder from the scene's per-frame update. prepare() starts a routine that fetches the
 * file's bytes and gives them to a new decoder; onUpdate() then waits until that decoder has a
 * picture or an error and moves the state on. decoder_ is null while the player is closed or the
 * file is still being fetched. Whether the decoder runs by itself or is stepped by seeking hangs
 * on keepsItsOwnTime().
 */
#include "platform/video/video_player.h"

#include "platform/log.h"
#include "platform/net/http.h"
#include "platform/scene/types.h"
#include "platform/settings.h"
#include "platform/storage/files.h"
#include "platform/time/clock.h"
#include "platform/video/video_decoder.h"

#include <QCoreApplication>
#include <QFile>

namespace varnel {
namespace {

Task<HttpReply> fetch(QString url) {
    if (url.contains("://"))
        co_return co_await http::download(url);
    co_await nextFrame(); // So that the outcome is never told from inside prepare().
    QFile file(resources::mediaFile(url));
    co_return file.open(QFile::ReadOnly) ? HttpReply::withStatus(200, file.readAll())
                                         : HttpReply::withStatus(404);
}

bool keepsItsOwnTime() {
    return settings().usesRealDevices;
}

/// The decoder gives up by itself, so this always ends.
void awaitWhile(const VideoDecoder* decoder, bool (VideoDecoder::*isBusy)() const) {
    while (decoder && (decoder->*isBusy)())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

// Players enter the list on construction and leave it on destruction, so the raw pointers stay
// valid for the static await functions.
QList<VideoPlayer*> everyPlayer;

} // namespace

SCENE_TYPE(VideoPlayer)

VideoPlayer::VideoPlayer() {
    everyPlayer.append(this);
}

VideoPlayer::~VideoPlayer() {
    everyPlayer.removeOne(this);
}

void VideoPlayer::setUrl(const QString& url) {
    close();
    url_ = url;
}

void VideoPlayer::prepare() {
    if (state_ != State::Closed)
        return;
    state_ = State::Preparing;
    opening_ = start(open());
}

Routine VideoPlayer::open() {
    const HttpReply file = co_await fetch(url_);
    if (file.ok())
        decoder_ = std::make_unique<VideoDecoder>(file.body);
    else
        fail(file.error);
}

void VideoPlayer::play() {
    if (state_ == State::Ended)
        setFrame(0);
    if (isPrepared())
        return enter(State::Playing);
    // Remembered until onUpdate() finds the decoder open; a pause() in the meantime takes the wish
    // back.
    playsWhenPrepared_ = true;
    prepare();
}

void VideoPlayer::pause() {
    playsWhenPrepared_ = false;
    if (isPlaying())
        enter(State::Paused);
}

void VideoPlayer::close() {
    // Without this, a fetch still under way could put a decoder into a player that is already
    // closed.
    opening_.stop();
    decoder_.reset();
    state_ = State::Closed;
    playsWhenPrepared_ = false;
    frame_ = 0;
    if (screen)
        screen.setPixels({});
}

int VideoPlayer::frameCount() const {
    return isPrepared() ? decoder_->frameCount() : 0;
}

void VideoPlayer::setFrame(int frame) {
    if (!isPrepared())
        return;
    frame_ = std::clamp(frame, 0, frameCount() - 1);
    decoder_->seek(this->frame());
    // With 300 frames, a request for 500 shows frame 299 and leaves an ended video ended; one for
    // 100 leaves it paused there.
    if (state_ == State::Ended && frame < frameCount() - 1)
        state_ = State::Paused;
}

void VideoPlayer::enter(State state) {
    state_ = state;
    decoder_->setRunning(isPlaying() && keepsItsOwnTime());
}

void VideoPlayer::onUpdate() {
    if (!decoder_ || decoder_->isOpening())
        return;
    // The text is copied because fail() destroys the decoder that owns it.
    if (const QString error = decoder_->error(); !error.isEmpty())
        return fail(error);
    // The picture goes out before prepared() is emitted, so receivers find the first frame already
    // on the screen.
    showNewPicture();
    if (isPlaying()) {
        advance();
    } else if (state_ == State::Preparing) {
        enter(playsWhenPrepared_ ? State::Playing : State::Paused);
        emit prepared();
    }
}

void VideoPlayer::advance() {
    const double lastFrame = frameCount() - 1;
    if (keepsItsOwnTime()) {
        frame_ = decoder_->frame();
    } else {
        // frame_ keeps the fraction between updates: if frameSeconds is 0.02, a video of 25 frames
        // a second gains 0.5 each time, so frame() moves on at every second update.
        frame_ = std::min(frame_ + frameSeconds * decoder_->frameRate(), lastFrame);
        decoder_->seek(frame());
    }
    // The exact comparison holds because std::min() returns lastFrame itself once the sum reaches
    // it.
    if (keepsItsOwnTime() ? decoder_->hasEnded() : frame_ == lastFrame)
        enter(State::Ended);
}

void VideoPlayer::showNewPicture() {
    if (const QImage picture = decoder_->takePicture(); !picture.isNull())
        screen.setPixels(picture);
}

void VideoPlayer::fail(const QString& reason) {
    logWarning("Cannot play the video " + url_ + ": " + reason);
    close();
    emit failed(reason);
}

void VideoPlayer::awaitOpening() {
    for (const VideoPlayer* player : std::as_const(everyPlayer))
        awaitWhile(player->decoder_.get(), &VideoDecoder::isOpening);
}

void VideoPlayer::awaitPictures() {
    for (VideoPlayer* player : std::as_const(everyPlayer)) {
        awaitWhile(player->decoder_.get(), &VideoDecoder::isSeeking);
        if (player->decoder_)
            player->showNewPicture();
    }
}

} // namespace varnel
