#pragma once

#include "platform/platform.h"

namespace varnel {

/// Holds the parts of a piece that move with time at rest until the character enters its area:
/// from then on the piece keeps time from that moment. Whatever the character did before, a wait,
/// a swim or a long look at a gate, it then meets the piece in the same phase when it comes the
/// same way from there, so that a tap a little off carries no further than the next piece.
class WakeLine : public Component {
    Q_OBJECT

public:
    /// Its components that the scene switches off are the ones that wait.
    SCENE_NODE(Node, piece)

protected:
    void onCreate() override;
    void onTriggerEnter(Collider& other) override;

private:
    QList<QPointer<Component>> sleepers_;
};

} // namespace varnel
