#include "menu/video/barra.h"

#include "platform/device/device.h"
#include "platform/ui/input.h"

namespace varnel {
namespace {
constexpr double barsPerScreenWidth = 1.8;
}

SCENE_TYPE(barra)

void barra::PausaPlay() {
    videoPlayer->isPlaying() ? videoPlayer->pause() : videoPlayer->play();
}

void barra::Avanca(int quanto) {
    Quanto = quanto;
    // Closing the player also releases a held button, which must not open the video again.
    if (videoPlayer->isPrepared())
        quanto == 0 ? videoPlayer->play() : videoPlayer->pause();
}

void barra::InicioToqueBarra() {
    barrando = true;
    followPointer(); // A quick tap may be over before the next frame.
}

void barra::followPointer() {
    const double length = device::screenSize().width() / barsPerScreenWidth;
    const double along = pointer::position().x() - node().worldPosition().x();
    videoPlayer->setFrame(static_cast<int>(std::rint(videoPlayer->frameCount() / length * along)));
}

void barra::onEnable() {
    Quanto = 0;
    barrando = false;
}

void barra::onUpdate() {
    if (barrando) {
        followPointer();
    } else {
        PlayPausaTxt.setText(videoPlayer->isPlaying() ? "||" : "Play");
        if (!videoPlayer->isPlaying() && Quanto != 0)
            videoPlayer->setFrame(videoPlayer->frame() + Quanto);
    }
    const double frames = std::max(1, videoPlayer->frameCount());
    node().setScale({videoPlayer->frame() / frames, 1});
}

} // namespace varnel
