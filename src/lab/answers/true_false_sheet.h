#pragma once

#include "lab/answers/entries.h"
#include "platform/scene/fields.h"
#include "platform/ui/widgets.h"

namespace varnel {

/// A page of statements that the pupil marks true or false. In an item, child 0 holds the
/// statement and child 1 is the toggle, whose first child is its background, with the letter in it.
class AtividadeTrueFalse : public Component {
    Q_OBJECT

public:
    enum tipoTF { TF_tipo1, TF_tipo2 };
    Q_ENUM(tipoTF)

    /// The store's name.
    SCENE_VALUE(QString, valor, {})
    SCENE_VALUE(QString, atividade, {})
    SCENE_NODE_AS(Node, PanelTF, panelTF)
    SCENE_VALUE(QStringList, textos, {})
    /// The template of one item.
    SCENE_VALUE(QString, objTF_Clonado, {})
    SCENE_NODES(Node, todosObjTF)
    SCENE_VALUE(QColor, corVerde, Qt::green)
    SCENE_VALUE(QColor, corVermelha, Qt::red)
    SCENE_VALUE(tipoTF, tipoTF_selecionado, TF_tipo1)

    Q_INVOKABLE void TrueFalse(QObject* tfObject);
    Q_INVOKABLE void Clear();

protected:
    void onStart() override;

private:
    lab::KeyScheme scheme() const;
    void showMark(const Node& toggle, bool isTrue) const;
    Routine pegaDadosLab();
    Routine GravaTextoOrvo(QString value, QString itemName);
};

} // namespace varnel
