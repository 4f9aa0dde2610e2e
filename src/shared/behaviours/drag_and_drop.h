#pragma once

#include "platform/scene/fields.h"
#include "platform/ui/pointer_targets.h"

namespace varnel {

/// Lets the user drag its node about.
class DragAndDrop : public DragListener {
    Q_OBJECT

public:
    /// Sideways the node then moves by XFixo at each step, whatever the pointer does.
    SCENE_VALUE(bool, somenteY, false)
    SCENE_VALUE_AS(double, XFixo, xFixo, 0)
    /// After the drop the node goes back to where it was picked up.
    SCENE_VALUE_AS(bool, Volta, volta, true)

signals:
    /// The node was dropped, and still lies there.
    void executaQuandoSolta();

protected:
    void onBeginDrag() override { posIni = node().worldPosition(); }
    void onDrag(Vec2 delta) override;
    void onEndDrag() override;

private:
    Vec2 posIni;
};

} // namespace varnel
