#include "menu/ani_livros.h"

namespace varnel {

SCENE_TYPE(aniLivros)

void aniLivros::animar0() {
    constexpr double delaySeconds = 4;
    turnBy(reachDegrees).delay(delaySeconds).onComplete([this] { animar2(); });
}

void aniLivros::animar1() {
    turnBy(-2 * reachDegrees).onComplete([this] { animar2(); });
}

void aniLivros::animar2() {
    turnBy(2 * reachDegrees).onComplete([this] { animar1(); });
}

Tween aniLivros::turnBy(double degrees) const {
    return tween::rotation(node(), node().rotation() + degrees, rotacao["tempo"].toDouble())
        .ease(easeNamed(rotacao["tipo"].toString()));
}

} // namespace varnel
