#pragma once

#include "platform/ui/pointer_targets.h"
#include "platform/ui/sprite.h"

namespace varnel {

/// The column, and the row from the bottom, of the sprite's pixel that is drawn at `point` of an
/// image of that size. `point` is measured from the lower left corner.
QPoint spritePixelAt(Vec2 point, QSizeF size, QSize spriteSize, QMargins borders = {});

/// Lets presses through the transparent parts of the drawing that its node's `source` named at the
/// start. A node without a drawing is hit anywhere.
class clicaVazioUI : public HitFilter {
    Q_OBJECT

protected:
    void onStart() override;
    bool hits(Vec2 point, QSizeF size) override;

    Sprite _sprite;

private:
    bool hasGivenUp_ = false;
};

/// The same, following changes of the drawing and the borders of a SlicedPicture.
class clicaVazioUIv2 : public clicaVazioUI {
    Q_OBJECT

protected:
    bool hits(Vec2 point, QSizeF size) override;
};

} // namespace varnel
