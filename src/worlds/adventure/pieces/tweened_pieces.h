#pragma once

#include "platform/platform.h"

namespace varnel {

/// How a piece's tween runs. Scenes set it as a group: `rotacao { ativo: true; tempo: 2 }`.
class TweenRecord : public QObject {
    Q_OBJECT

public:
    SCENE_VALUE(bool, ativo, false)
    /// False: jump to `inicio` first.
    SCENE_VALUE(bool, doEstadoAtual, true)
    SCENE_VALUE(double, tempo, 0)
    SCENE_VALUE(double, espera, 0)
    /// The name of an Ease.
    SCENE_VALUE(QString, tipo, "Linear")
    /// -1 is endless.
    SCENE_VALUE(int, numLoop, 1)
    /// "Yoyo" or "Restart"; it counts only with `yoyo`.
    SCENE_VALUE(QString, loopType, "Yoyo")
    SCENE_VALUE(bool, yoyo, false)

    Tween runOnce(const Tween& tween) const;
    Tween runLooped(const Tween& tween) const;
};

class RotationRecord : public TweenRecord {
    Q_OBJECT

public:
    SCENE_VALUE(double, inicio, 0)
    /// Degrees to turn by.
    SCENE_VALUE(double, destino, 0)
};

class PositionRecord : public TweenRecord {
    Q_OBJECT

public:
    SCENE_VALUE(QPointF, inicio, {})
    SCENE_VALUE(QPointF, destino, {})
    /// The node belongs to the interface.
    SCENE_VALUE(bool, eRect, false)
};

/// A piece that starts a tween each time it is enabled.
class TweenedPiece : public Component {
    Q_OBJECT

public:
    /// What moves; the component's own node unless the scene sets one.
    SCENE_NODE(Node, go)

protected:
    Node moved() const { return go ? go : node(); }
};

class TurningPiece : public TweenedPiece {
    Q_OBJECT
    Q_PROPERTY(varnel::RotationRecord* rotacao READ record CONSTANT)

public:
    using Rotacao = RotationRecord;
    Rotacao rotacao;

protected:
    Tween turnBy(double degrees) const;

private:
    Rotacao* record() { return &rotacao; }
};

/// A wheel: turns by `destino`.
class MovimentoRodas : public TurningPiece {
    Q_OBJECT

protected:
    void onEnable() override;
};

/// A hammer turns just as a wheel does.
class Martelo : public MovimentoRodas {
    Q_OBJECT
};

/// A pendulum: always swings through the same angle.
class Pendulo : public TurningPiece {
    Q_OBJECT

protected:
    void onCreate() override;
    void onEnable() override;
};

/// A plank: a quarter turn and back for ever, with `espera` before each.
class Prancha : public TurningPiece {
    Q_OBJECT

protected:
    void onEnable() override;

private:
    void tilt(double degrees);
};

/// A piston: moves to `destino`.
class Pistao : public TweenedPiece {
    Q_OBJECT
    Q_PROPERTY(varnel::PositionRecord* posicao READ record CONSTANT)

public:
    using Posicao = PositionRecord;
    Posicao posicao;

protected:
    void onEnable() override;

private:
    Posicao* record() { return &posicao; }
};

/// A platform that sinks and rises for ever from the first frame it runs. Its parent must stand at
/// the world's origin.
class plataformaMovimento : public Component {
    Q_OBJECT

public:
    /// The name of an Ease.
    SCENE_VALUE_AS(QString, Ease, ease, "Linear")
    /// Seconds each way.
    SCENE_VALUE(int, tempo, 1)
    SCENE_VALUE(double, delay, 0)

    /// The middle of its top at its highest, where the character steps off.
    Vec2 highest() const { return highest_; }

protected:
    void onCreate() override;
    void onStart() override;

private:
    Vec2 highest_;
};

} // namespace varnel
