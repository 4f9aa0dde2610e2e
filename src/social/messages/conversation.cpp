#include "social/messages/conversation.h"

#include "social/messages/message_escape.h"
#include "social/records.h"

namespace varnel {
namespace {

enum Field { Id, Sent, SenderId, SenderName, RecipientId, Text, ReadFlag, RecipientName };

const QString partSeparator(50, '-');
/// A row of the conversation's list costs about as much as laying out this many characters, so a
/// conversation of thousands of empty parts is listed a few hundred rows a frame.
constexpr qsizetype charactersARowCosts = 60;

/// Blanks travel as "%20", and the line breaks that the service adds as "%0A", which are dropped.
/// Decoded in place, in one reading of the text: a megabyte is not copied once more.
QStringList partsOf(QString text) {
    QChar* const signs = text.data();
    const qsizetype size = text.size();
    qsizetype kept = 0;
    for (qsizetype at = 0; at < size;) {
        if (signs[at] != u'%') {
            signs[kept++] = signs[at++];
            continue;
        }
        const QStringView escape(signs + at, std::min<qsizetype>(3, size - at));
        const bool isBlank = escape == u"%20", isBreak = escape == u"%0A";
        if (!isBreak)
            signs[kept++] = isBlank ? QChar(u' ') : QChar(u'%');
        at += isBlank || isBreak ? escape.size() : 1;
    }
    text.truncate(kept);
    return text.split(partSeparator);
}

QStringView bodyOf(const QString& part) {
    return QStringView(part).sliced(part.indexOf(':') + 1);
}

QString headerLine(const QString& part) {
    const std::optional<QString> header = headerOf(part);
    return header ? *header + ":\n" : QString();
}

QStringView withoutLeadingBlanks(QStringView text) {
    const auto first = std::ranges::find_if_not(text, [](QChar each) { return each.isSpace(); });
    return text.sliced(first - text.begin());
}

/// A header names its writer between " - " and a blank: "05/03/2025 - Ana wrote".
bool isWrittenBy(const QString& part, const QString& name) {
    return headerOf(part).value_or(QString()).contains(" - " + name + ' ');
}

QString pieceName(qsizetype part, qsizetype piece) {
    const QString name = QString("TrechoConversa_%1").arg(part);
    return piece == 0 ? name : name + QString("_%1").arg(piece);
}

/// A part as it is shown but for its signs, which a long part has made plain a piece at a time, in
/// the frame that lists the piece. A long part is copied only once.
QString laidOutPart(const QString& part) {
    const std::optional<QString> header = headerOf(part);
    const QStringView body = withoutLeadingBlanks(bodyOf(part));
    QString shown;
    shown.reserve(header.value_or(QString()).size() + body.size() + 3);
    if (header)
        shown.append(withoutLeadingBlanks(*header)).append(u":\n");
    shown.append(body).append(u'\n');
    return shown;
}

} // namespace

QList<MensagemT> parseMessages(const QStringList& records, std::optional<QString> inboxOwner) {
    QList<MensagemT> messages;
    QList<QStringList> wellFormed = fieldsOf(records, (inboxOwner ? ReadFlag : RecipientName) + 1);
    for (QStringList& fields : wellFormed)
        if (fields[ReadFlag] == "S" || fields[ReadFlag] == "N")
            messages.append({.idMensagem = fields[Id],
                             .dataEnvio = fields[Sent].section(' ', 0, 0),
                             .idQuemMandou = fields[SenderId],
                             .nomeQuemMandou = fields[SenderName],
                             .nomeParaQuem = inboxOwner.value_or(fields.value(RecipientName)),
                             .idParaQuem = fields[RecipientId],
                             .mensagemEnviada = partsOf(std::move(fields[Text])),
                             .foiLida = fields[ReadFlag]});
    return messages;
}

/// Signs that travel as look-alikes become plain again, in the header as in the body, which were
/// sent as one text.
QString shownPart(const QString& part) {
    return withPlainSigns(laidOutPart(part));
}

std::optional<QString> headerOf(const QString& part) {
    const qsizetype colon = part.indexOf(':');
    return colon < 0 ? std::nullopt : std::optional(part.first(colon));
}

QList<ShownPiece> ShownPieces::next(qsizetype characters) {
    QList<ShownPiece> pieces;
    for (qsizetype taken = 0; !isDone() && (pieces.isEmpty() || taken < characters);) {
        if (!cutter_) {
            cutter_.emplace(laidOutPart(parts_[part_]));
            isOwn_ = isWrittenBy(parts_[part_], reader_);
        }
        const QString cut = cutter_->next();
        taken += cut.size() + charactersARowCosts; // What was read, however little of it shows.
        pieces.append({.name = pieceName(part_, piece_),
                       .text = withPlainSigns(longText::withFewAccents(cut)),
                       .part = part_,
                       .isOwn = isOwn_,
                       .opensPart = piece_ == 0,
                       .closesPart = cutter_->isDone()});
        ++piece_;
        if (cutter_->isDone()) {
            cutter_.reset();
            piece_ = 0;
            ++part_;
        }
    }
    return pieces;
}

QList<ShownPiece> shownPieces(const QStringList& parts, const QString& reader) {
    ShownPieces pieces(parts, reader);
    return pieces.next(std::numeric_limits<qsizetype>::max());
}

QString quotedConversation(const QStringList& parts) {
    QString quoted;
    for (const QString& part : parts)
        quoted.append(headerLine(part))
            .append(bodyOf(part))
            .append(u'\n')
            .append(partSeparator)
            .append(u'\n');
    return quoted;
}

} // namespace varnel
