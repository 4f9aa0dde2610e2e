#pragma once

#include "platform/platform.h"

#include <QRectF>

#include <optional>

namespace varnel {

/// The open map as the child's taps meet it, read from its colliders. Everything is in the map's
/// axes, with y up; a box's top() is its lowest y.
class MapLayout {
public:
    /// Something that stops a walk, ends it or takes a tap of its own.
    struct Thing {
        QString name;
        QRectF box;
    };

    /// A place that a child walks to: an arrow, by the border that it leads over, the podium at
    /// the end, or something that takes a tap of its own, come up to by tapping the ground at it.
    struct Goal {
        QString name;
        /// An arrow, or the podium: the tap on it walks the child there.
        bool isWayOn = false;
        int screen = 0;
        /// Where the driver taps it.
        Vec2 tapPoint;
        /// What the feet must touch.
        QRectF box;
        /// A tap on it carries the child across rather than walking it.
        bool isRide = false;
    };

    /// How a straight walk ends: on reaching its goal, or at the first thing it touches before.
    struct Walk {
        bool arrived = false;
        QString stoppedBy;
        Vec2 end;
    };

    /// Reads the map of the current scene.
    static MapLayout ofOpenMap();

    int screenCount() const { return int(mapPositions_.size()); }
    /// What a screen shows of the map in the current window.
    QRectF view(int screen) const;
    /// The first screen that shows the whole box, or -1.
    int screenShowing(const QRectF& box) const;
    /// The canvas pixels, from the upper left corner, at which a point of a screen is shown.
    QPointF onCanvas(int screen, Vec2 point) const;

    /// Where the character stands on arriving at the screen, from either side or from a ride.
    QList<Vec2> arrivals(int screen) const;
    /// The pieces of ground of a screen that hold an arrival, as the spots where the child can
    /// stand: a spot every map unit where the feet touch nothing, and the arrivals. A straight step
    /// between two neighbouring spots of a piece touches nothing.
    QList<QList<Vec2>> grounds(int screen) const;
    /// The goal lies at the edge of the piece of ground: a straight step from a spot of it
    /// reaches the goal.
    bool borders(const QList<Vec2>& ground, const Goal& goal) const;

    const QList<Goal>& goals() const { return goals_; }
    /// The signs of the markers, the props and the ferry: each acts on a tap of its own.
    const QList<Thing>& tapTakers() const { return tapTakers_; }

    /// The character walking straight from `from` until its feet touch `goal`, if there is one.
    Walk walk(Vec2 from, Vec2 to, const QRectF& goal) const;
    /// Those of tapTakers() that a tap at the point reaches.
    QStringList takersAt(Vec2 point) const;

private:
    /// The positions at which the feet come within `skin` of the box.
    QRectF touching(const QRectF& box, double skin) const;
    bool isClearAt(Vec2 point) const;
    std::optional<double> firstTouch(Vec2 from, Vec2 to, const QRectF& box, double skin) const;

    QList<Vec2> mapPositions_;
    QList<Vec2> arrivals_;
    Vec2 cameraPosition_;
    QSizeF viewSize_;
    double pixelsPerUnit_ = 1;
    /// The character's feet, from its position.
    QRectF feet_;
    double frameStep_ = 0;

    QList<Thing> stoppers_;
    QList<Thing> tapTakers_;
    QList<Goal> goals_;
};

} // namespace varnel
