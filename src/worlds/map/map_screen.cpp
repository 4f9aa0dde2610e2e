#include "worlds/map/map_screen.h"

#include "platform/audio/audio_source.h"
#include "platform/physics/collider.h"
#include "platform/storage/files.h"
#include "shared/sound_switch.h"
#include "worlds/map/library.h"
#include "worlds/map/movimentacao.h"

namespace varnel {
namespace {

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

QVariantList MapScreen::scenery() {
    QVariantList pictures;
    for (const QByteArray& line :
         resources::read("content/map/scenery.tsv").value_or("").split('\n'))
        if (const QByteArrayList fields = line.split('\t'); fields.size() == 3)
            pictures << QVariantMap{{"source", "map/" + QString(fields[0])},
                                    {"position", Vec2(fields[1].toDouble(), fields[2].toDouble())}};
    return pictures;
}

void MapScreen::onStart() {
    if (soundSwitch::isOn())
        music->play();
}

void MapScreen::onUpdate() {
    const bool isCovered = scenes::count() > 1;
    if (std::exchange(wasCovered_, isCovered) && !isCovered) {
        characterCollider->setEnabled(true);
        emit uncovered();
    }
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
