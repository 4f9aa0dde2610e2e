/*
 * Runs the messages overlay as a whole: it reads the user and the language on creation, switches
 * panels and buttons between positions, shows the loading sign and closes the overlay. The user's
 * type is settled before the groups or teachers are requested, since it decides which of them to
 * ask for. PegaPosicao moves the screen to a position and clears what the last one left, including
 * the conversation and the handlers of the send and cancel buttons. Requests are built by
 * command() and awaited through ask(), which turns a failure into an empty optional.
 */
#include "social/messages/mensagem.h"

#include "app/account.h"
#include "lab/lab.h"
#include "menu/controle_menu.h"
#include "social/messages/message_escape.h"

namespace varnel {
namespace {

constexpr double loadingLingerSeconds = 1.5;
constexpr double clickVolume = 0.25;

} // namespace

SCENE_TYPE(AparenciaBotao)
SCENE_TYPE(Mensagem)

void AparenciaBotao::dress(InboxRow& row, int look) const {
    // A look past the end of a list gives an empty string, and so an empty picture name or an
    // invalid colour, not a crash.
    row.picture = icone.value(look);
    row.color = QColor(corBtn.value(look));
    row.pressedColor = QColor(corClickBtn.value(look));
}

QString Mensagem::AjustaCaracteres(const QString& txt, bool vai) {
    return vai ? encodeLetters(txt) : decodeLetters(txt);
}

void Mensagem::onCreate() {
    showLoading(true);
    // Has to come before MudaTextoIdioma, which picks each text by this index.
    idomaSelecionado = languageIndex();
    MudaTextoIdioma();
    fundoLoad.setScale(inicio);
    codigoAluno = account::userId();
    nomeP = prefs::getString("Nome");
    userLogado = account::record().text();
    idUnidade = prefs::getString("IdUnidade");
    PegaData();

    PegaPosicao(Neutral);
    // Sets tipoUsuario, which the two checks below read; before it, neither request would start.
    QuemEstaAcessando();
    if (isTeacher())
        start(PegaGruposProf());
    if (isCoordinator())
        start(PegaProfessoresEscola());

    showNotice({});
    for (const InputField& field : {txtResposta, txtMensagemDigitada})
        field.setLongest(longestTypedText);
    btnFecharMensagem.onClick(this, [this] { clickFechar(); });
    audioSfx = node().component<AudioSource>();
    showLoading(false);
}

void Mensagem::MudaTextoIdioma() {
    const auto write = [this](const Label& label, const Translated& text) {
        label.setText(text.in(idomaSelecionado));
    };
    write(TituloMsg, {"MENSAGENS", "MESSAGES", "MENSAJES"});
    write(btnEntrada, {"Entrada", "Inbox", "Entradas"});
    write(btnEnviado, {"Enviados", "Sent", "Enviados"});
    write(btnEscrever, {"Escrever", "Write", "Escribir"});
    write(btnEncaminharMsg, {"Enviar", "Send", "Enviar"});
    write(btnCancelaMsg, {"Cancelar", "Cancel", "Cancelar"});
}

void Mensagem::QuemEstaAcessando() {
    tipoUsuario = LoginRecord(userLogado).type();
    const bool canWrite = isTeacher() || isCoordinator();
    btnEscrever.setActive(canWrite);
    Drop_Grupo.setActive(canWrite);
    Drop_AlunoProfessor.setActive(isTeacher());
    resetRecipientLists();
}

bool Mensagem::isKnownUserType() const {
    return isTeacher() || isCoordinator() || tipoUsuario == "N" || tipoUsuario == "C";
}

void Mensagem::PegaPosicao(int OndeEstou) {
    const bool isInbox = OndeEstou == Inbox;
    const bool isWriting = OndeEstou == Writing;
    const bool isListOrWriting = isInbox || OndeEstou == Sent || isWriting;
    const bool isKnown = isListOrWriting || OndeEstou == Neutral;
    // A value outside Position, such as 3, leaves idAjuda as it was, but still goes through the
    // rest, where it shows both toggles.
    if (isKnown)
        idAjuda = OndeEstou;

    btnEntrada.setInteractable(!isInbox);
    btnEnviado.setInteractable(OndeEstou != Sent);
    btnEscrever.setInteractable(!isWriting);
    imagemFudoMenu.setActive(!isListOrWriting);

    mostraLidas = false;
    TG_MensagemLidas.setOn(false);
    TG_MensagemLidas.setActive(isInbox || !isKnown);
    TG_MensagemProf.setActive(!isKnown);
    // The unread count belongs to the inbox alone, so any other position drops it and hides the
    // badge.
    if (!isInbox)
        quantMsg = 0;
    IcoFundoQuant.setActive(quantMsg != 0);

    clearConversation();
    painelVeMensagem.setActive(isWriting);
    painelEscreverMsg.setActive(isWriting);
    painelResponder.hide();
    painelLoading.hide();
    FechaPainelMensaAlert();

    btnEncaminharMsg.setActive(OndeEstou != Sent);
    // Handlers would otherwise pile up with each change of position. The send button is left with
    // none, so its action must be set after this call.
    btnEncaminharMsg.removeHandlers();
    btnCancelaMsg.removeHandlers();
    btnCancelaMsg.onClick(this, [=, this] { FechaPainelVeMensagem(OndeEstou); });
    if (isWriting)
        AdcionaOpcoesCombo();
}

void Mensagem::FechaPainelVeMensagem(int OndeEstou) {
    TocaSomFX(somClickCancelar, clickVolume);
    showLoading(true);
    // Cancelling in the sent list or while writing returns to Neutral; cancelling in the inbox
    // stays there. PegaPosicao has turned mostraLidas off, so the read messages are hidden again
    // to match.
    PegaPosicao(OndeEstou == Sent || OndeEstou == Writing ? Neutral : OndeEstou);
    hideReadMessages();
    emptyFields();
    showLoading(false);
}

void Mensagem::AbrePainelMensaAlert(const QString& mensagem) {
    txtAlertMSG.setText(mensagem);
    canvasAlert.show();
}

void Mensagem::FechaPainelMensaAlert() {
    canvasAlert.hide();
    txtAlertMSG.setText({});
}

void Mensagem::showNotice(const QString& notice) {
    txtMsgAviso.setText(notice);
    txtMsgAviso.setActive(!notice.isEmpty());
}

// Shows the sign at once but takes it away only after the linger. If work ends at 0 s and new work
// starts at 1 s, the hide still waiting would fire at 1.5 s, in the middle of the new work, unless
// showLoading stopped it.
Routine Mensagem::LoadingTransicao(bool carregando) {
    if (!carregando)
        co_await seconds(loadingLingerSeconds);
    canvasLoading.setActive(carregando);
}

/// An earlier piece of work must not take the sign away from a later one.
void Mensagem::showLoading(bool isLoading) {
    loadingSign_.stop();
    loadingSign_ = start(LoadingTransicao(isLoading));
}

Routine Mensagem::RemoveTelaMensagens() {
    painelLoading.show();
    if (auto* menu = Node::find("controleBase").component<ControleMenu>()) {
        // Started on the menu, not on this component, and waited for frame by frame, so the
        // overlay goes only once the refresh has ended. Without a menu it closes straight away.
        const RoutineHandle badgeRefresh = menu->start(menu->VerificaMensagemNova());
        while (badgeRefresh.isRunning())
            co_await nextFrame();
    }
    node().parent().destroy();
}

void Mensagem::TocaSomFX(const QString& clip, double volume) {
    if (audioSfx)
        audioSfx->playOneShot(AudioClip::load(clip), volume);
}

void Mensagem::playClick() {
    TocaSomFX(somClickBotao, clickVolume);
}

void Mensagem::FormataData(int idType) {
    // Turns 5 March 2025 into "05/03/2025" or "03/05/2025". Any other idType leaves dataSaida
    // unchanged.
    if (idType == DayFirst || idType == MonthFirst)
        dataSaida = data.toString(idType == DayFirst ? "dd/MM/yyyy" : "MM/dd/yyyy");
}

Command Mensagem::command(const QString& name) {
    return Command(name, Lab::URL_Executa() + "comando=");
}

Task<std::optional<QString>> Mensagem::ask(Command request) {
    const Answer answer = co_await request.send();
    if (answer)
        co_return answer.payload;
    // A failure ends as nullopt, which callers can tell from nothingPayload, the reply that means
    // an empty result.
    logDebug(request.address().section('/', -1) + ": Error: " + answer.error);
    co_return std::nullopt;
}

} // namespace varnel
