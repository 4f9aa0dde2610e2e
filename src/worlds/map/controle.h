#pragma once

#include "platform/platform.h"

namespace varnel {

class Jacare;

/// The map's five events, the step that the child has reached, the padlock and the way out.
class Controle : public Component {
    Q_OBJECT
    Q_PROPERTY(QVariantList acoesGame READ unreadable WRITE readAcoesGame)

public:
    /// One step of the map.
    struct Acoes {
        /// The event's nodes, in the order that controle_events.cpp gives.
        QList<Node> Objetos;
        /// Where the character is put, and on which screen, when the map opens at this step.
        Vec2 localInicio;
        int posAtual = 0;
    };

    SCENE_NODE_AS(Node, Personagem, personagem)
    SCENE_NODE_AS(Node, MapaParaMover, mapaParaMover)
    SCENE_LINK(Jacare, jacare)
    SCENE_NODE(Node, animaBoi)
    /// The closed padlock, and its opening animation.
    SCENE_NODES_AS(Node, Cadeados, cadeados)
    /// The sounds of the events 5, 1, 3 and 4.
    SCENE_VALUE(QStringList, somOK, {})
    SCENE_VALUE(int, contaBoi, 0)
    /// The step reached.
    SCENE_VALUE(int, parou, 0)
    QList<Acoes> AcoesGame;
    QList<Node> jogosDidaticos;
    Node painelDeTitulos;

    /// The prop of an event was picked up.
    Q_INVOKABLE void ClicouEvento(int qual);
    /// The prop of an event was dropped on its target.
    Q_INVOKABLE void SoltouEvento(int qual);
    /// With 0, sends a lost character back to the first step.
    Q_INVOKABLE void ReiniciarMorte(int parouEste);
    /// Checks the padlock again.
    Q_INVOKABLE void CadeadoErr();
    Q_INVOKABLE void Volta();

    void reachStep(int step);

protected:
    void onStart() override;

private:
    /// A replayed event changes the map as the child's own did, but stores no step.
    enum class Play { live, replay };

    void givePanelToMarkers();
    Routine Inicio();
    void placeCharacter(Vec2 position, int screen);
    Routine VejaCadeado();
    Routine showPadlockOpening();

    /// The whole event, however many drops it takes.
    void solve(int event, Play play);
    void advance(int event, Play play);
    void layPlanks(Play play);
    Routine explode(Play play);
    void feedOx(Play play);
    void waterThorns(Play play);
    void finish(int event, Play play);
    Node objectOf(int event, int index) const;

    static QVariantList unreadable() { return {}; }
    void readAcoesGame(const QVariantList& steps);
};

} // namespace varnel
