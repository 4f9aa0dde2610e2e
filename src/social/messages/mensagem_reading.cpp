#include "social/messages/mensagem.h"

#include "platform/ui/long_text.h"
#include "social/records.h"

namespace varnel {
namespace {

// By position: the inbox, then the sent list.
constexpr std::array comandos{"pega_mensagens_recebidas", "pega_mensagens_enviadas"};
constexpr std::array<Translated, 2> emptyListNotices{{
    {"Não há novas mensagens na sua caixa de correio.",
     "There are no new messages in your mailbox.", "No hay mensajes nuevos en su buzón."},
    {"Nenhuma mensagem foi enviada.", "No messages were sent.", "No se enviaron mensajes."},
}};

constexpr int readLook = 2;
/// How much of a long conversation is cut and listed in one frame.
constexpr qsizetype charactersPerFrame = 30'000;
constexpr double openingVolume = 0.8;

} // namespace

void Mensagem::BtnCaixaMensagem(int OndeEstou) {
    playClick();
    if (OndeEstou == Inbox || OndeEstou == Sent)
        loadList(OndeEstou);
}

void Mensagem::loadList(int OndeEstou) {
    clearList();
    listLoad_ = start(VerMensagem(OndeEstou));
}

/// Also drops the reply of a list that is still on its way.
void Mensagem::clearList() {
    listLoad_.stop();
    holdsInbox_ = false;
    caixaEntrada.clear();
    listaMensagens.clear();
    countedAsRead_.clear();
    if (InboxRows* rows = inboxRows())
        rows->clear();
}

Routine Mensagem::VerMensagem(int OndeEstou) {
    showLoading(true);
    PegaPosicao(OndeEstou);
    showNotice({});
    const Command request = command(comandos[OndeEstou]).with("codigo", codigoAluno);
    const std::optional<QString> payload = co_await ask(request);

    if (payload == nothingPayload) {
        showNotice(emptyListNotices[OndeEstou].in(idomaSelecionado));
    } else if (payload) {
        caixaEntrada = terminatedRecords(AjustaCaracteres(*payload, false));
        CriaBotaoMensagem(OndeEstou);
    }
    countUnread();
    showLoading(false);
}

/// The list makes a button only for the rows in sight, so a long list opens as fast as a short one.
void Mensagem::CriaBotaoMensagem(int OndeEstou) {
    holdsInbox_ = OndeEstou == Inbox;
    listaMensagens = parseMessages(caixaEntrada, holdsInbox_ ? std::optional(nomeP) : std::nullopt);
    QList<InboxRow> rows;
    rows.reserve(listaMensagens.size());
    for (const MensagemT& message : std::as_const(listaMensagens)) {
        InboxRow row{
            .label = longText::oneLine(message.dataEnvio) + "\n\n" +
                     longText::oneLine(message.nomeQuemMandou),
            .recipient = holdsInbox_ ? QString() : longText::oneLine(message.nomeParaQuem),
            .hidden = holdsInbox_ && message.isRead(),
        };
        estiloBtn->dress(row, OndeEstou);
        rows.append(std::move(row));
    }
    if (InboxRows* model = inboxRows())
        model->fill(std::move(rows));
}

void Mensagem::MostraMsgLidas() {
    mostraLidas = !mostraLidas;
    if (!mostraLidas)
        return hideReadMessages();
    if (InboxRows* rows = inboxRows())
        rows->change([this](QList<InboxRow>& all) {
            for (int index = 0; index < all.size(); ++index) {
                all[index].hidden = false;
                if (listaMensagens[index].isRead())
                    estiloBtn->dress(all[index], readLook);
            }
        });
}

void Mensagem::hideReadMessages() {
    if (InboxRows* rows = inboxRows())
        rows->change([this](QList<InboxRow>& all) {
            for (int index = 0; index < all.size(); ++index)
                all[index].hidden = all[index].hidden || listaMensagens[index].isRead();
        });
}

/// The list owns its rows, so that they last as long as it does.
InboxRows* Mensagem::inboxRows() {
    if (!inboxRows_ && localBtn.object()) {
        inboxRows_ = new InboxRows(localBtn.object());
        localBtn.set("model", QVariant::fromValue<QObject*>(inboxRows_));
    }
    return inboxRows_;
}

void Mensagem::countUnread() {
    const auto unread = std::ranges::count(listaMensagens, false, &MensagemT::isRead);
    quantMsg = holdsInbox_ ? int(unread) : 0;
    IcoFundoQuant.setText(QString::number(quantMsg));
    IcoFundoQuant.setActive(quantMsg > 0);
}

void Mensagem::countAsRead(const MensagemT& message) {
    if (message.isRead() || countedAsRead_.contains(message.idMensagem))
        return;
    countedAsRead_.insert(message.idMensagem);
    IcoFundoQuant.setText(QString::number(--quantMsg));
}

void Mensagem::AbreMensagemCompleta(int OndeEstou, int index) {
    if (index >= listaMensagens.size())
        return; // A button of a cleared list lasts to the end of the frame.
    const MensagemT& message = listaMensagens[index];
    TocaSomFX(somClickCancelar, openingVolume);
    painelVeMensagem.show();
    painelResponder.show();
    txtResposta.hide();
    txtResposta.setText({});
    showConversation(message.mensagemEnviada);
    if (OndeEstou != Inbox)
        return;

    prepareAnswer(index);
    if (!message.isRead()) {
        countAsRead(message);
        start(MarcaComoLida(index));
    }
}

void Mensagem::showConversation(const QStringList& parts) {
    clearConversation();
    conversationFill_ = start(fillConversation(parts));
}

/// A conversation is cut and listed a stretch each frame, so its start shows at once however long
/// it is, and no frame does much. The newest part opens at its start when it comes.
Routine Mensagem::fillConversation(QStringList parts) {
    ChatRows* rows = chatRows();
    const qsizetype newestPart = parts.size() - 1;
    for (ShownPieces pieces(std::move(parts), nomeP); rows && !pieces.isDone();) {
        const QList<ShownPiece> stretch = pieces.next(charactersPerFrame);
        const auto newest = std::ranges::find_if(stretch, [&](const ShownPiece& piece) {
            return piece.part == newestPart && piece.opensPart;
        });
        if (newest != stretch.end())
            conversationScroll_ =
                start(scrollToPiece(rows->rowCount() + int(newest - stretch.begin())));
        rows->append(stretch);
        co_await nextFrame();
    }
}

Routine Mensagem::scrollToPiece(int piece) {
    // The view makes its rows once a whole frame has passed.
    co_await endOfFrame();
    co_await nextFrame();
    scrollChat.scrollToRow(piece);
}

/// The view owns its rows, so that they last as long as it does.
ChatRows* Mensagem::chatRows() {
    if (!chatRows_ && scrollChat.object()) {
        chatRows_ = new ChatRows(scrollChat.object());
        scrollChat.set("model", QVariant::fromValue<QObject*>(chatRows_));
    }
    return chatRows_;
}

void Mensagem::clearConversation() {
    conversationFill_.stop();
    conversationScroll_.stop();
    if (ChatRows* rows = chatRows())
        rows->clear();
}

Routine Mensagem::MarcaComoLida(int id) {
    const QString messageId = listaMensagens[id].idMensagem;
    const Command request = command("mensagem_lida").with("codigo", messageId);
    const std::optional<QString> payload = co_await ask(request);
    if (!payload || payload == nothingPayload || !holdsInbox_)
        co_return;

    // The list may have been loaded again meanwhile, in another order.
    const auto message = std::ranges::find(listaMensagens, messageId, &MensagemT::idMensagem);
    if (message == listaMensagens.end())
        co_return;
    countAsRead(*message);
    message->foiLida = "S";
    if (InboxRows* rows = inboxRows())
        rows->hide(int(message - listaMensagens.begin()));
}

} // namespace varnel
