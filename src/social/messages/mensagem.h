#pragma once

#include "app/language.h"
#include "app/service/command.h"
#include "platform/audio/audio_source.h"
#include "social/messages/chat_rows.h"
#include "social/messages/inbox_rows.h"
#include "social/messages/recipients.h"

#include <QDateTime>
#include <QSet>

namespace varnel {

/// How a list button looks: entry 0 in the inbox, 1 in the sent list, 2 for a read message.
class AparenciaBotao : public Component {
    Q_OBJECT

public:
    SCENE_VALUE(QStringList, icone, {})
    SCENE_VALUE(QStringList, corBtn, {})
    SCENE_VALUE(QStringList, corClickBtn, {})

    void dress(InboxRow& row, int look) const;
};

/// The messages overlay: the inbox and the sent list, a message's conversation, and writing.
class Mensagem : public Component {
    Q_OBJECT

public:
    /// What the screen is showing: the values of `OndeEstou`.
    enum Position { Inbox = 0, Sent = 1, Writing = 2, Neutral = 4 };
    Q_ENUM(Position)

    SCENE_NODE_AS(Label, TituloMsg, tituloMsg)
    SCENE_NODE(Button, btnFecharMensagem)
    SCENE_NODE(Button, btnEntrada)
    SCENE_NODE(Button, btnEnviado)
    SCENE_NODE(Button, btnEscrever)
    SCENE_NODE_AS(Label, IcoFundoQuant, icoFundoQuant)
    SCENE_NODE_AS(Toggle, TG_MensagemLidas, tgMensagemLidas)
    SCENE_NODE_AS(Toggle, TG_MensagemProf, tgMensagemProf)
    SCENE_NODE(Label, txtMsgAviso)
    SCENE_NODE(Node, imagemFudoMenu)
    /// The list of messages, which makes the buttons in sight from the rows of the open list.
    SCENE_NODE(Node, localBtn)
    SCENE_LINK(AparenciaBotao, estiloBtn)

    SCENE_NODE(Node, painelVeMensagem)
    SCENE_NODE(ScrollView, scrollChat)
    /// The conversation view's rows, which it makes from the pieces that it shows.
    SCENE_NODE(Node, localBtnChat)
    SCENE_NODE(Node, painelResponder)
    SCENE_NODE(InputField, txtResposta)

    SCENE_NODE(Node, painelEscreverMsg)
    SCENE_NODE_AS(Dropdown, Drop_Grupo, dropGrupo)
    SCENE_NODE_AS(Dropdown, Drop_AlunoProfessor, dropAlunoProfessor)
    SCENE_NODE(InputField, txtMensagemDigitada)
    SCENE_NODE(Button, btnEncaminharMsg)
    SCENE_NODE(Button, btnCancelaMsg)

    SCENE_NODE(Node, canvasLoading)
    SCENE_NODE(Node, canvasAlert)
    SCENE_NODE(Label, txtAlertMSG)

    // The animation that confirms a sent message.
    SCENE_NODE(Node, painelLoading)
    SCENE_NODE(Node, fundoLoad)
    SCENE_NODE_AS(Node, BackLoad, backLoad)
    SCENE_NODE_AS(Image, BarraLoad, barraLoad)
    SCENE_VALUE(QPointF, inicio, {})
    SCENE_VALUE(QPointF, destino, QPointF(1, 1))
    SCENE_VALUE(double, tempo, 0.4)
    SCENE_VALUE(double, espera, 0)
    SCENE_VALUE(QString, tipo, {})

    SCENE_VALUE(QString, somClickBotao, {})
    SCENE_VALUE(QString, somClickCancelar, {})
    SCENE_VALUE(QString, somClickEnviar, {})
    SCENE_VALUE(QString, somMsgEnviada, {})

    Q_INVOKABLE void BtnCaixaMensagem(int OndeEstou);
    Q_INVOKABLE void MostraMsgLidas();
    /// A button of the open list was tapped.
    Q_INVOKABLE void AbreMensagem(int index) {
        AbreMensagemCompleta(holdsInbox_ ? Inbox : Sent, index);
    }
    Q_INVOKABLE void BtnEscreverMensagem(int OndeEstou);
    Q_INVOKABLE void DropdownValueChanged();
    Q_INVOKABLE void DropdownValueChaged2() { playClick(); }
    Q_INVOKABLE void FechaPainelMensaAlert();
    Q_INVOKABLE void clickFechar() { start(RemoveTelaMensagens()); }

