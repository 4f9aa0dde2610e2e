#pragma once

#include "app/language.h"
#include "shared/izorv_tween.h"

namespace varnel {

class AnimacaoMenu;
class URLCodigo;

/// What the user does on the login screen.
class AcoesMenu : public Component {
    Q_OBJECT
    Q_PROPERTY(QString generoAvatar MEMBER generoAvatar NOTIFY avatarChanged)
    Q_PROPERTY(int classeAvatarSelecionada MEMBER classeAvatarSelecionada NOTIFY avatarChanged)
    Q_PROPERTY(QString cadastroComSucesso MEMBER cadastroComSucesso NOTIFY outcomeShown)

public:
    SCENE_LINK(AnimacaoMenu, animacaoMenu)
    SCENE_LINK_AS(varnel::IZorvTween, IZorvTween, launcher)

    // Signing in: acoes_menu.cpp
    SCENE_NODE(InputField, txtLogUser)
    SCENE_NODE(InputField, txtLogPassword)
    SCENE_NODE_AS(Label, Alerta, alerta)
    SCENE_NODE_AS(Node, TelaLoad, telaLoad)

    Q_INVOKABLE void clickBotaoEntrar() { start(Logar()); }
    Routine Logar();
    /// Stores the record's book lists and tells whether they hold an allowed book.
    Q_INVOKABLE bool seLivroCadastrado(const QString& resposta);
    Q_INVOKABLE void SalvarLogin(const QString& resposta, const QString& usuario,
                                 const QString& senha);
    void showAlert(const Translated& message);

    // A forgotten password: acoes_menu_recovery.cpp
    SCENE_NODE(InputField, inputEmailRecuperaSenha)
    SCENE_NODE_AS(Label, AlertaRecuperaSenha, alertaRecuperaSenha)
    SCENE_NODE(Label, tituloConfiraEmail)
    SCENE_NODE(Label, mensagemConfiraEmail)

    Q_INVOKABLE void AbrirOuFecharPnlRecuperarSenha(bool ehParaAbrir);
    Q_INVOKABLE void EnviarSenha() { start(enviaEmailRecuperacao()); }
    Routine enviaEmailRecuperacao();
    Q_INVOKABLE void BtnEnviarSenhaOK();

    // The way between the four registration panels: ../registration/acoes_menu_wizard.cpp
    SCENE_LINK(URLCodigo, scriptTelaPais)

    /// Between the login form and panel 1.
    Q_INVOKABLE void AbrirOuFecharPnlCriarConta(bool ehParaAbrir);
    /// Between panels 1 and 2. While the adult gate is open, either way leads back to panel 1.
    Q_INVOKABLE void AbrirOuFecharPnlCriarConta2(bool ehParaAbrir);
    Q_INVOKABLE void AbrirOuFecharPnlCriarConta3(bool ehParaAbrir);
    Q_INVOKABLE void AbrirOuFecharPnlCriarConta4(bool ehParaAbrir);
    Q_INVOKABLE void fechaModalCodigoPais();
    Q_INVOKABLE void resetaTelaCadastrar();
    Routine AbrirPnlCriarConta();
    Routine FecharPnlCriarConta();
    Routine TempoPraVoltar();

    // Panel 2, the account: ../registration/acoes_menu_account.cpp
    SCENE_NODE(InputField, codigoCadastro)
    SCENE_NODE(InputField, dataNasciCadastro)
    SCENE_NODE(InputField, senhaCadastro)
    SCENE_NODE(InputField, senhaConfirmCadastro)
    SCENE_NODE(InputField, nomeCadastro)
    SCENE_NODE(InputField, eMailCadastro)
    /// In the order of Check.
    SCENE_NODES(Label, alertasCadastro)
    SCENE_VALUE(QColor, corCadastroInvalido, Qt::red)
    /// Also the tint of an unchecked field and of the chosen level.
    SCENE_VALUE(QColor, corCadastroValido, Qt::white)

    Q_INVOKABLE void saiuInpuCodigo() { start(verficaCodigoExiste()); }
    Q_INVOKABLE void cadastrar() { start(validaCadastro()); }
    Q_INVOKABLE void ValidaSenha();
    Q_INVOKABLE void ValidaEmail();
    Q_INVOKABLE void ValidaDataNascimento();
    Q_INVOKABLE void SalvarCadastro(const QString& codigo, const QString& nome, const QString& data,
                                    const QString& senha, const QString& email);
    Routine validaCadastro();
    Routine BuscaUsuarioExistente();
    Routine verficaCodigoExiste();

