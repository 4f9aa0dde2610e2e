#pragma once

#include <QStringList>

#include <optional>

namespace varnel {

/// One message of the inbox or of the sent list.
struct MensagemT {
    QString idMensagem;
    QString dataEnvio;
    QString idQuemMandou;
    QString nomeQuemMandou;
    QString nomeParaQuem;
    QString idParaQuem;
    QStringList mensagemEnviada; ///< The conversation, oldest part first.
    QString foiLida;             ///< "S" or "N".

    bool isRead() const { return foiLida == "S"; }
};

/// From decoded records, without the malformed ones. Only the sent list names the recipient: for
/// the inbox, pass the name of its owner.
QList<MensagemT> parseMessages(const QStringList& records, std::optional<QString> inboxOwner);

/// A conversation part is a header such as "05/03/2025 - Ana wrote", a colon and the body. A part
/// without a colon has no header.
std::optional<QString> headerOf(const QString& part);
QString shownPart(const QString& part);
/// The conversation as an answer repeats it, ready for one more part.
QString quotedConversation(const QStringList& parts);

} // namespace varnel
