#pragma once

#include "platform/scene/fields.h"

#include <QColor>
#include <QRectF>

#include <array>

namespace varnel {

struct MeshVertex {
    Vec2 position; ///< From the node's pivot.
    Vec2 uv;       ///< (0, 0) is the texture's lower left corner and (1, 1) its upper right.
};

/// Two triangles: the corners 0, 1, 2 and 2, 3, 0.
using MeshQuad = std::array<MeshVertex, 4>;
using Mesh = QList<MeshQuad>;

/// Draws a textured mesh in its node, and builds it again when the node or a field changes.
class Graphic : public Component {
    Q_OBJECT
    /// Multiplies the texture.
    Q_PROPERTY(QColor color MEMBER color_ NOTIFY changed)

public:
    /// A drawing under art/; empty for plain white.
    virtual QString mainTexture() const { return {}; }
    /// `area` is the node's rectangle, measured from its pivot with y up.
    virtual Mesh buildMesh(const QRectF& area) = 0;

signals:
    /// Asks for the mesh to be built and drawn again.
    void changed();

protected:
    void onCreate() override;
    void onEnable() override { drawing_.show(); }
    void onLateUpdate() override;
    void onDisable() override { drawing_.hide(); }

private:
    void draw(Mesh quads);

    QColor color_ = Qt::white;
    Node drawing_;
    std::optional<QRectF> drawnFor_;
};

} // namespace varnel
