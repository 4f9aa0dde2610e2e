#pragma once

#include "platform/ui/graphic.h"

namespace varnel {

/// A thick line through points that are measured from the lower left corner of its node. A texture
/// with rounded or pointed ends gives it caps.
class UILineRenderer : public Graphic {
    Q_OBJECT
    Q_PROPERTY(QString texture MEMBER m_Texture NOTIFY changed)
    /// The mesh's texture coordinates do not depend on it.
    Q_PROPERTY(QRectF uvRect MEMBER m_UVRect NOTIFY changed)
    Q_PROPERTY(double lineThickness MEMBER LineThickness NOTIFY changed)
    Q_PROPERTY(bool useMargins MEMBER UseMargins NOTIFY changed)
    Q_PROPERTY(QPointF margin MEMBER Margin NOTIFY changed)
    Q_PROPERTY(QVariantList points READ pointList WRITE setPointList NOTIFY changed)
    /// The points are fractions of the node's width and height.
    Q_PROPERTY(bool relativeSize MEMBER relativeSize NOTIFY changed)

public:
    QString mainTexture() const override { return m_Texture; }
    Mesh buildMesh(const QRectF& area) override;

    // Code that changes one of these emits changed().
    QString m_Texture;
    QRectF m_UVRect{0, 0, 1, 1};
    double LineThickness = 2;
    bool UseMargins = false;
    Vec2 Margin;
    QList<Vec2> Points;
    bool relativeSize = false;

protected:
    explicit UILineRenderer(double capLength) : capLength_(capLength) {}

private:
    QVariantList pointList() const { return {Points.begin(), Points.end()}; }
    void setPointList(const QVariantList& points);

    double capLength_;
};

/// Long caps. With fewer than two points it draws nothing.
class UILineRenderer_52_5 : public UILineRenderer {
    Q_OBJECT

public:
    UILineRenderer_52_5() : UILineRenderer(24) {}
};

/// Short caps. With fewer than two points it takes (0, 0) and (1, 1).
class UILineRenderer_Personal : public UILineRenderer {
    Q_OBJECT

public:
    UILineRenderer_Personal() : UILineRenderer(1) {}

    Mesh buildMesh(const QRectF& area) override;
};

} // namespace varnel
