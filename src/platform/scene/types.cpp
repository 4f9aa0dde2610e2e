/*
 * Collects the types that static SceneType objects announce at start-up, then registers them with
 * QML in one go.
 */
#include "platform/scene/types.h"

#include "platform/scene/node_data.h"

namespace varnel {
namespace {

std::vector<std::pair<QByteArray, SceneType::Register>>& unregistered() {
    static std::vector<std::pair<QByteArray, SceneType::Register>> types;
    return types;
}

const SceneType nodeType{"Node", [](const char* qmlName) {
                             qmlRegisterUncreatableType<NodeData>(
                                 "Varnel", 1, 0, qmlName, "Node only has attached properties");
                         }};

} // namespace

SceneType::SceneType(const char* name, Register registerAs) {
    const QByteArray text(name);
    // The list copies the name and capitalises it, "node" to "Node"; an empty name would break
    // first(1).
    unregistered().emplace_back(text.first(1).toUpper() + text.sliced(1), registerAs);
}

void SceneType::registerAll() {
    // Taking the list empties it, so a second call registers nothing twice.
    for (const auto& [qmlName, registerAs] : std::exchange(unregistered(), {}))
        registerAs(qmlName.constData());
}

} // namespace varnel
