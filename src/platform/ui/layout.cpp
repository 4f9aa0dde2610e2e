/*
 * Sets an item's pivot to its middle and anchors it to its parent with equal margins on opposite
 * sides.
 */
#include "platform/ui/layout.h"

#include "platform/scene/node_data.h"

#include <QQmlProperty>

namespace varnel {

void stretchOverParent(const Node& node, QSizeF excess) {
    QQuickItem* item = node.item();
    if (!item)
        return;
    NodeData::of(*item).setPivot({0.5, 0.5});
    // Negative margins push the edges outwards: an excess of 20 puts each side 10 beyond the
    // parent.
    for (const char* margin : {"anchors.leftMargin", "anchors.rightMargin"})
        QQmlProperty::write(item, margin, -excess.width() / 2);
    for (const char* margin : {"anchors.topMargin", "anchors.bottomMargin"})
        QQmlProperty::write(item, margin, -excess.height() / 2);
    QQmlProperty::write(item, "anchors.fill", QVariant::fromValue(item->parentItem()));
}

} // namespace varnel
