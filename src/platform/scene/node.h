#pragma once

#include "platform/vec2.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QSizeF>
#include <QString>
#include <QVariant>

#include <functional>

class QQuickItem;
class QTransform;

namespace varnel {

/// A guarded reference to a scene object, which is any Qt Quick item. It is copied like a pointer
/// and is false once the object is gone; changing a missing node is logged and reading one gives
/// empty values.
///
/// y points up, angles are degrees counter-clockwise, and a position is that of the node's pivot
/// from its parent's pivot: canvas pixels in the interface, world units inside a World. A scene
/// sets the same through attached properties: `Node.position: Qt.point(0, 120)`, `Node.scale`,
/// `Node.rotation`, `Node.pivot`, `Node.active`, `Node.tag` and `Node.layer`. A node that code
/// moves is placed with `Node.position`, not with anchors.
class Node {
public:
    Node() = default;
    explicit Node(QObject* item);

    explicit operator bool() const { return !item_.isNull(); }
    bool operator==(const Node& other) const { return item_ == other.item_; }

    /// The first active node of that name in the loaded scenes, oldest scene first.
    static Node find(const QString& name);
    static QList<Node> findTagged(const QString& tag);
    static QList<Node> findAll(const std::function<bool(const Node&)>& matches);

    QString name() const;
    void setName(const QString& name) const;
    QString tag() const;
    QString layer() const;
    /// The name under which the node's scene was loaded.
    QString sceneName() const;

    /// True when the node and all its ancestors are active; only then is it drawn and run.
    bool isActive() const;
    bool isActiveSelf() const;
    void setActive(bool active) const;
    void show() const { setActive(true); }
    void hide() const { setActive(false); }
    /// Takes effect at the end of the frame.
    void destroy() const;

    Node parent() const;
    /// The node keeps its local position.
    void setParent(const Node& parent) const;
    /// Active or not, in drawing order.
    QList<Node> children() const;
    Node child(int index) const;
    /// The nearest descendant of that name, active or not.
    Node child(const QString& name) const;
    void destroyChildren() const;
    void bringToFront() const;

    Vec2 position() const;
    void setPosition(Vec2 position) const;
    /// From the origin of the node's World, or else from the canvas's lower left corner.
    Vec2 worldPosition() const;
    void setWorldPosition(Vec2 position) const;
    /// A point given from the node's pivot in its own axes, as a world position; and back.
    Vec2 toWorld(Vec2 local) const;
    Vec2 toLocal(Vec2 world) const;
    /// toWorld() for many points at once.
    QTransform toWorldTransform() const;
    double rotation() const;
    void setRotation(double degrees) const;
    double worldRotation() const;
    Vec2 scale() const;
    void setScale(Vec2 scale) const;
    Vec2 worldScale() const;
    /// (0, 0) is the lower left corner and (1, 1) the upper right; the centre by default.
    Vec2 pivot() const;
    QSizeF size() const;
    void setSize(QSizeF size) const;
    /// Applies to the node's children too.
    double alpha() const;
    void setAlpha(double alpha) const;

    /// A property that the node's QML declares.
    QVariant get(const char* property) const;
    void set(const char* property, const QVariant& value) const;
    /// Runs `handler` on the item's signal, such as "clicked()", for as long as `context` lives.
    void onSignal(const char* signature, QObject* context, std::function<void()> handler) const;
    /// Drops every handler added with onSignal; those the scene binds stay.
    void removeHandlers() const;

    /// The node's first component of that class, or null.
    template <class T>
    T* component() const {
        if (item_)
            for (QObject* child : item_->children())
                if (auto* found = dynamic_cast<T*>(child))
                    return found;
        return nullptr;
    }

    /// The node's components of that class.
    template <class T>
    QList<T*> components() const {
        QList<T*> found;
        if (item_)
            for (QObject* child : item_->children())
                if (auto* match = dynamic_cast<T*>(child))
                    found.append(match);
        return found;
    }

    /// The components of that class on the node and below it, active or not.
    template <class T>
    QList<T*> componentsBelow() const {
        QList<T*> found = components<T>();
        for (const Node& below : children())
            found += below.componentsBelow<T>();
        return found;
    }

    /// The node owns the new component, which comes to life before the next update.
    template <class T>
    T& addComponent() const {
        auto* added = new T;
        added->setParent(item_);
        return *added;
    }

    QObject* object() const { return item_; }
    /// For the platform layer; null when the node is missing.
    QQuickItem* item() const;

protected:
    /// item(), after logging that `action` found the node missing.
    QQuickItem* itemFor(const char* action) const;

private:
    QPointer<QObject> item_;
};

} // namespace varnel
