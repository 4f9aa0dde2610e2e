#pragma once

#include "platform/scene/node.h"
#include "platform/time/routine.h"

#include <QStringList>
#include <QVariantMap>

// Any file under src/ called NAME.scene.qml is the scene NAME, and NAME.template.qml the template
// NAME. Names ignore case; one that does not exist is logged and changes nothing.

namespace varnel {
namespace scenes {

// Changes take effect at the end of the frame, in the order they were asked for, so a handler may
// close its own scene. A routine that needs the change done awaits the result.

/// Replaces every loaded scene.
Wait load(const QString& name);
/// Puts the scene over the loaded ones.
Wait add(const QString& name);
/// Unloads the oldest scene of that name.
Wait unload(const QString& name);
/// Unloads the scene that is the newest at the time of the call.
Wait unloadNewest();

/// Oldest first.
QStringList loaded();
bool isLoaded(const QString& name);
int count();

/// Shows a template over every scene, whichever is loaded later, for as long as the app runs. What
/// of it takes no input lets taps through to the scenes.
Node keepOnTop(const QString& templateName);

/// Lets one scene file answer to a further name, which Node::sceneName() then gives. Returns true,
/// so that it can initialise a static.
bool alias(const QString& name, const QString& scene);

} // namespace scenes

/// Creates a node from a template at once, with `properties` set on its root. Without a parent it
/// goes over everything in the newest scene.
Node instantiate(const QString& templateName, Node parent = {}, const QVariantMap& properties = {});

} // namespace varnel
