#pragma once

#include <QList>
#include <QRectF>
#include <QString>
#include <QTransform>

#include <optional>

namespace varnel {

/// A rig: bones, the parts of a skin that they carry, and named animations.
///
/// A rig file has one statement a line; "#" starts a comment. Lengths are pixels of the skin's
/// sheet. Bones have y pointing up and turn counter-clockwise, in degrees.
///
///     sheet WIDTH HEIGHT                                 the size of a skin
///     bone NAME PARENT X Y                               "-" for no parent; parents come first
///     part BONE LEFT TOP WIDTH HEIGHT PIVOT_X PIVOT_Y    an area of the sheet, back to front
///     animation NAME SECONDS
///     BONE x|y|angle VALUE...                            keys spread evenly over the animation
struct Skeleton {
    /// How far a bone is from its place at rest.
    struct Offset {
        double x = 0;
        double y = 0;
        double angle = 0;
    };
    /// One offset for each bone.
    using Pose = QList<Offset>;

    struct Bone {
        QString name;
        qsizetype parent; ///< -1 for none
        QPointF position;
    };

    struct Part {
        qsizetype bone;
        QRectF area;
        QPointF pivot; ///< the point of the sheet that lies on the bone
    };

    struct Curve {
        qsizetype bone;
        double Offset::*channel;
        QList<double> keys;

        /// The value at `progress` (0 to 1) of a smooth line through the keys.
        double at(double progress) const;
    };

    struct Animation {
        QString name;
        double seconds;
        QList<Curve> curves;

        /// Writes the channels that this animation has keys for and leaves the others.
        void applyTo(Pose& pose, double time) const;
    };

    QSizeF sheet;
    QList<Bone> bones;
    QList<Part> parts;
    QList<Animation> animations;

    /// Nothing, and the reason in `error`, when a line is not understood.
    static std::optional<Skeleton> parse(const QString& text, QString& error);

    const Animation* animation(const QString& name) const;
    Pose restPose() const { return Pose(bones.size()); }

    /// For each part, the map from the sheet to the figure's own pixels, both with y down.
    QList<QTransform> placeParts(const Pose& pose) const;
};

/// The pose `amount` (0 to 1) of the way between two others; bones turn the short way round.
Skeleton::Pose blend(const Skeleton::Pose& from, Skeleton::Pose to, double amount);

} // namespace varnel
