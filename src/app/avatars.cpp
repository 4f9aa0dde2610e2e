#include "app/avatars.h"

namespace varnel::avatars {

QString figure(const QString& gender, int number) {
    const bool isKnown = number >= 1 && number <= perGender;
    return QString("avatars/%1%2").arg(gender == "1" ? "boy" : "girl").arg(isKnown ? number : 1);
}

QString head(const QString& gender, int number) {
    return figure(gender, number) + "_head";
}

} // namespace varnel::avatars
