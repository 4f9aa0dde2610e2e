#pragma once

#include "app/language.h"
#include "app/service/addresses.h"
#include "menu/replies.h"

namespace varnel {

/// The book menu's controller: who is signed in, their experience and messages, and the settings.
class ControleMenu : public Component {
    Q_OBJECT
    Q_PROPERTY(bool comSom MEMBER comSom NOTIFY comSomChanged)

public:
    SCENE_VALUE(QString, urlOrvo, addresses::command())
    /// The nodes whose sources follow the sound switch.
    SCENE_NODES_AS(Node, AudiosParaParar, audiosParaParar)

    /// The boy's figure and the girl's.
    SCENE_NODES(Node, avatares)
    SCENE_NODE(Image, avatarRosto)
    /// The figure on the avatar panel.
    SCENE_NODE(Image, avatarPanelFigure)
    SCENE_NODE_AS(Label, Nome, nome)
    SCENE_NODE(Label, txtAvatarClasse)
    SCENE_NODE_AS(Label, Desafio, desafio)
    SCENE_NODE_AS(Label, Dictation, dictation)
    SCENE_NODE_AS(Label, TotalXP, totalXP)
    SCENE_NODE_AS(Label, ValorXP, valorXP)
    SCENE_NODE_AS(Label, TxtLevel, txtLevel)
    SCENE_NODE_AS(Label, XPLabelHUD, xpLabelHUD)
    SCENE_NODE_AS(Node, Barra, barra)
    SCENE_NODE(Image, avatarPanelBar)
    SCENE_NODE(Node, notificaMensagemNova)
    SCENE_NODE(Label, textoQuantNovaMensagem)

    SCENE_NODE(Node, loadInternet)
    SCENE_NODE_AS(Node, TelaSemInternet, telaSemInternet)
    SCENE_NODE(Label, mensagemInternet)

    SCENE_NODE(Node, settingsPanel)
    SCENE_NODE_AS(Node, PainelSenha, painelSenha)
    SCENE_NODE(Label, campoSenha)
    SCENE_NODE(Node, btRecuperar)
    SCENE_NODE_AS(Node, PainelRecuperar, painelRecuperar)

    SCENE_NODE_AS(Node, Menu, menu)
    /// The children's map shows an activity's title on it.
    SCENE_NODE_AS(Node, DidaticosTela, didaticosTela)
    SCENE_NODE_AS(Node, PainelRankig, painelRankig)
    SCENE_NODE_AS(Node, GAME, game)

    struct User {
        int id = 0;
        QString Email;
        int Sexo = 1;
        int Unidade = 0;
    };

    static inline QPointer<ControleMenu> instance;
    static User Aluno;
    static inline menu::AvatarRecord Avatar;
    /// A menu or a panel covers the children's map.
    static inline bool inMenu = false;
    /// A button of the children's map has used the current tap.
    static inline bool clicado = false;
    static inline Node TelaRank;
    static inline Node TelaMensagens;
    static inline Node TelaRelatorio;

    bool comSom = true;

    Q_INVOKABLE void VaiDoRank() { openOverlay("Rank", TelaRank); }
    Q_INVOKABLE void AbreMensagens() { openOverlay("Mensagens", TelaMensagens); }
    Q_INVOKABLE void AbreRelatorio() { openOverlay("Relatorio", TelaRelatorio); }
    Q_INVOKABLE void VoltaDoRank() { PainelRankig.hide(); }
    Q_INVOKABLE void ChamaPlayer();
    Q_INVOKABLE bool SeForProfessor() const;
    static QString CodParaLivro(int livro);
    /// Always fails: a title needs a book.
    [[noreturn]] static void CodParaLivro();
    Routine checkInternetConnection(std::function<void(bool)> action);

    // What the school knows: controle_menu_school.cpp
    Routine vejaGravaDados();
    Routine ColetaInfo();
    /// Brings the badge up to date. Any component of the menu's scene may run it.
    Routine VerificaMensagemNova();

    // The settings and their PIN: controle_menu_settings.cpp
    Q_INVOKABLE void openSettings();
    Q_INVOKABLE void closeSettings();
    Q_INVOKABLE void ClicouSenha(int Numero);
    /// Shows the forgotten-PIN panel; `qual` 2 confirms it.
    Q_INVOKABLE void RecuperaSenha(int qual);
    Q_INVOKABLE void paraSom();
    Q_INVOKABLE void Logout();

signals:
    void comSomChanged();

protected:
    void onCreate() override;

private:
    enum class AfterPin { Prompt = 1, Open = 2 };

    void readUser();
    void showAvatar();
    /// The pupil's own avatar, once the school has said which one they chose.
    void showChosenAvatar();
    void showFigures(int number);
    Routine Tempo();
    void openOverlay(const QString& templateName, Node& overlay);

    Task<bool> fetchAvatar();
    Routine fetchExperience();
    Routine showProgressInLevel(int total);
    void fillBars(double share);

    void VerificaSom();
    void applySound();
    void judgePin(const QString& pin);
    Routine voltaConfig(AfterPin como);

    QString typedDigits_;
    RoutineHandle pendingPrompt_;
    RoutineHandle pendingOpening_;
    RoutineHandle probe_;
};

} // namespace varnel
