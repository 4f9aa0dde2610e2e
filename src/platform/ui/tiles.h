#pragma once

#include <QQuickItem>

namespace varnel {

/// Fills its area with copies of a drawing from art/.
///
///     Tiles { source: "adventure/meadow/soil"; tileScale: 0.6; shift: Qt.point(scrolled, 0) }
class Tiles : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(QString source MEMBER source_ NOTIFY changed)
    /// The size of a copy over the size the drawing declares.
    Q_PROPERTY(double tileScale MEMBER tileScale_ NOTIFY changed)
    /// The point of the endless pattern that lies at the item's top left corner, in pixels.
    Q_PROPERTY(QPointF shift MEMBER shift_ NOTIFY changed)

public:
    Tiles();

signals:
    void changed();

protected:
    void geometryChange(const QRectF& now, const QRectF& before) override;
    QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*) override;

private:
    QString source_;
    double tileScale_ = 1;
    QPointF shift_;
};

} // namespace varnel
