#pragma once

#include "app/account.h"
#include "app/language.h"
#include "app/service/command.h"

namespace varnel {

inline constexpr Translated noConnectionMessage{
    "Sem conexão com a internet.", "No internet connection.", "No hay conexión a internet."};
inline constexpr Translated refusalMessage{"Senha ou usuário incorreto.",
                                           "Incorrect username or password.",
                                           "Nombre de usuario o contraseña incorrectos."};

/// What the service made of a user name and a password.
struct SignIn {
    /// Refused: "400 Bad Request" or the payload "0". Unreadable: a payload that is neither that
    /// nor a login record, as a broken service or a portal in the way may send.
    enum class Outcome { Accepted, Refused, Unreadable, NoConnection };

    Outcome outcome;
    LoginRecord record;

    /// At the form, where the user can only try again, an unreadable record is refused too.
    bool isRefusedAtForm() const {
        return outcome == Outcome::Refused || outcome == Outcome::Unreadable;
    }
};

Command loginCommand(const QString& userName, const QString& password);
/// Sends `login`, and logs its payload or its error.
Task<SignIn> signIn(QString userName, QString password);

/// The payload starts with "1" when the service has mailed a password to the address.
Task<Answer> requestRecoveryMail(const QString& address);

/// Whether the app serves the book to a pupil.
bool isAllowedBook(const QString& id);

} // namespace varnel
