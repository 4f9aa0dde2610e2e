#include "worlds/map/map_screen.h"

#include "platform/audio/audio_source.h"
#include "platform/physics/collider.h"
#include "shared/sound_switch.h"
#include "worlds/map/library.h"
#include "worlds/map/movimentacao.h"

namespace varnel {
namespace {

constexpr double musicDelaySeconds = 0.25;
constexpr double doubleTapSeconds = 0.5;

/// The first reward that the child has won but left without collecting, or 0.
int uncollectedReward(const children::AlbumNames& album) {
    for (const children::ActivityId& activity : children::activitiesOf(album.book))
        if (children::isPassed(children::bestScore(activity)) &&
            !children::isEarned(album, activity.number))
            return activity.number;
    return 0;
}

} // namespace

SCENE_TYPE(MapScreen)

int MapScreen::book() {
    return children::chosenBook();
}

void MapScreen::onStart() {
    if (soundSwitch::isOn())
        start(playMusic());
}

/// The clip is long, and reading it should not hold up the first sight of the map.
Routine MapScreen::playMusic() {
    co_await seconds(musicDelaySeconds);
    music->play(AudioClip::load("Sons/Musica/map"));
}

void MapScreen::onUpdate() {
    const bool isCovered = scenes::count() > 1;
    if (std::exchange(wasCovered_, isCovered) && !isCovered) {
        characterCollider->setEnabled(true);
        start(guardAgainstDoubleTap());
        emit uncovered();
    }
}

Routine MapScreen::guardAgainstDoubleTap() {
    doubleTapGuard.show();
    co_await seconds(doubleTapSeconds);
    doubleTapGuard.hide();
}

void MapScreen::openAlbum() {
    const children::AlbumNames* album = children::albumOf(book());
    if (!album)
        return;
    movimentacao::ParaCaminhada = true;
    // The key is shared by all who use this device: what it holds may be another child's.
    prefs::setInt(album->newRewardKey, uncollectedReward(*album));
    children::openScene(album->scene);
}

} // namespace varnel