    /// Encodes a text that goes to the service (`vai`), or decodes one that comes from it.
    Q_INVOKABLE static QString AjustaCaracteres(const QString& txt, bool vai);

protected:
    void onCreate() override;

private:
    enum DateForm { MonthFirst, DayFirst };

    /// `todos` lists the recipients when `paraquem` is "T", and is only a head count otherwise.
    struct Addressee {
        QString paraquem;
        QString todos;
    };

    // The screen as a whole: mensagem.cpp
    void MudaTextoIdioma();
    void QuemEstaAcessando();
    void PegaPosicao(int OndeEstou);
    void FechaPainelVeMensagem(int OndeEstou);
    void AbrePainelMensaAlert(const QString& mensagem);
    void showNotice(const QString& notice);
    Routine LoadingTransicao(bool carregando);
    void showLoading(bool isLoading);
    Routine RemoveTelaMensagens();
    void TocaSomFX(const QString& clip, double volume);
    void playClick();
    void PegaData() { data = QDateTime::currentDateTime(); }
    void FormataData(int idType);
    bool isTeacher() const { return tipoUsuario == "S"; }
    bool isCoordinator() const { return tipoUsuario == "O"; }
    bool isKnownUserType() const;
    static Command command(const QString& name);
    /// Nothing, and a line in the log, when the request fails.
    static Task<std::optional<QString>> ask(Command request);

    // Reading: mensagem_reading.cpp
    Routine VerMensagem(int OndeEstou);
    void loadList(int OndeEstou);
    void clearList();
    void CriaBotaoMensagem(int OndeEstou);
    void hideReadMessages();
    InboxRows* inboxRows();
    void countUnread();
    void countAsRead(const MensagemT& message);
    void AbreMensagemCompleta(int OndeEstou, int index);
    void showConversation(const QStringList& parts);
    Routine fillConversation(QStringList parts);
    Routine scrollToPiece(int piece);
    ChatRows* chatRows();
    void clearConversation();
    Routine MarcaComoLida(int id);

    // Choosing a recipient: mensagem_recipients.cpp
    Routine PegaGruposProf();
    Routine PegaProfessoresEscola();
    Routine PegaAlunos(int id);
    void AdcionaOpcoesCombo();
    void resetRecipientLists();
    void emptyPupilList();
    void chooseGroup(int entry);
    std::optional<Addressee> addresseeOfNewMessage(int index) const;
    std::optional<Addressee> addresseeOfAnswer(int index) const;
    QString headCount() const;

    // Writing and sending: mensagem_writing.cpp
    void writeHeader(const InputField& field);
    void prepareAnswer(int index);
    void prepareNewMessage(const Dropdown& recipients);
    void setSendAction(std::function<void()> action);
    void BtnEncaminharMSG(int id, int OndeEstou, const QString& conversa);
    Routine GravaMensagem(int index, int OndeEstou, QString conversa);
    Routine AnimaBarraLoading();
    void AnimaBarra();
    void LimpaTextoMensagem();
    void emptyFields();

    QString codigoAluno;
    QString nomeP;
    QString userLogado;
    QString idUnidade;
    QString tipoUsuario;
    int idomaSelecionado = 0;
    QDateTime data;
    QString dataSaida;
    int idAjuda = Inbox;
    Link<AudioSource> audioSfx;
    RoutineHandle loadingSign_;

    QStringList caixaEntrada;
    QList<MensagemT> listaMensagens;
    QPointer<InboxRows> inboxRows_; ///< One row for each of listaMensagens; owned by the list.
    bool holdsInbox_ = false;
    bool mostraLidas = false;
    int quantMsg = 0;
    QSet<QString> countedAsRead_; ///< Ids of the messages that have lowered quantMsg.
    RoutineHandle listLoad_;

    QList<GruposProfs> listaGrupos;
    QList<Alunos_Professores> listaAlunosProfessores;
    QList<ProfessoresCoord> listaDeProfessoreDoCoord;
    QString groupsNotice_;
    RoutineHandle pupilsLoad_;

    QPointer<ChatRows> chatRows_; ///< Owned by the conversation view.
    RoutineHandle conversationFill_;
    RoutineHandle conversationScroll_;

    QString conversaTudo;
    int quantidadeMsgEnviada = 0; ///< 1 from the request to the end of its confirmation.
};

} // namespace varnel
