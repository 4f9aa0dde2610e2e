#pragma once

#include "platform/scene/fields.h"

#include <QColor>

namespace varnel {

/// Draws a line through world positions, behind its node's other children.
class LineDrawer : public Component {
    Q_OBJECT

public:
    SCENE_VALUE(QColor, color, Qt::white)
    /// World units. The width changes evenly from point to point.
    SCENE_VALUE(double, startWidth, 0.1)
    SCENE_VALUE(double, endWidth, 0.1)

    const QList<Vec2>& points() const { return points_; }
    void setPoints(QList<Vec2> points);

private:
    QList<Vec2> points_;
    Node drawing_;
};

} // namespace varnel
