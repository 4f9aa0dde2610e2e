/*
 * Fits scenes to their parent item, pans and zooms a world within its view, and turns mouse
 * presses on a world into pointer calls on components. A press finds the topmost node under the
 * pointer and keeps it in heldNode. Drags and the release then go to that same node, wherever the
 * pointer has moved. All worlds share this variable, so at most one node is held at a time.
 */
#include "platform/scene/items.h"

#include "platform/physics/collider.h"
#include "platform/scene/node_data.h"
#include "platform/scene/types.h"
#include "platform/ui/input_state.h"

namespace varnel {
namespace {

const SceneType sceneType{"Scene", &SceneType::creatable<SceneItem>};
const SceneType worldType{"World", &SceneType::creatable<WorldItem>};

Node heldNode;

/// The node drawn last among those with a collider at `point`.
Node topmostAt(const Node& root, Vec2 point) {
    if (!root.isActive())
        return {};
    QList<Node> children = root.children();
    // The sort is stable, so siblings of equal z keep their drawing order. With z values 0, 1, 0
    // the backward walk tries the second child, then the third, then the first.
    std::ranges::stable_sort(children, {}, [](const Node& child) { return child.item()->z(); });
    for (auto child = children.crbegin(); child != children.crend(); ++child)
        if (const Node found = topmostAt(*child, point))
            return found;
    const auto isHit = [point](const Collider* collider) { return collider->takesTapAt(point); };
    return std::ranges::any_of(root.components<Collider>(), isHit) ? root : Node();
}

} // namespace

SceneItem::SceneItem() {
    setFlag(ItemIsFocusScope);
    setAcceptedMouseButtons(Qt::AllButtons);
}

void SceneItem::itemChange(ItemChange change, const ItemChangeData& data) {
    QQuickItem::itemChange(change, data);
    // The item is null when the scene leaves its parent; the scene then keeps its last size.
    if (change != ItemParentHasChanged || !data.item)
        return;
    connect(data.item, &QQuickItem::widthChanged, this, &SceneItem::fillParent);
    connect(data.item, &QQuickItem::heightChanged, this, &SceneItem::fillParent);
    fillParent();
}

void SceneItem::fillParent() {
    if (parentItem())
        setSize(parentItem()->size());
}

WorldItem::WorldItem() {
    setAcceptedMouseButtons(Qt::LeftButton);
    setTransformOrigin(TopLeft);
}

void WorldItem::lookAt(Vec2 centre, double halfHeight) {
    const QQuickItem* view = parentItem();
    if (!view || halfHeight <= 0)
        return;
    // A view of 800 by 500 pixels, a half height of 5 and 100 pixels per unit give a zoom of 500 /
    // 1000 = 0.5. For the centre (2, 1) the origin is then (400, 250) - (100, -50) = (300, 300).
    const double zoom = view->height() / (2 * halfHeight * pixelsPerUnit);
    const QPointF origin =
        view->boundingRect().center() - QPointF(centre.x(), -centre.y()) * pixelsPerUnit * zoom;
    setScale(zoom);
    // On whole pixels, neighbouring tiles move together and show no seam.
    setPosition(origin.toPoint());
}

void WorldItem::mousePressEvent(QMouseEvent* event) {
    InputState::current().pressIsOnWorld = true;
    heldNode = topmostAt(Node(this), NodeData::of(*this).fromPixels(event->position()));
    tell(heldNode, &Component::onPointerDown);
}

void WorldItem::dragHeldNode() {
    tell(heldNode, &Component::onPointerDrag);
}

void WorldItem::releaseHeldNode() {
    // The held node is cleared before the call, so an ungrab that follows the release finds none
    // and onPointerUp is not repeated.
    tell(std::exchange(heldNode, {}), &Component::onPointerUp);
}

void WorldItem::tell(const Node& node, void (Component::*call)()) {
    for (Component* component : node.components<Component>())
        if (component->isRunning())
            (component->*call)();
}

double pixelsPerUnitAt(QQuickItem& item) {
    const auto* world = enclosing<WorldItem>(&item);
    return world ? world->pixelsPerUnit : 1;
}

} // namespace varnel
