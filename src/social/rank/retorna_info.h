#pragma once

#include "platform/platform.h"
#include "social/rank/ranking.h"

namespace varnel {

/// The ranking overlay: national, school or class standings, for all books or for one.
class retornaInfo : public Component {
    Q_OBJECT
    /// The standings on the list, each a map of what its row shows. The list makes only the rows in
    /// sight, so a long ranking costs a frame no more than a screenful does.
    Q_PROPERTY(QVariantList informacoes MEMBER informacoes NOTIFY informacoesChanged)

public:
    SCENE_NODE_AS(Node, RankObject, rankObject)
    SCENE_NODE(Dropdown, dropLivros)
    SCENE_NODE(Dropdown, dropPais)
    SCENE_NODE(Dropdown, dropClasse)
    SCENE_NODE_AS(Node, TelaLoading, telaLoading)
    SCENE_NODE(Label, rotuloNome)
    SCENE_NODE(Label, rotuloEscola)
    /// The scope, class and book lists, whose `prompt` shows while their first option is chosen.
    SCENE_NODES(Node, labelsDropDown)

    /// Replaces the rows with those of the current choice.
    Q_INVOKABLE void destruirRank();
    Q_INVOKABLE void FecharRank() { RankObject.destroy(); }

signals:
    void informacoesChanged();

protected:
    void onStart() override;

private:
    Routine criaClasse();
    Task<std::optional<QString>> lookUpClasses(QString role);
    void offerClasses(const QString& payload);
    void chamarInfo();
    Routine mostraInfo();
    void defineIDLivro();
    RankingChoice readChoice();
    QVariantMap rowOf(const Standing& standing, qsizetype index, bool isOfClass) const;
    void traduzir();
    /// Does nothing: each load makes its own rows.
    void instanciaGo() {}

    QVariantList informacoes;
    QString idAluno;
    QString idEscola;
    QString idGrupo;
    QString tipoUsuario;
    int idLivro = 0;
    int idPais = 0;
    QStringList nomeClasse;
    QStringList idClasse;
    RoutineHandle load_;
};

} // namespace varnel
