#pragma once

#include "platform/platform.h"
#include "social/rank/ranking.h"

namespace varnel {

/// The ranking overlay: national, school or class standings, for all books or for one.
class retornaInfo : public Component {
    Q_OBJECT

public:
    SCENE_NODE_AS(Node, RankObject, rankObject)
    /// The template of a row.
    SCENE_VALUE(QString, infos, {})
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
    void addRow(const Standing& standing, bool isOfClass);
    void traduzir();
    /// Does nothing: each load makes its own rows.
    void instanciaGo() {}

    QList<Node> informacoes;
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
