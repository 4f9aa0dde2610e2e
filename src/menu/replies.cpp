/*
 * Turns the service's text payloads into numbers and records, splitting fields at '|' and messages
 * at '*'. The record parsers pass their numeric fields through `wholeNumber`, and one unreadable
 * number voids the whole record.
 */
#include "menu/replies.h"

#include <QStringList>

#include <algorithm>
#include <limits>

namespace varnel::menu {

std::optional<int> wholeNumber(const QString& payload) {
    bool ok = false;
    const int number = payload.toInt(&ok);
    return ok ? std::optional(number) : std::nullopt;
}

std::optional<AvatarRecord> parseAvatar(const QString& payload) {
    const QStringList fields = payload.split('|');
    // `value` gives an empty string for a missing field, which `wholeNumber` refuses, so a short
    // payload ends as nothing. Once field 3 has been read, `fields[1]` below must exist.
    const auto id = wholeNumber(fields.value(0));
    const auto avatarClass = wholeNumber(fields.value(2));
    const auto evolution = wholeNumber(fields.value(3));
    // The level is sent counted from 0, so "7|x|2|0" gives level 1. The largest int is refused
    // because adding 1 would overflow.
    if (!id || !avatarClass || !evolution || *evolution == std::numeric_limits<int>::max())
        return std::nullopt;
    return AvatarRecord{*id, fields[1], *avatarClass, *evolution + 1};
}

std::optional<Experience> parseExperience(const QString& payload) {
    const QStringList fields = payload.split('|');
    const auto challenge = wholeNumber(fields.value(0));
    const auto dictation = wholeNumber(fields.value(1));
    const auto total = wholeNumber(fields.value(2));
    if (!challenge || !dictation || !total)
        return std::nullopt;
    return Experience{*challenge, *dictation, *total};
}

std::optional<int> countUnread(const QString& payload) {
    if (payload == u"0")
        return std::nullopt;
    // The flag is the last field, so a '|' earlier in the message does no harm.
    const auto isUnread = [](const QString& message) { return message.section('|', -1) == u"N"; };
    return int(std::ranges::count_if(payload.split('*'), isUnread));
}

} // namespace varnel::menu
