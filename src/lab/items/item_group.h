#pragma once

#include "platform/scene/fields.h"

#include <QStringList>

namespace varnel {

struct ChaveTextoResposta {
    QString Campo;
};

/// Creates a page's PGOCT_1 items in two columns and names them after book, lesson and activity.
class PGOCT_1_GROUP : public Component {
    Q_OBJECT
    Q_PROPERTY(QStringList textosChaveResposta READ keyTexts WRITE setKeyTexts)

public:
    SCENE_VALUE(bool, temBotaoPlay, true)
    SCENE_VALUE(bool, temBotaoGravar, true)
    SCENE_VALUE(bool, temBotaoOuvir, true)
    SCENE_VALUE(bool, temBotaoChave, true)
    SCENE_VALUE(bool, temTexto, true)
    /// Takes items 2, 4, 6...
    SCENE_NODE(Node, conteudoColuna1)
    /// Takes items 1, 3, 5...
    SCENE_NODE(Node, conteudoColuna2)
    /// The template of one item.
    SCENE_VALUE_AS(QString, PGOCT, pGOCT, {})
    SCENE_VALUE(int, quantidade, 0)
    SCENE_VALUE(double, distanciaX, 0)
    SCENE_VALUE(double, distanciaY, 0)
    SCENE_NODES_AS(Node, TodasChaves, todasChaves)
    SCENE_VALUE(QStringList, textos, {})
    SCENE_VALUE(int, numLesson, 0)
    SCENE_VALUE(int, numActivity, 0)
    SCENE_VALUE(QString, letraAtividade, {})
    SCENE_NODE(Node, loading)
    QList<ChaveTextoResposta> textosChaveResposta;

protected:
    void onStart() override;

private:
    QStringList keyTexts() const;
    void setKeyTexts(const QStringList& texts);
    void InsereConteudo();
    void createItem(int index);
    Routine inserindocomponentConteudo();
};

} // namespace varnel
