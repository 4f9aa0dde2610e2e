/*
 * Runs a movie as a routine that looks once a frame whether the video is over or a tap ends it.
 */
#include "platform/video/movie.h"

#include "platform/scene/scenes.h"
#include "platform/time/clock.h"
#include "platform/ui/input.h"
#include "platform/video/video_player.h"

#include <QScopeGuard>

namespace varnel {
namespace {

/// A tap this early was meant for the game that the movie has just covered.
constexpr double unskippableSeconds = 1;

} // namespace

Routine playMovie(QString path) {
    const Node movie = instantiate("Movie");
    // Runs at every exit, even if the routine is destroyed while it waits.
    const auto removal = qScopeGuard([&movie] {
        if (movie)
            movie.destroy();
    });
    const QPointer player = movie.component<VideoPlayer>();
    if (!player)
        co_return;
    player->setUrl(path);
    player->play();

    const double skippableAt = gameClock().unscaledTime() + unskippableSeconds;
    for (bool isPressed = false; player && !player->isOver();) {
        // The press is remembered across frames, as the movie ends only once the pointer is up
        // again.
        isPressed |= pointer::wentDown() && gameClock().unscaledTime() >= skippableAt;
        if (isPressed && !pointer::isDown())
            break;
        co_await nextFrame();
    }
}

} // namespace varnel
