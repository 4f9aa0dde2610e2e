#include "social/messages/conversation.h"

#include "social/messages/message_escape.h"
#include "social/records.h"

namespace varnel {
namespace {

enum Field { Id, Sent, SenderId, SenderName, RecipientId, Text, ReadFlag, RecipientName };

const QString partSeparator(50, '-');

QStringList partsOf(QString text) {
    return text.replace("%20", " ").remove("%0A").split(partSeparator);
}

QString bodyOf(const QString& part) {
    return part.mid(part.indexOf(':') + 1);
}

QString headerLine(const QString& part) {
    const std::optional<QString> header = headerOf(part);
    return header ? *header + ":\n" : QString();
}

QString withoutLeadingBlanks(const QString& text) {
    const auto first = std::ranges::find_if_not(text, [](QChar each) { return each.isSpace(); });
    return text.mid(first - text.begin());
}

} // namespace

QList<MensagemT> parseMessages(const QStringList& records, std::optional<QString> inboxOwner) {
    QList<MensagemT> messages;
    for (const QStringList& fields : fieldsOf(records, (inboxOwner ? ReadFlag : RecipientName) + 1))
        if (fields[ReadFlag] == "S" || fields[ReadFlag] == "N")
            messages.append({.idMensagem = fields[Id],
                             .dataEnvio = fields[Sent].section(' ', 0, 0),
                             .idQuemMandou = fields[SenderId],
                             .nomeQuemMandou = fields[SenderName],
                             .nomeParaQuem = inboxOwner.value_or(fields.value(RecipientName)),
                             .idParaQuem = fields[RecipientId],
                             .mensagemEnviada = partsOf(fields[Text]),
                             .foiLida = fields[ReadFlag]});
    return messages;
}

std::optional<QString> headerOf(const QString& part) {
    const qsizetype colon = part.indexOf(':');
    return colon < 0 ? std::nullopt : std::optional(part.first(colon));
}

QString shownPart(const QString& part) {
    return withoutLeadingBlanks(headerLine(part)) +
           withPlainSigns(withoutLeadingBlanks(bodyOf(part))) + '\n';
}

QString quotedConversation(const QStringList& parts) {
    QString quoted;
    for (const QString& part : parts)
        quoted += headerLine(part) + bodyOf(part) + '\n' + partSeparator + '\n';
    return quoted;
}

} // namespace varnel
