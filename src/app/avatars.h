#pragma once

#include <QString>

/// Where the drawings of a pupil's avatar live. A gender is "1" for a boy and anything else for a
/// girl, as the account stores it; each gender has its own avatars, numbered from 1.
namespace varnel::avatars {

inline constexpr int perGender = 3;

/// The whole figure, such as "avatars/girl2". A number that the gender does not have gives its
/// first avatar, so that an unknown choice still shows a pupil of the right gender.
QString figure(const QString& gender, int number);

/// The head and shoulders, for round frames: "avatars/girl2_head".
QString head(const QString& gender, int number);

} // namespace varnel::avatars
