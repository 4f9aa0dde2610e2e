#pragma once

#include "platform/scene/node.h"

namespace varnel {

/// Nodes that one scene leaves for another. A reference turns false when its scene is unloaded.
class ESTATICO {
public:
    ESTATICO() = delete;

    static inline Node Adventure;
    static inline bool LiberaTab = false;
    /// The book menu's heads-up panel: the shelf hides it and a stage shows it again.
    static inline Node pnlHUD;
};

} // namespace varnel
