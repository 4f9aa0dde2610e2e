#pragma once

#include "platform/animation/skeleton_player.h"
#include "platform/scene/fields.h"

namespace varnel {

class SkeletonItem;

/// A rigged figure, drawn in a skin and moved by named animations on game time.
///
///     SkeletonAnimation { rig: "adventure/character"; skin: "..."; startWith: "idle" }
class SkeletonAnimation : public Component {
    Q_OBJECT
    /// A drawing in art/, laid out as the rig's sheet. With none, nothing is drawn.
    Q_PROPERTY(QString skin READ skin WRITE setSkin)

public:
    using Repeat = SkeletonPlayer::Repeat;

    /// A path under art/ without ".rig".
    SCENE_VALUE(QString, rig, {})
    /// Loops on track 0 until something else is played.
    SCENE_VALUE(QString, startWith, {})
    /// The node at whose pivot the figure stands; the component's own unless the scene sets one.
    SCENE_NODE(Node, figure)
    /// How many pixels of the sheet make a world unit.
    SCENE_VALUE(double, pixelsPerUnit, 100)

    QString skin() const { return skin_; }
    void setSkin(const QString& path);

    /// See SkeletonPlayer. An animation that the rig lacks is logged.
    void play(int track, const QString& name, Repeat repeat, std::function<void()> completed = {});
    QString playing(int track) const { return player_.playing(track); }

protected:
    void onCreate() override;
    void onLateUpdate() override;

private:
    SkeletonItem* item() const;

    SkeletonPlayer player_;
    QString skin_;
    Node drawing_;
};

} // namespace varnel
