/*
 * Fills in, sends and cleans up after a message. Opening the form or an answer stamps a header on
 * its input field, and setSendAction gives the one send button its handler. A click runs
 * GravaMensagem, which asks the service to store the text; a stored message starts the loading
 * bar, and the bar's end empties the fields and goes back to the inbox. quantidadeMsgEnviada stays
 * at 1 from just before the request until that cleanup, so a second click in between sends
 * nothing.
 */
#include "social/messages/mensagem.h"

#include "social/messages/message_escape.h"
#include "social/records.h"

namespace varnel {
namespace {

constexpr Translated wrote{" escreveu: ", " wrote: ", " escribió: "};
constexpr Translated refusalAlert{"Não foi possivel enviar está mensagem.",
                                  "This message could not be sent.",
                                  "Este mensaje no pudo ser enviado."};

constexpr double sendVolume = 0.5;
constexpr double sentVolume = 0.2;
constexpr double barDelaySeconds = 2;
constexpr double barFillSeconds = 4;

Label headerLabel(const InputField& field) {
    return field.child("header");
}

} // namespace

void Mensagem::BtnEscreverMensagem(int OndeEstou) {
    playClick();
    showLoading(true);
    PegaPosicao(OndeEstou);
    // Send wakes at a choice of recipient, and one left from a cancelled message cannot be made
    // anew.
    resetRecipientLists();
    btnEncaminharMsg.setInteractable(false);
    writeHeader(txtMensagemDigitada);
    clearList();
    showNotice(groupsNotice_);
    showLoading(false);
}

void Mensagem::writeHeader(const InputField& field) {
    // FormataData must come first, because the next line reads the date from dataSaida.
    FormataData(DayFirst);
    headerLabel(field).setText(dataSaida + " - " + nomeP + wrote.in(idomaSelecionado));
}

void Mensagem::prepareAnswer(int index) {
    txtResposta.show();
    writeHeader(txtResposta);
    // Quoted only when it is sent: a long conversation would cost the frame that opens it.
    setSendAction([=, this] {
        conversaTudo = quotedConversation(listaMensagens.value(index).mensagemEnviada);
        BtnEncaminharMSG(index, Inbox, conversaTudo);
    });
}

void Mensagem::prepareNewMessage(const Dropdown& recipients) {
    // The index is taken at the click. The first option stands before the recipients, so option 3
    // is passed as 2 and option 0 as -1.
    setSendAction([=, this] { BtnEncaminharMSG(recipients.index() - 1, idAjuda, {}); });
}

/// It lasts until the next one or the next change of position.
void Mensagem::setSendAction(std::function<void()> action) {
    btnEncaminharMsg.removeHandlers();
    btnEncaminharMsg.onClick(this, std::move(action));
    btnEncaminharMsg.setInteractable(true);
}

void Mensagem::BtnEncaminharMSG(int id, int OndeEstou, const QString& conversa) {
    TocaSomFX(somClickEnviar, sendVolume);
    start(GravaMensagem(id, OndeEstou, conversa));
}

Routine Mensagem::GravaMensagem(int index, int OndeEstou, QString conversa) {
    const bool isAnswer = OndeEstou == Inbox;
    // Positions other than Inbox and Writing end here without a word to the user, as does a click
    // while a send is under way.
    if (quantidadeMsgEnviada > 0 || (!isAnswer && OndeEstou != Writing))
        co_return;
    const auto addressee = isAnswer ? addresseeOfAnswer(index) : addresseeOfNewMessage(index);
    if (!addressee)
        co_return;

    const InputField field = isAnswer ? txtResposta : txtMensagemDigitada;
    const QString typed = isAnswer ? field.text().trimmed() : field.text();
    const QString text = conversa + headerLabel(field).text() + '\n' + typed;
    // The header is already in `text` with its day-first date. dataSaida serves both formats, so
    // it is rewritten here for the request.
    FormataData(MonthFirst);
    const Command request = command("grava_mensagem")
                                .with("data", dataSaida)
                                .with("todos", addressee->todos)
                                .with("dequem", codigoAluno)
                                .with("dequemnome", nomeP)
                                .with("paraquem", addressee->paraquem)
                                .with("mensagem", AjustaCaracteres(withoutSeparators(text), true));

    // Set before the wait, since the user can click again while the service answers.
    quantidadeMsgEnviada = 1;
    const std::optional<QString> payload = co_await ask(request);
    // Three outcomes: a stored message keeps the lock until the bar ends, "0" unlocks and shows
    // the alert, and no payload unlocks without one.
    if (payload && payload != nothingPayload) {
        start(AnimaBarraLoading());
        co_return;
    }
    quantidadeMsgEnviada = 0;
    if (payload)
        AbrePainelMensaAlert(refusalAlert.in(idomaSelecionado));
}

Routine Mensagem::AnimaBarraLoading() {
    fundoLoad.show();
    painelLoading.show();
    // The last send left the bar at 1; without this reset the fill would have nowhere to go.
    BarraLoad.setFillAmount(0);
    co_await seconds(espera);
    tween::scale(fundoLoad, destino, tempo).ease(easeNamed(tipo));
    co_await endOfFrame();
    AnimaBarra();
}

void Mensagem::AnimaBarra() {
    BackLoad.show();
    BarraLoad.show();
    // The cleanup runs about six seconds after this call: two of delay and four of filling. It is
    // also what lets the next message be sent.
    tween::property(BarraLoad, "fillAmount", 1, barFillSeconds)
        .delay(barDelaySeconds)
        .onComplete([this] { LimpaTextoMensagem(); });
}

void Mensagem::LimpaTextoMensagem() {
    TocaSomFX(somMsgEnviada, sentVolume);
    emptyFields();
    resetRecipientLists();
    BackLoad.hide();
    BarraLoad.hide();
    fundoLoad.hide();
    PegaPosicao(Inbox);
    if (holdsInbox_)
        hideReadMessages();
    else
        loadList(Inbox); // Writing emptied the list, and the Inbox button is now off.
    quantidadeMsgEnviada = 0;
}

void Mensagem::emptyFields() {
    for (const InputField& field : {txtMensagemDigitada, txtResposta}) {
        field.setText({});
        headerLabel(field).setText({});
    }
}

} // namespace varnel