    // Panel 3, the avatar: ../registration/acoes_menu_avatar.cpp
    SCENE_NODE(Label, tituloEscolhaAvatar)
    SCENE_NODE(InputField, nomeAvatarCadastro)
    SCENE_NODE(Label, alertaNomeAvatar)
    SCENE_NODE(Label, alertaEscolhaAvatar)
    SCENE_NODE(Node, avataresM)
    SCENE_NODE(Node, avataresF)

    /// "1" shows the boy's avatars, anything else the girl's.
    Q_INVOKABLE void clickMeninoOuMenina(const QString& genero);
    Q_INVOKABLE void defineAvatar(int classe);
    Q_INVOKABLE void cadastrar2() { start(validaCadastro2()); }
    Q_INVOKABLE void ValidaAvatar();
    Q_INVOKABLE void SalvarCadastro2(const QString& nome, int classe, const QString& genero);
    Routine validaCadastro2();
    Routine validaNomeAvatar();

    // Panel 4 and the submission: ../registration/acoes_menu_submission.cpp
    SCENE_NODE(Label, titulocompartilhar)
    SCENE_NODE(Node, btCompartilhar)
    SCENE_NODE_AS(Node, BtnSimOff, btnSimOff)
    SCENE_NODE_AS(Node, BtnSimOn, btnSimOn)
    SCENE_NODE_AS(Node, BtnNaoOff, btnNaoOff)
    SCENE_NODE_AS(Node, BtnNaoOn, btnNaoOn)
    SCENE_NODES(Button, botoesNivel)
    /// The tint of a level that is not chosen.
    SCENE_VALUE(QColor, corAvatarDesativado, Qt::lightGray)
    SCENE_NODE(Button, btSalvarCadastro)
    SCENE_NODE(Node, mensagemCadastro)
    SCENE_NODE(Label, tituloMensCadastroTXT)
    SCENE_NODE(Label, mensagCadastroTXT)

    Q_INVOKABLE void clickCompartilhar(bool ehCompartilhar);
    Q_INVOKABLE void clickNivel(int nivel);
    Q_INVOKABLE void finalizaCadastro();
    Q_INVOKABLE void SalvarCadastro3(const QString& compartilhar, int nivel);
    Q_INVOKABLE void fechaMensagemCadastro();
    Routine gravaDadosCadastro();

signals:
    void avatarChanged();
    void outcomeShown();

private:
    enum Check { UserName, BirthDate, Password, Email, Code, CheckCount };

    void fadeTypedTexts(double toAlpha);
    Task<bool> fetchAvatarName();
    void offerAnotherTry();

    // The panel pushes the login form off to the left, and back: acoes_menu_panels.cpp
    Routine slideIn(Node panel);
    Routine slideOut(Node panel);
    Routine slide(Node leaving, double toX, Node arriving);

    Routine showRecoveryNotice();

    void tint(const Node& field, bool isValid) const;
    void pass(Check check, const Node& field);
    void fail(Check check, const Node& field, const Translated& alert);
    void acceptCode(const QString& email, const QString& teacherFlag);
    void refuseCode(bool isUsed);

    void resetAvatarChoice();
    void refuseAvatarName(const Translated& alert);

    Task<bool> createAccount();
    Task<bool> learnAccountId();
    Routine createAvatar();
    void showOutcome(const Translated& title, const Translated& text);

    int numIdioma = 0;
    std::array<bool, CheckCount> cadastrarCamposOK{};
    QString generoAvatar;            ///< "1" boy, "2" girl, empty before the choice.
    int classeAvatarSelecionada = 0; ///< From 1; 0 before the choice.
    bool avatarValidado = false;
    bool nomeAvatarValidado = false;
    bool podeCompartilhar = true;
    int nivelSelecionado = 0;
    QString guardaSeProf;               ///< "S" for a teacher's code.
    QString cadastroComSucesso = "nao"; ///< Or "sim", or "avatarJaExiste".
    QString idAluno;
    QString pendingPassword_; ///< The one pending entry that is never stored.
    Node lastToSlideIn_;
};

} // namespace varnel
