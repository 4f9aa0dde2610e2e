/*
 * Runs the embedded player: `Toca` prepares the chosen video, the prepared signal brings
 * `TocaAgora`, and `watchStart` waits for playback to begin or gives up. A timeout and a player
 * error end alike, with the player hidden and the error shown.
 */
#include "menu/video/controle_menu_video.h"

#include "menu/video/lesson_list.h"

namespace varnel {
namespace {

constexpr double firstLookSeconds = 0.1;
constexpr int patienceSeconds = 20;
// Beyond `patienceSeconds`, so it ends the watch's loop without equalling its timeout count.
constexpr int afterError = 100;

} // namespace

void ControleMenuVideo::Toca() {
    Load.show();
    VideoP->node().show();
    VideoP->setUrl(Estaticos::addressOf(Estaticos::video + ".mp4"));
    VideoP->prepare();
}

void ControleMenuVideo::TocaAgora() {
    Load.show();
    VideoP->play();
    // Two watches would both count in `cc`, so the earlier one ends first.
    startWatch_.stop();
    startWatch_ = start(watchStart());
}

Routine ControleMenuVideo::watchStart() {
    TelaErro.hide();
    co_await seconds(firstLookSeconds);
    for (cc = 0; !VideoP->isPlaying() && cc < patienceSeconds; ++cc)
        co_await seconds(1);
    Load.hide();
    if (cc == patienceSeconds) {
        FechaVideo();
        TelaErro.show();
    }
}

void ControleMenuVideo::VideoP_errorReceived() {
    cc = afterError;
    FechaVideo();
    TelaErro.show();
}

void ControleMenuVideo::FechaVideo() {
    startWatch_.stop();
    Load.hide();
    VideoP->node().hide();
}

} // namespace varnel
