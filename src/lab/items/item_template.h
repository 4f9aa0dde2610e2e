#pragma once

#include "platform/scene/fields.h"
#include "platform/ui/widgets.h"

#include <QPointF>

namespace varnel {

/// What every exercise item does. It takes the children of its child "conteudo" as its parts, by
/// position; removes those that its switches leave out; and connects the others to the Lab.
/// The templates of item_templates.h differ only in their Shape.
class ItemTemplate : public Component {
    Q_OBJECT

public:
    SCENE_VALUE(bool, temBotaoPlay, true)
    SCENE_VALUE(bool, temBotaoGravar, true)
    SCENE_VALUE(bool, temBotaoOuvir, true)
    SCENE_VALUE(bool, temBotaoGravarTudo, true)
    SCENE_VALUE(bool, temBotaoTocaTudo, true)
    SCENE_VALUE(bool, temBotaoChave, true)
    SCENE_VALUE(bool, temTexto, true)
    SCENE_VALUE(bool, temImagem, true)

    SCENE_VALUE(QString, nomeSomPlay, {})
    SCENE_VALUE(QStringList, nomeTodosSonsPlay, {})
    SCENE_VALUE(QString, nomeAtividade, {})
    /// Seconds.
    SCENE_VALUE(double, tempoDeGravacao, 0)
    SCENE_VALUE(QString, texto, {})
    SCENE_VALUE(QString, textoChaveResposta, {})
    SCENE_VALUE(QStringList, textoChavesResposta, {})
    SCENE_NODE_AS(Node, ConteudoResposta, conteudoResposta)

    SCENE_NODE(Image, imagem)
    SCENE_NODE(Image, rawimage)
    SCENE_VALUE_AS(QString, URL_imagem, uRL_imagem, {})
    SCENE_VALUE(bool, forcarTamanhoImagem, false)
    SCENE_VALUE(QPointF, tamanhoImagem, {})
    SCENE_VALUE(QPointF, tamanhoOriginal, {})

    // Found at set-up.
    SCENE_NODE(Node, conteudo)
    SCENE_NODES(Node, objetos)
    SCENE_NODE(Node, chaveResposta)
    SCENE_NODES(Node, chavesResposta)

    Q_INVOKABLE void clickPlay();
    Q_INVOKABLE void clickGravar();
    Q_INVOKABLE void clickOuvirGravacao();
    Q_INVOKABLE void clickGravatudo();
    Q_INVOKABLE void clickTocaTudo();
    Q_INVOKABLE void clickChave();
    Q_INVOKABLE bool CheckEndingBlank(const QString& str) const;

    /// Marks the item, or a dialogue's turns, whose take reached the school.
    void showWhetherSent();

protected:
    enum Part { Play, Record, Listen, RecordAll, PlayAll, Key, Text, Picture };
    enum class Keys { One, OneInLines, Several };
    enum class Unused { Hidden, Destroyed, DestroyedButText };

    struct Shape {
        QList<Part> positions;
        Unused unused = Unused::Hidden;
        Keys keys = Keys::One;
        bool isStaged = false;        ///< Set up half a second after it starts, not at once.
        bool hasLoosePicture = false; ///< The picture is `imagem`, not a position.
        bool logsLength = false;
    };

    explicit ItemTemplate(Shape shape) : shape(std::move(shape)) {}

    void onStart() override { start(MontaObjetoLab()); }

private:
    Routine MontaObjetoLab();
    void adicionaObjetos();
    void collectKeyPanels();
    void removerBotoesNaoNecessarios();
    bool uses(Part part) const;
    void connectPart(Part part, const Node& object);
    void removePart(Part part, const Node& object);
    void fitToMicrophone();
    /// None when the template has no such part, or the layout gave too few.
    Node partAt(Part part) const;
    QStringList keyTexts() const;
    void writeKeys();
    void hideKeys();
    Routine insereImagem(Image picture);
    void logFault(const QString& fault) const;

    const Shape shape;
};

} // namespace varnel
