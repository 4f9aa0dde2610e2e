#pragma once

#include "platform/platform.h"

namespace varnel {

/// Hands an activity's pass or failure to the Adventure.
class JumbelPF77 : public Component {
    Q_OBJECT

public:
    /// "C" or "D".
    SCENE_VALUE(QString, tipo, {})

    Q_INVOKABLE void completarAtv();
    Q_INVOKABLE void perdeAtv();
};

} // namespace varnel
