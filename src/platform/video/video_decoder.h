#pragma once

#include <QBuffer>
#include <QImage>
#include <QTimer>

#include <memory>
#include <optional>

class QAudioOutput;
class QMediaPlayer;
class QVideoFrame;
class QVideoSink;

namespace varnel {

/// Turns the bytes of a video file into numbered pictures and sound. It works in the background
/// and in real time; its owner asks for news once a frame.
class VideoDecoder : public QObject {
public:
    explicit VideoDecoder(const QByteArray& file);
    ~VideoDecoder() override;

    /// It has neither made its first picture nor failed yet.
    bool isOpening() const { return !hasPicture_ && error_.isEmpty(); }
    /// The picture that was asked for is still on its way.
    bool isSeeking() const { return awaited_.has_value(); }
    bool hasEnded() const { return hasEnded_; }
    const QString& error() const { return error_; }

    double frameRate() const { return frameRate_; }
    int frameCount() const { return frameCount_; }
    /// The frame asked for last or, while running, the one reached.
    int frame() const { return frame_; }

    void seek(int frame);
    /// While it runs it goes on by itself, with sound.
    void setRunning(bool running);
    /// The newest picture, or a null one when there is none since the last call.
    QImage takePicture() { return std::exchange(picture_, {}); }

private:
    void open();
    void request();
    void receive(const QVideoFrame& frame);
    void reachEnd();
    bool isNearEnd(int frame) const;
    void runDry();
    void fail(const QString& reason);
    void setAudible(bool audible);

    QBuffer file_;
    std::unique_ptr<QVideoSink> sink_;
    std::unique_ptr<QAudioOutput> speaker_;
    std::unique_ptr<QMediaPlayer> player_;
    QTimer stalled_;

    QImage picture_;
    QString error_;
    double frameRate_ = 0;
    int frameCount_ = 0;
    int frame_ = 0;
    std::optional<int> awaited_;
    int retries_ = 0;
    bool isRunning_ = false;
    bool hasPicture_ = false;
    bool hasEnded_ = false;
};

} // namespace varnel
