#pragma once

#include "platform/platform.h"

#include <array>

namespace varnel {

/// The alligator that takes the character across the river when it is tapped.
class Jacare : public Component {
    Q_OBJECT
    Q_PROPERTY(int lado MEMBER lado NOTIFY moored)

public:
    /// Where the ride sets the character down on each side, in the map's axes.
    static constexpr std::array<Vec2, 2> landings{{{18, 3.6}, {28, 2.9}}};

    SCENE_NODE(Node, cabeca)
    SCENE_NODE_AS(Node, BocaAberta, bocaAberta)
    /// For each side, a faint figure that shows the child what a tap will do.
    SCENE_NODES_AS(Node, PersonasFantasma, personasFantasma)
    SCENE_NODE_AS(Node, Personagem, personagem)
    /// For each side, the figure that jumps in the character's place.
    SCENE_NODES_AS(Node, PersonagensAnima, personagensAnima)
    SCENE_NODE(Node, mao)
    /// A ride is in progress.
    SCENE_VALUE(bool, pulando, false)
    /// The character's bank: 1 left, 2 right.
    int lado = 1;
    SCENE_VALUE(bool, anima, true)
    Node PersonaFantasma;
    Node PersonagemAnima;

    /// Shows the figures of `lado` after the time of a ride.
    Q_INVOKABLE void mudaLado();
    /// Puts the ferry on a side at once.
    void moorAt(int side);

signals:
    void moored();

protected:
    void onStart() override;
    void onPointerDown() override;

private:
    Routine aparece();
    Routine ride();
    Routine voltaP();
    void showHead();
    void playJump(Vec2 landing);

    Tween jump_;
};

} // namespace varnel
