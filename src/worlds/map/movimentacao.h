#pragma once

#include "platform/audio/audio_clip.h"
#include "platform/platform.h"

namespace varnel {

/// Walks the map's character straight to wherever the child taps.
class movimentacao : public Component {
    Q_OBJECT

public:
    /// While one exists, something else moves the character or the map: taps start no walk, and
    /// contacts do not count until the next walk.
    class Carried {
    public:
        Carried();
        ~Carried();
        Q_DISABLE_COPY_MOVE(Carried)
    };

    static constexpr Vec2 normalScale{0.46, 0.46};

    static inline Node Personagem;
    /// The character's contacts count.
    static inline bool liberaMovimento = true;
    /// A request to stop, which drops the pending walk. The next tap clears it.
    static inline bool ParaCaminhada = false;
    /// The character is far enough from its target to show the walk cycle.
    static inline bool animando = false;

    static bool isCarried() { return carriers > 0; }
    /// A panel, an activity or an album lies over the map.
    static bool isMapCovered();
    /// Hides the character's drawing while another figure stands in for it.
    static void showSprite(bool shown);
    /// Where the pointer is in the map's world.
    static Vec2 pointerInWorld();

    SCENE_NODE_AS(Node, GO_Personagem, goPersonagem)
    /// World units per second.
    SCENE_VALUE_AS(double, Velocidade, velocidade, 1)
    SCENE_VALUE(QString, audioClick, {})
    /// The twelve drawings of the walk cycle.
    SCENE_VALUE_AS(QStringList, Animado, animado, {})
    /// The target, in the world. The origin counts as none.
    SCENE_VALUE(QPointF, pz, {})

protected:
    void onStart() override;
    void onUpdate() override;

private:
    void walkTo(Vec2 target);
    void step();
    Routine Anima();

    static inline int carriers = 0;

    double closestDistance_ = 0;
    double secondsBlocked_ = 0;
};

} // namespace varnel
