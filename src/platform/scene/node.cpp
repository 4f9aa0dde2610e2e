/*
 * Implements the guarded handle through which code finds, reads and changes scene objects.
 * Searches start at the scene stack's canvas and descend through visible items only. Reading a
 * missing node quietly gives an empty value, while changes such as setName() go through itemFor(),
 * which logs the failure and returns null. Showing, hiding and reparenting settle the life cycle
 * before they return, whereas destroying only queues the item.
 */
#include "platform/scene/node.h"

#include "platform/log.h"
#include "platform/scene/items.h"
#include "platform/scene/life_cycle.h"
#include "platform/scene/node_data.h"
#include "platform/scene/scene_stack.h"
#include "platform/scene/signal_relay.h"

namespace varnel {
namespace {

/// Visits the active items below `item` until `visit` returns true, and returns that item.
template <class Visit>
QQuickItem* searchActive(const QQuickItem& item, const Visit& visit) {
    // Depth first, with an item visited before its children. An invisible item hides its whole
    // subtree from the search.
    for (QQuickItem* child : item.childItems()) {
        if (!child->isVisible())
            continue;
        if (QQuickItem* found = visit(*child) ? child : searchActive(*child, visit))
            return found;
    }
    return nullptr;
}

/// The shape that a theme's Box draws behind itself.
bool isLookOfItsParent(const QQuickItem& item) {
    return item.z() < 0 && item.property("isLook").toBool();
}

} // namespace

Node::Node(QObject* item) : item_(qobject_cast<QQuickItem*>(item)) {}

QQuickItem* Node::item() const {
    // The constructor stores nothing but a QQuickItem or null, which is what makes the static cast
    // valid.
    return static_cast<QQuickItem*>(item_.data());
}

QQuickItem* Node::itemFor(const char* action) const {
    if (!item_)
        logWarning(QString("Missing node: cannot %1").arg(action));
    return item();
}

Node Node::find(const QString& name) {
    return Node(searchActive(SceneStack::current().canvas(),
                             [&](const QQuickItem& item) { return item.objectName() == name; }));
}

QList<Node> Node::findTagged(const QString& tag) {
    return findAll([&](const Node& node) { return node.tag() == tag; });
}

QList<Node> Node::findAll(const std::function<bool(const Node&)>& matches) {
    QList<Node> found;
    searchActive(SceneStack::current().canvas(), [&](QQuickItem& item) {
        if (const Node node(&item); matches(node))
            found.append(node);
        // Returning false keeps the search going, so every active item gets visited.
        return false;
    });
    return found;
}

QString Node::name() const {
    return item_ ? item_->objectName() : QString();
}

void Node::setName(const QString& name) const {
    if (auto* item = itemFor("name it"))
        item->setObjectName(name);
}

QString Node::tag() const {
    // Asking for the data creates it on an item that has none yet, so a plain item reads as an
    // empty tag.
    return item_ ? NodeData::of(*item()).tag : QString();
}

QString Node::layer() const {
    return item_ ? NodeData::of(*item()).layer : QString();
}

QString Node::sceneName() const {
    return SceneStack::current().nameOfSceneWith(item());
}

bool Node::isActive() const {
    return item_ && item()->isVisible();
}

bool Node::isActiveSelf() const {
    return item_ && NodeData::of(*item()).isActiveSelf();
}

void Node::setActive(bool active) const {
    if (auto* item = itemFor(active ? "show it" : "hide it")) {
        NodeData::of(*item).setActive(active);
        // The visibility signal only puts components on the life cycle's list. Settling here lets
        // them react before the caller goes on.
        LifeCycle::current().settle();
    }
}

void Node::destroy() const {
    if (item_)
        LifeCycle::current().destroyLater(*item_);
}

Node Node::parent() const {
    return item_ ? Node(item()->parentItem()) : Node();
}

void Node::setParent(const Node& parent) const {
    auto* item = itemFor("give it a parent");
    if (!item || !parent.itemFor("give it a child"))
        return;
    // The QObject parent owns the item and the parent item places and draws it. With only the
    // latter changed, the node would still be deleted along with its former owner.
    item->setParent(parent.item());
    item->setParentItem(parent.item());
    LifeCycle::current().settle();
}

QList<Node> Node::children() const {
    QList<Node> nodes;
    if (item_)
        for (QQuickItem* child : item()->childItems())
            if (!isLookOfItsParent(*child))
                nodes.append(Node(child));
    return nodes;
}

Node Node::child(int index) const {
    // An index out of range, negative ones included, gives an empty node.
    return children().value(index);
}

Node Node::child(const QString& name) const {
    // The queue grows while it is read, which makes the search breadth first. If the children are
    // A and X, and A holds another X, the direct child is returned.
    QList<Node> queue = children();
    for (qsizetype i = 0; i < queue.size(); ++i) {
        if (queue[i].name() == name)
            return queue[i];
        queue += queue[i].children();
    }
    return {};
}

void Node::destroyChildren() const {
    for (const Node& child : children())
        child.destroy();
}

void Node::bringToFront() const {
    const QList<Node> siblings = parent().children();
    // The list is empty when this node is missing or has no parent, so item() is not null below.
    // Stacking orders only siblings of equal z; a higher z still draws above.
    if (!siblings.isEmpty() && siblings.last() != *this)
        item()->stackAfter(siblings.last().item());
}

double Node::alpha() const {
    return item_ ? item()->opacity() : 0;
}

void Node::setAlpha(double alpha) const {
    if (auto* item = itemFor("fade it"))
        item->setOpacity(alpha);
}

QVariant Node::get(const char* property) const {
    return item_ ? item_->property(property) : QVariant();
}

void Node::set(const char* property, const QVariant& value) const {
    auto* item = itemFor(QByteArray("set its ").append(property));
    // For a name the item does not declare, setProperty() returns false but still stores the value
    // as a dynamic property, which get() can then read.
    if (item && !item->setProperty(property, value))
        qWarning("Node \"%s\" cannot take the property \"%s\"", qUtf8Printable(name()), property);
}

void Node::onSignal(const char* signature, QObject* context, std::function<void()> handler) const {
    if (auto* item = itemFor("bind a handler"))
        new SignalRelay(*item, signature, context, std::move(handler));
}

void Node::removeHandlers() const {
    // components() returns a separate list, so the loop does not depend on the item's child list
    // staying unchanged while relays are cancelled.
    for (SignalRelay* relay : components<SignalRelay>())
        relay->cancel();
}

} // namespace varnel
