#pragma once

#include "platform/platform.h"

namespace varnel {

/// Grows its node to full size, or shrinks it away, each time it is played.
class OpenCloseAnimation : public Component {
    Q_OBJECT

public:
    SCENE_VALUE(double, seconds, 0.25)
    SCENE_VALUE(QString, ease, "EaseOutBack")

    Q_INVOKABLE void play();
    /// The next play() opens.
    void resetToClosed();

private:
    Tween tween_;
    bool isOpen_ = false;
};

/// Plays its node's opening animation each time the node is shown.
///
///     Card { OpenCloseAnimation { id: grow } AtivarAoCarregar { animation: grow } }
class ativarAoCarregar : public Component {
    Q_OBJECT

public:
    SCENE_LINK(OpenCloseAnimation, animation)

protected:
    void onEnable() override;
    void onDisable() override;

private:
    Routine Inicio();
};

} // namespace varnel
