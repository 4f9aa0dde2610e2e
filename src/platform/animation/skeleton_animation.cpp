/*
 * Joins a SkeletonPlayer, which works out poses, to a SkeletonItem, which draws them. onCreate()
 * loads the rig, makes the item under the figure's node and gives it the skin; from then on each
 * late update advances the player and passes the new places to the item. Before onCreate() there
 * is no item, and a skin set by then is only remembered.
 */
#include "platform/animation/skeleton_animation.h"

#include "platform/animation/skeleton_item.h"
#include "platform/log.h"
#include "platform/scene/items.h"
#include "platform/scene/types.h"
#include "platform/storage/files.h"
#include "platform/time/clock.h"
#include "platform/ui/picture.h"

namespace varnel {

namespace {

/// Parts are turned and the figure may be enlarged, so the skin is rendered larger than shown.
constexpr double oversampling = 2;

// The first message stands unless parse() replaces it, so one warning serves both a missing and an
// unreadable file. Either way the rig is empty.
Skeleton loadRig(const QString& path) {
    QString error = "there is no such file";
    if (const auto text = resources::read("art/" + path + ".rig"))
        if (auto rig = Skeleton::parse(QString::fromUtf8(*text), error))
            return *std::move(rig);
    logWarning(QString("The rig \"%1\" cannot be used: %2").arg(path, error));
    return {};
}

} // namespace

SCENE_TYPE(SkeletonAnimation)

void SkeletonAnimation::setSkin(const QString& path) {
    skin_ = path;
    // With a drawing scale of 0.5 and a zoom of 3, the skin gets 2 * 0.5 * 3 = 3 rendered pixels
    // to one of the sheet.
    if (drawing_)
        item()->setSkin(path, oversampling * drawing_.scale().x() * Picture::zoomAt(*item()));
}

void SkeletonAnimation::play(int track, const QString& name, Repeat repeat,
                             std::function<void()> completed) {
    if (!player_.play(track, name, repeat, std::move(completed)))
        logWarning(QString("The rig \"%1\" has no animation \"%2\"").arg(rig, name));
}

void SkeletonAnimation::onCreate() {
    player_ = SkeletonPlayer(loadRig(rig));
    QQuickItem& holder = *(figure ? figure : node()).item();
    drawing_ = Node(new SkeletonItem(holder, player_.rig()));
    drawing_.setPosition({});
    // Must come before setSkin(), which reads this scale. With 50 pixels to a unit here and 100
    // sheet pixels to a unit, it is 0.5.
    drawing_.setScale(Vec2(1, 1) * pixelsPerUnitAt(holder) / pixelsPerUnit);
    setSkin(skin_);
    if (!startWith.isEmpty())
        play(0, startWith, Repeat::loop);
}

void SkeletonAnimation::onLateUpdate() {
    // While game time stands still the pose cannot change, so the item is not redrawn.
    if (!drawing_ || gameClock().deltaTime() == 0)
        return;
    player_.advance(gameClock().deltaTime());
    item()->setPlaces(player_.rig().placeParts(player_.pose()));
}

SkeletonItem* SkeletonAnimation::item() const {
    // The cast holds because onCreate() puts nothing but a SkeletonItem in `drawing_`.
    return static_cast<SkeletonItem*>(drawing_.item());
}

} // namespace varnel
