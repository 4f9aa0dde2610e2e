/*
 * Decides whether a control could be pressed at its centre, and moves or drops the keyboard focus
 * accordingly. The test climbs from the control to the root and, at each level, asks whether a
 * sibling drawn above would take the press. Both public functions rest on that test and change
 * nothing but the focus.
 */
#include "platform/ui/focus.h"

#include "platform/scene/items.h"

namespace varnel {
namespace {

// Children are searched even when the item itself misses the point, since they may reach beyond
// it. A hidden or disabled item rules out its whole subtree.
bool blocksPressAt(const QQuickItem& item, QPointF point) {
    if (!item.isVisible() || !item.isEnabled())
        return false;
    const bool isBlocker =
        qobject_cast<const SceneItem*>(&item) || item.inherits("QQuickMouseArea");
    if (isBlocker && item.contains(item.mapFromScene(point)))
        return true;
    return std::ranges::any_of(item.childItems(),
                               [point](auto* child) { return blocksPressAt(*child, point); });
}

/// A scene or an overlay fills its parent and takes every press in it, even beside the window.
bool coversItsParent(const QQuickItem& item) {
    return item.isVisible() && item.isEnabled() && qobject_cast<const SceneItem*>(&item);
}

bool isCovered(const QQuickItem& control) {
    const QPointF centre = control.mapToScene(control.boundingRect().center());
    for (const QQuickItem* item = &control; item->parentItem(); item = item->parentItem()) {
        bool isLater = false;
        for (const QQuickItem* sibling : item->parentItem()->childItems()) {
            // Equal z is decided by order among the children: of A, item, B, all with z 0, only B
            // is above. `isLater` is updated after the test, so the item never covers itself.
            const bool isAbove = sibling->z() == item->z() ? isLater : sibling->z() > item->z();
            if (isAbove && (coversItsParent(*sibling) || blocksPressAt(*sibling, centre)))
                return true;
            isLater = isLater || sibling == item;
        }
    }
    return false;
}

} // namespace

void skipCoveredControls(QQuickWindow& window, bool forwards) {
    QQuickItem* const focused = window.activeFocusItem();
    QSet<QQuickItem*> covered;
    // The focus chain is a ring. Meeting an item already in `covered` means that no control can be
    // reached, and the focus is then given up.
    for (QQuickItem* item = focused; item && !covered.contains(item);
         item = item->nextItemInFocusChain(forwards)) {
        if (!isCovered(*item))
            return item->forceActiveFocus(Qt::TabFocusReason);
        covered.insert(item);
    }
    if (focused)
        focused->setFocus(false);
}

void dropUnreachableFocus(QQuickWindow& window) {
    const auto isUnreachable = [](const QQuickItem& item) {
        return !item.isVisible() || (item.inherits("QQuickAbstractButton") && isCovered(item));
    };
    // The focus falls back to the enclosing scope, which may be hidden too.
    for (QQuickItem* item = window.activeFocusItem();
         item && item->hasFocus() && isUnreachable(*item); item = window.activeFocusItem())
        item->setFocus(false);
}

} // namespace varnel
