#pragma once

#include "platform/platform.h"

// Components that fit their node to the screen.

namespace varnel {

/// Keeps the view of its node's camera `horizontalResolution` / 100 world units wide.
class AjusteResolucao2D : public Component {
    Q_OBJECT

public:
    SCENE_VALUE(double, horizontalResolution, 1280)

protected:
    void onUpdate() override;
};

/// Scales the places and sizes of a layout that was drawn for a screen 2208 pixels wide.
class escalaParaTela : public Component {
    Q_OBJECT

public:
    /// Each call scales again.
    Q_INVOKABLE void escalaTela();

    double xScale = 0;

protected:
    void onStart() override { escalaTela(); }
};

/// Makes its node larger than its parent by half the screen each way.
class escalaParaTela2 : public Component {
    Q_OBJECT

protected:
    void onStart() override;
};

/// Moves its node up to the top of the screen.
class Alinha : public Component {
    Q_OBJECT

protected:
    void onStart() override;
};

} // namespace varnel
