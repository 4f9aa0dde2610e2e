#pragma once

#include "platform/scene/component.h"

#include <QQuickItem>

namespace varnel {

/// `Scene` in QML: the root of a scene or of an overlay. It fills its parent and takes all input
/// that nothing inside it wants, so none reaches what lies beneath.
class SceneItem : public QQuickItem {
    Q_OBJECT
    /// The scenes beneath an opaque one are not drawn. They still run.
    Q_PROPERTY(bool opaque MEMBER opaque)

public:
    SceneItem();

    bool opaque = true;

protected:
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    void mousePressEvent(QMouseEvent* event) override { event->accept(); }
    void wheelEvent(QWheelEvent* event) override { event->accept(); }

private:
    void fillParent();
};

/// `World` in QML: the origin of a game world, shown in its parent's area through the Camera inside
/// it. Positions below it are world units, while QML widths and heights stay pixels. It hands the
/// presses that no interface element takes to the colliders under the pointer.
class WorldItem : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(double pixelsPerUnit MEMBER pixelsPerUnit)

public:
    WorldItem();

    double pixelsPerUnit = 100;

    /// Shows `centre` in the middle of the view, and `halfHeight` world units above and below it.
    void lookAt(Vec2 centre, double halfHeight);
    bool contains(const QPointF&) const override { return true; }
    /// Tells the held node, if any, that the pointer is still down.
    static void dragHeldNode();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent*) override { releaseHeldNode(); }
    void mouseUngrabEvent() override { releaseHeldNode(); }

private:
    static void tell(const Node& node, void (Component::*call)());
    static void releaseHeldNode();
};

/// 1 in the interface.
double pixelsPerUnitAt(QQuickItem& item);

} // namespace varnel
