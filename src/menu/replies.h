#pragma once

#include <QString>

#include <optional>

/// What the book menu reads out of the service's payloads. A short or non-numeric payload gives
/// nothing, which the menu treats like a failed request.
namespace varnel::menu {

struct AvatarRecord {
    int id = 0;
    QString Nome;
    int Classe = 1;
    int Evolucao = 1; ///< the level shown, counted from 1
};

struct Experience {
    int challenge;
    int dictation;
    int total;
};

std::optional<int> wholeNumber(const QString& payload);

/// From `pega_avatar`.
std::optional<AvatarRecord> parseAvatar(const QString& payload);

/// From `pega_rank`.
std::optional<Experience> parseExperience(const QString& payload);

/// From `pega_mensagens_recebidas`. The payload "0" says nothing about the badge.
std::optional<int> countUnread(const QString& payload);

} // namespace varnel::menu
