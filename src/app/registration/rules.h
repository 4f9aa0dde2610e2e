#pragma once

#include <QString>

/// What the registration accepts without asking the school.
namespace varnel::registration {

/// A user name or an avatar name has at least five characters.
bool isLongEnoughName(const QString& name);
/// Day/month/year of a day that exists, from 1900 to 2030.
bool isBirthDate(const QString& text);
bool isEmailAddress(const QString& text);
/// The query that counts the avatars of that name, as the column "conta".
QString avatarCountQuery(const QString& name);

} // namespace varnel::registration
