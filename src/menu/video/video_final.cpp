/*
 * Plays the final video of the book chosen in the preferences and later shows the button that
 * leaves the screen.
 */
#include "menu/video/video_final.h"

#include "app/service/addresses.h"

namespace varnel {
namespace {
constexpr double secondsBeforeOk = 15;
}

SCENE_TYPE(VideoFinal)

Routine VideoFinal::play() {
    URLVideo = addresses::portal() +
               QString("adventure/modulo%1/FinalCompleto.mp4").arg(prefs::getInt("livroEscolhido"));
    videoPlayer->setUrl(URLVideo);
    videoPlayer->play();
    // Counts time alone, so the button appears even when the video does not start.
    co_await seconds(secondsBeforeOk);
    btOK.show();
}

} // namespace varnel
