/*
 * Swings a cover without end by chaining tweens: animar1 and animar2 each name the other as the
 * next step.
 */
#include "menu/ani_livros.h"

namespace varnel {

SCENE_TYPE(aniLivros)

void aniLivros::animar0() {
    constexpr double delaySeconds = 4;
    turnBy(reachDegrees, &aniLivros::animar2, delaySeconds);
}

void aniLivros::animar1() {
    // From 35 degrees this ends at -35, and animar2 then returns to 35.
    turnBy(-2 * reachDegrees, &aniLivros::animar2);
}

void aniLivros::animar2() {
    turnBy(2 * reachDegrees, &aniLivros::animar1);
}

void aniLivros::turnBy(double degrees, void (aniLivros::*then)(), double delaySeconds) {
    swing_ = tween::rotation(node(), node().rotation() + degrees, rotacao["tempo"].toDouble())
                 .ease(easeNamed(rotacao["tipo"].toString()))
                 .delay(delaySeconds)
                 .onComplete([this, then] { (this->*then)(); });
    // A tween created while the component is not running waits until onEnable resumes it.
    swing_.setPaused(!isRunning());
}

} // namespace varnel
