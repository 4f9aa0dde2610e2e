#pragma once

#include "platform/platform.h"
#include "worlds/map/rules/children_book.h"

namespace varnel {

/// The sign on the map that stands for one activity.
class Didatico : public Component {
    Q_OBJECT

public:
    enum Tipo { CHALLENGE, DICTATION };
    Q_ENUM(Tipo)

    /// The activity's number, from 1.
    SCENE_VALUE_AS(int, Game, game, 1)
    SCENE_VALUE(Tipo, tipo, CHALLENGE)
    SCENE_VALUE_AS(bool, Completo, completo, false)
    SCENE_NODE_AS(Label, Imagem, imagem)
    SCENE_NODE_AS(Node, Check, check)
    /// The book's marker pictures; entry n - 1 belongs to activity n.
    QStringList ImagensCha;
    QStringList ImagensDic;
    /// The panel that a tap opens.
    Node ChamaDidaticos;

protected:
    void onStart() override;
    void onCollisionStay(Collider& other) override;
    void onPointerUp() override;

private:
    children::ActivityId activity() const;
    void refresh();
    Routine keepRefreshing();
};

} // namespace varnel
