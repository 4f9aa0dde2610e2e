/*
 * Points the enclosing World's view at the camera's node and converts between canvas pixels and
 * world units. Enabled cameras are aimed in the order they were enabled, so the latest one in a
 * World has the last word.
 */
#include "platform/scene/camera.h"

#include "platform/device/device.h"
#include "platform/scene/items.h"
#include "platform/scene/node_data.h"
#include "platform/scene/types.h"

namespace varnel {
namespace {

QList<QPointer<Camera>> runningCameras;

Vec2 screenCentre() {
    const QSizeF screen = device::screenSize();
    return {screen.width() / 2, screen.height() / 2};
}

} // namespace

SCENE_TYPE(Camera)

void Camera::setSize(double size) {
    // The view follows at the next aim().
    size_ = size;
}

QSizeF Camera::viewSize() const {
    const QSizeF screen = device::screenSize();
    // Size 3.6 on a screen of 1280 by 720 gives 0.01 units per pixel and a view of 12.8 by 7.2.
    return screen * (2 * size_ / screen.height());
}

Vec2 Camera::screenToWorld(Vec2 point) const {
    return node().worldPosition() + (point - screenCentre()) * (size_ / screenCentre().y());
}

Vec2 Camera::worldToScreen(Vec2 point) const {
    return screenCentre() + (point - node().worldPosition()) * (screenCentre().y() / size_);
}

void Camera::aim() const {
    if (auto* world = enclosing<WorldItem>(node().item()))
        world->lookAt(node().worldPosition(), size_);
}

void Camera::onEnable() {
    runningCameras.append(this);
    aim();
}

void Camera::onDisable() {
    runningCameras.removeAll(this);
}

void aimCameras() {
    for (const auto& camera : std::as_const(runningCameras))
        if (camera)
            camera->aim();
}

} // namespace varnel
