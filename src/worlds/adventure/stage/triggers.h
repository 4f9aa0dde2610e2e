#pragma once

#include "platform/platform.h"

namespace varnel {

class ScriptGeralAdv;

/// An area that reacts when the character enters it.
class PlayerTrigger : public Component {
    Q_OBJECT

protected:
    virtual void onPlayerEnter() = 0;

private:
    void onTriggerEnter(Collider& other) final;
};

/// An area that reports to the stage manager.
class StageTrigger : public PlayerTrigger {
    Q_OBJECT

protected:
    void onCreate() override;

    Link<ScriptGeralAdv> scriptPrincipal;
};

/// An invisible area that ends the run.
class areaGameOver : public StageTrigger {
    Q_OBJECT

protected:
    void onCreate() override;
    void onPlayerEnter() override;
};

/// The depth of a river, which ends the run in the same way.
class Rio : public areaGameOver {
    Q_OBJECT
};

/// The finish.
class completouAdv : public StageTrigger {
    Q_OBJECT

public:
    SCENE_NODE(Node, particula)

protected:
    void onPlayerEnter() override;
};

class Estrela : public PlayerTrigger {
    Q_OBJECT

public:
    /// The template of the sparkle that is left in the star's place.
    SCENE_VALUE(QString, brilho, {})

protected:
    void onPlayerEnter() override;

private:
    bool coletou = false;
};

/// Replaces every scene with the screen beneath the stage.
class ReiniciaFase : public PlayerTrigger {
    Q_OBJECT

protected:
    void onPlayerEnter() override;
};

class LevelRestart : public ReiniciaFase {
    Q_OBJECT
};

/// Does nothing on contact; it only offers a delayed restart.
class GameOver : public PlayerTrigger {
    Q_OBJECT

public:
    Routine ReiniciaCena();

protected:
    void onPlayerEnter() override {}
};

/// Sits on the controls panel, which pauses the game.
class telaComandosNoJogo : public Component {
    Q_OBJECT

public:
    Q_INVOKABLE void fechaTelaControles();

protected:
    /// The game must not stay paused when the panel goes with its scene.
    void onDestroy() override;
};

} // namespace varnel
