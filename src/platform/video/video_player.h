#pragma once

#include "platform/scene/fields.h"
#include "platform/ui/widgets.h"

namespace varnel {

class VideoDecoder;

/// Plays a video, with its sound, on a Picture. Disabling it closes the video.
///
///     Picture { id: screen; fit: Picture.Contain }
///     VideoPlayer { screen: screen }
///
/// On a real device the video keeps its own time, so that picture and sound stay together. Under
/// the driver it follows the unscaled game clock.
class VideoPlayer : public Component {
    Q_OBJECT

public:
    SCENE_NODE(Image, screen)

    VideoPlayer();
    ~VideoPlayer() override;

    /// An HTTPS address, fetched through the app's own client, or the path of a built-in video.
    const QString& url() const { return url_; }
    /// Closes the earlier video.
    void setUrl(const QString& url);

    /// Gets the video ready and shows its first frame; ends in prepared() or failed().
    void prepare();
    /// Prepares first if need be. After the end it starts again from the beginning.
    void play();
    void pause();
    void close();

    bool isPrepared() const { return state_ > State::Preparing; }
    bool isPlaying() const { return state_ == State::Playing; }
    bool isPaused() const { return state_ == State::Paused; }
    /// It has played to its end, has failed, or was never opened.
    bool isOver() const { return state_ == State::Ended || state_ == State::Closed; }

    int frameCount() const;
    int frame() const { return static_cast<int>(frame_); }
    /// Keeps within the video.
    void setFrame(int frame);

    /// For a hand-stepped clock, which must not outrun the decoders.
    static void awaitOpening();
    static void awaitPictures();

signals:
    void prepared();
    void failed(const QString& reason);

protected:
    void onUpdate() override;
    void onDisable() override { close(); }

private:
    enum class State { Closed, Preparing, Paused, Playing, Ended };

    Routine open();
    void enter(State state);
    void advance();
    void showNewPicture();
    void fail(const QString& reason);

    QString url_;
    std::unique_ptr<VideoDecoder> decoder_;
    RoutineHandle opening_;
    State state_ = State::Closed;
    bool playsWhenPrepared_ = false;
    double frame_ = 0;
};

} // namespace varnel
