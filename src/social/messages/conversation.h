#pragma once

#include "platform/ui/long_text.h"

#include <QStringList>

#include <optional>

namespace varnel {

/// The most that a message or an answer takes as it is typed or pasted, in UTF-16 units: some
/// two pages, which no message between a pupil and a teacher comes near, and little enough that the
/// field lays it out within a frame after each key.
inline constexpr int longestTypedText = 4'000;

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

/// A stretch of a shown part, short enough to lay out within a frame. A part of any ordinary length
/// is a single piece.
struct ShownPiece {
    QString name; ///< "TrechoConversa_" and the part's position, then "_" and the piece's if not 0.
    QString text;
    qsizetype part = 0;
    bool isOwn = false; ///< Written by the reader.
    bool opensPart = false;
    bool closesPart = false;

    bool operator==(const ShownPiece&) const = default;
};

/// The conversation as its reader sees it, oldest part first, cut into pieces a stretch at a time.
class ShownPieces {
public:
    ShownPieces(QStringList parts, QString reader)
        : parts_(std::move(parts)), reader_(std::move(reader)) {}

    bool isDone() const { return part_ == parts_.size(); }
    /// The next pieces, at least one unless it is done, and as many more as fit in `characters`,
    /// each costing its own length and a row's.
    QList<ShownPiece> next(qsizetype characters);

private:
    QStringList parts_;
    QString reader_;
    qsizetype part_ = 0;
    qsizetype piece_ = 0;
    std::optional<longText::Pieces> cutter_; ///< Of the current part.
    bool isOwn_ = false;                     ///< Of the current part.
};

/// Every piece at once.
QList<ShownPiece> shownPieces(const QStringList& parts, const QString& reader);

/// The conversation as an answer repeats it, ready for one more part.
QString quotedConversation(const QStringList& parts);

} // namespace varnel
