#pragma once

#include "platform/platform.h"

namespace varnel {

class AudioSource;

/// A cannon that fires to the left until the character has left its trigger area.
class Canhao : public Component {
    Q_OBJECT

public:
    /// Templates: the shot, which has a Body, and the muzzle flash, which removes itself.
    SCENE_VALUE(QString, tiro, {})
    SCENE_VALUE(QString, explosao, {})
    SCENE_NODE(Node, posiTiro)
    SCENE_NODE(Node, posiExplosao)

    /// The force that launches a shot.
    static constexpr double velocidade = 300.5;

protected:
    void onStart() override;
    void onTriggerExit(Collider& other) override;

private:
    Routine keepFiring();
    Node fire();

    bool isFiring = true;
};

/// Hops on the spot.
class danca : public Component {
    Q_OBJECT

public:
    /// The name of the Ease with which it swells and shrinks.
    SCENE_VALUE(QString, tipoAnimacao, "Linear")
    /// It starts after a random time of at most this many seconds.
    SCENE_VALUE(double, espera, 0)
    /// Whether it swells between its rounds of hops.
    SCENE_VALUE(bool, temPulinho, true)

protected:
    void onStart() override;

private:
    Routine keepHopping();

    Vec2 posIni;
};

/// A rolling wheel that jumps back to its start when it meets a "colisor". It sets off to the left
/// when it is enabled.
class Roda : public Component {
    Q_OBJECT

public:
    /// World units a second.
    SCENE_VALUE(double, speed, 4.5)

protected:
    void onCreate() override;
    void onEnable() override;
    void onTriggerEnter(Collider& other) override;

private:
    Vec2 posiInicial;
};

/// Spins about its upright axis, like a coin. Scenes call it `RodaDePe`, since `Roda` is taken.
class roda : public Component {
    Q_OBJECT

protected:
    void onStart() override;
    void onUpdate() override;

private:
    Vec2 scaleAtRest;
    double degrees = 0;
};

/// Holds its node at one place, far from everything.
class moveObjetos : public Component {
    Q_OBJECT

protected:
    void onUpdate() override;
};

/// An area outside which the nodes tagged "obstaculo2" are switched off.
class LigaDesligaObstaculos : public Component {
    Q_OBJECT

public:
    QList<Node> Obstaculos;

protected:
    void onStart() override;
    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;
};

/// The sound and the give of a trampoline. The bounce itself comes from its collider.
class trampolim : public Component {
    Q_OBJECT

public:
    SCENE_LINK(AudioSource, audiosource)
    SCENE_NODE(Node, mola)
    SCENE_NODE(Node, baseTrampolim)

protected:
    void onCollisionEnter(Collider& other) override;
};

/// Fades its node's sound with the distance from the camera, so that a piece far ahead is not
/// heard.
class Earshot : public Component {
    Q_OBJECT

public:
    /// World units at which nothing is heard any more.
    SCENE_VALUE(double, reach, 28)

protected:
    void onStart() override;
    void onUpdate() override;

private:
    Node listener;
};

} // namespace varnel
