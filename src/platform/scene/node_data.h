#pragma once

#include "platform/vec2.h"

#include <QPointer>
#include <QQuickItem>

#include <optional>

namespace varnel {

/// What a node has beyond a plain item. Scenes set it as the attached properties `Node.*`.
/// It is also the item's transform, since Qt's own scale is the same for both axes.
class NodeData : public QQuickTransform {
    Q_OBJECT
    QML_ATTACHED(NodeData)
    Q_PROPERTY(QString tag MEMBER tag)
    Q_PROPERTY(QString layer MEMBER layer)
    Q_PROPERTY(bool active READ isActiveSelf WRITE setActive)
    Q_PROPERTY(QPointF position READ position WRITE setPosition)
    Q_PROPERTY(QPointF pivot READ pivot WRITE setPivot)
    Q_PROPERTY(QPointF scale READ scale WRITE setScale)
    Q_PROPERTY(double rotation READ rotation WRITE setRotation)
    Q_PROPERTY(QQuickItem* scene READ scene CONSTANT)

public:
    explicit NodeData(QQuickItem& item);
    static NodeData* qmlAttachedProperties(QObject* item);
    static NodeData& of(QQuickItem& item);

    QString tag;
    QString layer;

    bool isActiveSelf() const;
    void setActive(bool active);
    Vec2 position() const;
    void setPosition(Vec2 position);
    Vec2 pivot() const { return pivot_; }
    void setPivot(Vec2 pivot);
    Vec2 scale() const { return scale_; }
    void setScale(Vec2 scale);
    double rotation() const { return degrees_; }
    void setRotation(double degrees);
    /// The nearest Scene at or above the item: where a pop-up goes to cover everything else.
    QQuickItem* scene() const;

    /// Converts between the item's pixels (y down, from its corner) and its own axes.
    QPointF toPixels(Vec2 local) const;
    Vec2 fromPixels(QPointF pixels) const;

    void applyTo(QMatrix4x4* matrix) const override;
    /// While the node is too small to be seen, it is its item's containment mask, which no point
    /// hits.
    Q_INVOKABLE bool contains(const QPointF&) const { return false; }

signals:
    void pivotMoved();

private:
    QPointF pivotPixels() const;
    void followParent();
    void place();
    void transformChanged();
    void setVanished(bool isVanished);

    QQuickItem& item_;
    std::optional<Vec2> placedAt_;
    QMetaObject::Connection parentResized_;
    Vec2 pivot_{0.5, 0.5};
    Vec2 scale_{1, 1};
    double degrees_ = 0;
    bool active_ = true;
    bool isTransforming_ = false;

    /// How the item met the pointer before it shrank out of sight.
    struct InputWhenSeen {
        bool clips = false;
        QPointer<QObject> mask;
    };
    std::optional<InputWhenSeen> inputWhenSeen_;
};

/// The item itself or its nearest ancestor of class T.
template <class T>
T* enclosing(QQuickItem* item) {
    for (; item; item = item->parentItem())
        if (auto* found = qobject_cast<T*>(item))
            return found;
    return nullptr;
}

} // namespace varnel
