#pragma once

#include "platform/physics/collider.h"
#include "platform/platform.h"

namespace varnel {

class BloquearClick;
class movimentacao;

/// On the map's character: whatever it runs into, the scroll between screens and the restart.
class DetectaColisao : public Component {
    Q_OBJECT
    Q_PROPERTY(int posAtual MEMBER posAtual NOTIFY screenChanged)
    Q_PROPERTY(int lado MEMBER Lado NOTIFY sideChanged)

public:
    /// Where the swing sets the character down, in the map's axes.
    static constexpr Vec2 leftOfGorge{9.6, 24.3};
    static constexpr Vec2 rightOfGorge{17.6, 25.1};

    SCENE_NODE_AS(Node, MapaParaMover, mapaParaMover)
    /// The map's position in the world for each screen.
    SCENE_VALUE_AS(QVariantList, Posicoes, posicoes, {})
    /// Where the character arrives: entry 2k on screen k going forward, entry 2k + 1 going back.
    SCENE_VALUE_AS(QVariantList, PosicoesParaPersonagem, posicoesParaPersonagem, {})
    SCENE_NODE_AS(Node, Fim, fim)
    SCENE_VALUE(QString, somNAO, {})
    SCENE_LINK(movimentacao, scriptMovimenta)
    /// The current screen.
    int posAtual = 0;
    /// The side of the swing that the character ends on.
    int Lado = 1;
    /// The last border was crossed going forward (0) or back (1).
    int paraTirar = 0;
    Link<BloquearClick> bloquearClick;

    /// What the character sets off by touching something.
    enum class Contact { none, rock, alligator, border, end, fall, swing, obstacle };
    static Contact contactWith(const Node& other);

    /// Scrolls to a screen as if it were entered going forward.
    void enterScreen(int screen);

signals:
    void screenChanged();
    void sideChanged();

protected:
    void onStart() override;
    void onTriggerEnter(Collider& other) override { touch(other.node()); }
    void onCollisionEnter(Collider& other) override { touch(other.node()); }

private:
    void touch(const Node& other);
    void crossBorder(const Node& border);
    void reachEnd();
    void meetAlligator();
    void swing(const Node& balanco);
    void setSide(int side);

    Routine moveCenario(Node border);
    Routine voltaCara(Node balanco);
    Routine aguardarTempoParaReiniciar(double delay);
    Routine reinicia();
};

} // namespace varnel
