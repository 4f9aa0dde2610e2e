#pragma once

#include "platform/scene/node.h"

namespace varnel::lab {

inline constexpr auto keyPanelName = "chaResp";
inline constexpr auto keySound = "chave";

/// Among the direct children, active or not.
inline Node lastChildNamed(const Node& parent, const QString& name) {
    Node found;
    for (const Node& child : parent.children())
        if (child.name() == name)
            found = child;
    return found;
}

} // namespace varnel::lab
