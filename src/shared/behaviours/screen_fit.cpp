/*
 * Fits cameras and layouts to the size that the device reports. The camera is adjusted at every
 * update and so follows a change of screen size, while the other components do their work at
 * start; the layout scaling can also be called again.
 */
#include "shared/behaviours/screen_fit.h"

#include "platform/device/device.h"
#include "platform/scene/camera.h"
#include "platform/ui/layout.h"

namespace varnel {
namespace {

constexpr double pixelsPerWorldUnit = 100;
constexpr double referenceWidthPixels = 2208;

struct Placement {
    Node node;
    Vec2 position;
    QSizeF size;
};

// Lists the node itself first, active or not, then its active descendants, parents before
// children. An inactive child is left out with its whole subtree.
QList<Placement> activePlacements(const Node& node) {
    QList<Placement> placements{{node, node.position(), node.size()}};
    for (const Node& child : node.children())
        if (child.isActive())
            placements += activePlacements(child);
    return placements;
}

} // namespace

SCENE_TYPE(AjusteResolucao2D)
SCENE_TYPE(escalaParaTela)
SCENE_TYPE(escalaParaTela2)
SCENE_TYPE(Alinha)

void AjusteResolucao2D::onUpdate() {
    const QSizeF screen = device::screenSize();
    const double viewHeight = horizontalResolution * screen.height() / screen.width();
    // The camera's size is half the height of its view. With 1280 on a 1920 x 1080 screen the view
    // is 720 pixels high, which gives 720 / 100 / 2 = 3.6.
    if (auto* EstaCamera = node().component<Camera>())
        EstaCamera->setSize(viewHeight / pixelsPerWorldUnit / 2);
}

void escalaParaTela::escalaTela() {
    // A screen 1104 pixels wide gives 0.5. The same factor serves both axes, so proportions are
    // kept whatever the screen's height.
    xScale = device::screenSize().width() / referenceWidthPixels;
    // Read them all first: resizing a node moves the pivot that its children are measured from.
    for (const auto& [each, position, size] : activePlacements(node())) {
        each.setSize(size * xScale);
        each.setPosition(position * xScale);
    }
}

void escalaParaTela2::onStart() {
    const QSizeF half = device::screenSize() / 2;
    // Rounded down to whole pixels: 1365 / 2 gives 682.
    stretchOverParent(node(), {std::floor(half.width()), std::floor(half.height())});
}

void Alinha::onStart() {
    const Node self = node();
    self.setWorldPosition({self.worldPosition().x(), device::screenSize().height()});
    self.setPosition(self.position() - Vec2(0, self.size().height() / 2));
}

} // namespace varnel
