#pragma once

#include "platform/scene/node.h"

namespace varnel {

/// Ties the node to its parent's corners, centred on it and larger than it by `excess`.
void stretchOverParent(const Node& node, QSizeF excess);

} // namespace varnel
